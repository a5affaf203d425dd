/*
 * Gives a reference to the target's own field, so the same call serves to read start values and
 * write eased ones; it is valid only while the target lives.
 */
#include "platform/tween/TweenProperty.h"

#include "platform/display/DisplayObject.h"

namespace plat {

double& propertyRef(DisplayObject& target, TweenProperty property) {
  switch (property) {
    case TweenProperty::X:
      return target.x;
    case TweenProperty::Y:
      return target.y;
    case TweenProperty::Alpha:
      return target.alpha;
    case TweenProperty::ScaleX:
      return target.scaleX;
    case TweenProperty::ScaleY:
      return target.scaleY;
    case TweenProperty::Rotation:
      return target.rotation;
  }
  return target.x;
}

}  // namespace plat
