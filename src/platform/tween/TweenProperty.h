#pragma once
// The plain numeric display properties a tween can drive.
namespace plat {

class DisplayObject;

enum class TweenProperty { X, Y, Alpha, ScaleX, ScaleY, Rotation };

double& propertyRef(DisplayObject& target, TweenProperty property);

}  // namespace plat
