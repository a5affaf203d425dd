/*
 * Turns linear progress into eased progress with plain polynomials, and converts curves to and
 * from their names by scanning one shared table, so both directions agree.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <utility>

namespace plat {

namespace {
constexpr std::array<std::pair<std::string_view, Transition>, 5> kNames{{
    {"linear", Transition::Linear},
    {"easeInQuad", Transition::EaseInQuad},
    {"easeOutQuad", Transition::EaseOutQuad},
    {"easeInCubic", Transition::EaseInCubic},
    {"easeOutCubic", Transition::EaseOutCubic},
}};
}  // namespace

double ease(Transition transition, double t) {
  switch (transition) {
    case Transition::Linear:
      return t;
    case Transition::EaseInQuad:
      return t * t;
    case Transition::EaseOutQuad:
      // Runs ahead of linear: t = 0.5 gives -0.5 * -1.5 = 0.75.
      return -t * (t - 2);
    case Transition::EaseInCubic:
      return t * t * t;
    case Transition::EaseOutCubic: {
      // With u in [-1, 0] the cube climbs to 0: t = 0.5 gives -0.125 + 1 = 0.875.
      double u = t - 1;
      return u * u * u + 1;
    }
  }
  return t;
}

std::optional<Transition> transitionFromName(std::string_view name) {
  for (const auto& [n, tr] : kNames)
    if (n == name) return tr;
  return std::nullopt;
}

std::string_view transitionName(Transition transition) {
  for (const auto& [n, tr] : kNames)
    if (tr == transition) return n;
  return "linear";
}

}  // namespace plat
