#pragma once

#include "game_ui/curve_prefab.h"
#include "ui/element.h"

// How every view comes and goes. Opacity is not inherited, so a view names each of its drawn parts:
//     void Badge::Appear() { AppearAll(back_, title_, price_, buttons_); }
// Each fade waits behind the animations that its element already has.
namespace Tavro::UI {

inline constexpr float kFadeSeconds = 0.15f;
inline constexpr Rgba kClearWhite{1, 1, 1, 0};

/// The element's own opacity, to 1 and to 0.
void FadeToOpaque(Element& element, Action done = {});
void FadeToClear(Element& element, Action done = {});

/// The element's whole colour, on the curve of coming and on that of going.
void TintIn(Element& element, Rgba color = kWhite);
void TintOut(Element& element, Rgba color = kClearWhite);

/// Brings in or takes out one part. A view does so itself, by its `Appear` and `Desappear`; any other element
/// fades. The part may be a `Ref`, a pointer or a list of them, and is skipped when empty.
template <class Part>
void SetAppeared(Part& part, bool appeared) {
    if constexpr (requires { part.Appear(); }) {
        appeared ? void(part.Appear()) : void(part.Desappear());
    } else if constexpr (std::derived_from<Part, Element>) {
        appeared ? FadeToOpaque(part) : FadeToClear(part);
    } else if constexpr (requires { part.begin(); }) {
        for (auto& item : part) {
            SetAppeared(item, appeared);
        }
    } else if (part) {
        SetAppeared(*part, appeared);
    }
}

template <class... Parts>
void AppearAll(Parts&&... parts) {
    (SetAppeared(parts, true), ...);
}

template <class... Parts>
void DesappearAll(Parts&&... parts) {
    (SetAppeared(parts, false), ...);
}

}  // namespace Tavro::UI
