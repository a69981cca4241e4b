/*
 * Builds the key frames that work on labels only, either blending a text's colour filling or
 * blending the settings of one of its effects. Both kinds look up the label when the animation
 * begins, but they treat another element differently: a filling logs an error and then does
 * nothing, while an effect throws. Each effect factory supplies just the call that shows its
 * blended values; the reading and blending are shared.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "engine/log.h"
#include "ui/anim/key_frames.h"
#include "ui/anim/tween.h"
#include "ui/color_filling_style.h"
#include "ui/text/label.h"

namespace YarroSDK::UI::Animations {
namespace {

using Style = UI::ColorFillingStyle;

constexpr const char* kNotALabel = "Can't animate CollorFillinStyles by not Labeled Element";

// A target style without a filling is written as solid, so its first colour still shows.
FontColorFilling WrittenFilling(const Style& end) {
    return end.filling == FontColorFilling::none ? FontColorFilling::solid : end.filling;
}

/// Colours cannot be blended between different fillings, so such an animation starts from nothing.
Style StartFor(const Style& start, FontColorFilling filling) {
    if (start.filling == filling) {
        return start;
    }
    Engine::Log::Error(fmt::format("Can't animate different CollorFillinStyles:{}->{}",
                                   EnumName(start.filling), EnumName(filling)));
    // With a transparent start the new filling fades in from invisible, instead of blending out of
    // the old colours.
    return Style(kTransparent);
}

/// `readStart` takes the label.
template <class ReadStart>
KeyFramePtr Filling(ReadStart readStart, const Style& end) {
    const auto read = [readStart](Element& element) {
        if (const UI::Label* label = element.As<UI::Label>()) {
            return readStart(*label);
        }
        Engine::Log::Error(kNotALabel);
        // The value only fills the slot for the start: on an element that is not a label, the
        // write step below returns before using it. The error is thus logged once, at the
        // beginning, and not on each frame.
        return Style();
    };
    return Tween(read, [end](Element& element, const Style& start, float t) {
        UI::Label* label = element.As<UI::Label>();
        if (!label) {
            return;
        }
        const Rgba first = Lerp(start.firstColor, end.firstColor, t);
        // A solid filling blends its one colour and leaves the label's second as it was.
        if (WrittenFilling(end) == FontColorFilling::solid) {
            label->SetColorFilling(first, FontColorFilling::solid);
        } else {
            label->SetColorFilling(first, Lerp(start.secondColor, end.secondColor, t), end.filling);
        }
    });
}

using ShowEffect = void (*)(UI::Label& label, const Label::Effect& effect);

// `show` is a plain function pointer, so the lambdas passed for it cannot capture anything; all
// they need comes in the Effect.
KeyFramePtr EffectKey(const char* notALabel, const Label::Effect& start, const Label::Effect& end,
                      ShowEffect show) {
    const auto read = [notALabel](Element& element) {
        UI::Label* label = element.As<UI::Label>();
        return label ? label : throw std::logic_error(notALabel);
    };
    // The label found at the beginning is itself kept as the start, which saves a lookup on every
    // frame. It is the animation's own target, so the element argument is not needed.
    return Tween(read, [start, end, show](Element&, UI::Label* label, float t) {
        // Sizes and offset follow a curve's overshoot: a width from 0 to 2 at 1.1 becomes 2.2.
        show(*label,
             {Lerp(start.color, end.color, t), LerpUnclamped(start.width, end.width, t),
              LerpUnclamped(start.smooth, end.smooth, t), LerpUnclamped(start.offset, end.offset, t)});
    });
}

}  // namespace

KeyFramePtr ColorFillingStyle(const Style& end) {
    // Runs when the animation begins, so the colours are those the label shows at that moment, not
    // when the key frame was built.
    const auto present = [filling = WrittenFilling(end)](const UI::Label& label) {
        const TextRenderingParams& params = label.fontParams();
        return StartFor({params.textColor, params.textColor2, params.colorFilling}, filling);
    };
    return Filling(present, end);
}

KeyFramePtr ColorFillingStyle(const Style& start, const Style& end) {
    // The start is compared once, while the key frame is being built, so a mismatch is logged
    // then, even if the animation never begins.
    return Filling([from = StartFor(start, end.filling)](const UI::Label&) { return from; }, end);
}

KeyFramePtr Label::Overglow(const Effect& start, const Effect& end) {
    return EffectKey("Need Label as target Overglow", start, end, [](UI::Label& label, const Effect& effect) {
        label.SDF_Effect_Overglow(effect.color, effect.width, effect.smooth);
    });
}

KeyFramePtr Label::Stroke(const Effect& start, const Effect& end) {
    return EffectKey("Need Label as target Stroke", start, end, [](UI::Label& label, const Effect& effect) {
        label.SDF_Effect_Stroke(effect.color, effect.width, effect.smooth);
    });
}

KeyFramePtr Label::Shadow(const Effect& start, const Effect& end) {
    // The one effect of the three that uses the offset.
    return EffectKey("Need Label as target Shadow", start, end, [](UI::Label& label, const Effect& effect) {
        label.SDF_Effect_DropShadow(effect.color, effect.width, effect.smooth, effect.offset);
    });
}

}  // namespace YarroSDK::UI::Animations
