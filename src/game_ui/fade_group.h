#pragma once

#include <vector>

#include "game_ui/fades.h"

namespace Tavro::UI {

/// The parts of a view that appear and disappear with it. Colour is not inherited, so each must be named:
///
///     title_ = fades.Add(Add<Label>({"title", "w:100%;"}, ScreenHeight(0.05f)));
///     fades.Add(Add<CardProgressBar>({"copies", "b:0sh;"}, 3, 10));
///
/// A part with an `Appear` and a `Desappear` of its own is told to run them. Any other is made transparent,
/// and has its opacity eased. One that joins a shown group is shown straight away; one that has been removed
/// drops out.
class FadeGroup {
public:
    template <class T>
    Ref<T> Add(Ref<T> part) {
        if constexpr (requires { part->Appear(), part->Desappear(); }) {
            Join(*part, [](Object& view, bool show) { SetAppeared(static_cast<T&>(view), show); });
        } else {
            AddOpacity(*part);
        }
        return part;
    }

    /// Fades the element itself, up to `opacity`, whatever methods it has. It goes on `leaving`; a few parts
    /// leave on the curve of coming instead.
    void AddOpacity(Element& part, float opacity = 1,
                    const AnimationCurve& leaving = CurvePrefab::smoothStart);

    void Appear() { Play(true); }
    void Desappear() { Play(false); }
    bool shown() const { return shown_; }

private:
    using Switch = void (*)(Object& view, bool show);

    struct Part {
        Weak<Object> view;
        /// Null for an element whose opacity is eased.
        Switch ownFade = nullptr;
        float opacity = 1;
        const AnimationCurve* leaving = &CurvePrefab::smoothStart;
    };

    void Join(Object& view, Switch ownFade);
    void Play(bool show);

    std::vector<Part> parts_;
    bool shown_ = false;
};

}  // namespace Tavro::UI
