#pragma once
// The five easing curves both tween engines use (Robert Penner's equations, normalised).
#include <optional>
#include <string_view>

namespace plat {

enum class Transition { Linear, EaseInQuad, EaseOutQuad, EaseInCubic, EaseOutCubic };

// Eased progress for t in [0, 1]; 0 and 1 map to exactly 0 and 1.
double ease(Transition transition, double t);

// "linear", "easeInQuad", "easeOutQuad", "easeInCubic", "easeOutCubic" (exact spelling);
// nullopt for any other name.
std::optional<Transition> transitionFromName(std::string_view name);
std::string_view transitionName(Transition transition);

}  // namespace plat
