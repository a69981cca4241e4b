/*
 * Keeps a list of weakly held parts and, on each switch, drops those gone from play and starts the
 * fades of the others.
 */
#include "game_ui/fade_group.h"

namespace Tavro::UI {

void FadeGroup::AddOpacity(Element& part, float opacity, const AnimationCurve& leaving) {
    part.SetOpacity(shown_ ? opacity : 0);
    parts_.push_back({.view = part, .opacity = opacity, .leaving = &leaving});
}

void FadeGroup::Join(Object& view, Switch ownFade) {
    parts_.push_back({.view = view, .ownFade = ownFade});
    if (shown_) {
        ownFade(view, true);
    }
}

void FadeGroup::Play(bool show) {
    shown_ = show;
    std::erase_if(parts_, [](const Part& part) { return !part.view.inPlay(); });
    // A copy, because a part's own fade may add to the group.
    for (const Part& part : std::vector(parts_)) {
        // Parts without an ownFade come only from AddOpacity, which takes an Element, so the cast
        // below is valid; Join must be given a non-null ownFade.
        if (part.ownFade) {
            part.ownFade(*part.view, show);
        } else if (auto& element = static_cast<Element&>(*part.view); show) {
            element.Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(part.opacity));
        } else {
            element.Animate(kFadeSeconds, *part.leaving, Anim::Opacity(0));
        }
    }
}

}  // namespace Tavro::UI
