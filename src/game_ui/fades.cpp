/*
 * Maps coming and going onto one animation of kFadeSeconds each: smoothStop brings an element in
 * and smoothStart takes it out, by opacity in one pair and by colour in the other.
 */
#include "game_ui/fades.h"

namespace Tavro::UI {

void FadeToOpaque(Element& element, Action done) {
    element.Animate(kFadeSeconds, CurvePrefab::smoothStop, std::move(done), Anim::Opacity(1));
}

void FadeToClear(Element& element, Action done) {
    element.Animate(kFadeSeconds, CurvePrefab::smoothStart, std::move(done), Anim::Opacity(0));
}

void TintIn(Element& element, Rgba color) {
    element.Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(color));
}

void TintOut(Element& element, Rgba color) {
    element.Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(color));
}

}  // namespace Tavro::UI
