/*
 * Centres one label of a row and lets two arrows step through the rest. `index_` counts from 1,
 * and each label stands as many box widths from the centre as its place differs from it. Taps go
 * through `Step`, which wraps at both ends and lays the row out again. `SetInputActive` stops the
 * arrows but not `SetIndex`.
 */
#include "game_ui/widgets/slider_box.h"

#include <fmt/core.h>

#include "game_ui/fades.h"
#include "game_ui/widgets/iconed_label.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

constexpr int kInputSlice = 26;

}  // namespace

SliderBoxBase::SliderBoxBase(float width) : Panel(ScreenHeight(0.024f)), blockWidth_(width) {
    SetName("SliderBox");
    SetSprite(Atlas::Get("main")["block.input.text"], Unit(kInputSlice));
    Style(fmt::format("width:{}sh;height:0.053sh;color:#fff0;", width));
    const Atlas& buttons = Atlas::Get("buttons");
    buttonLeft_ =
        Add<TexturedRect>({"buttonLeft", "left:0sh;z-index:10;color:#fff0;"}, buttons["sliderbox.left"]);
    buttonRight_ =
        Add<TexturedRect>({"buttonRight", "right:0sh;z-index:10;color:#fff0;"}, buttons["sliderbox.right"]);
    const auto handle = [this](TexturedRect& arrow, const char* sprite, int direction) {
        // Each handler copies this string, so it can build its sprite names long after the
        // constructor has returned.
        const std::string name = sprite;
        arrow.OnFingerDown({this, [this, &arrow, name] {
                                if (inputActive_) {
                                    ShowArrow(arrow, (name + ".hover").c_str());
                                }
                            }});
        arrow.OnFingerUp({this, [this, &arrow, name] {
                              // Without this check, lifting the finger after input was switched
                              // off would put the active sprite back over the inactive one.
                              if (inputActive_) {
                                  ShowArrow(arrow, name.c_str());
                              }
                          }});
        arrow.OnTap({this, [this, direction] {
                         if (inputActive_) {
                             Step(direction);
                         }
                     }});
    };
    handle(*buttonLeft_, "sliderbox.left", -1);
    handle(*buttonRight_, "sliderbox.right", 1);
}

void SliderBoxBase::ShowArrow(TexturedRect& arrow, const char* sprite) {
    arrow.SetSprite(Atlas::Get("buttons")[sprite]);
}

void SliderBoxBase::Step(int direction) {
    const int labels = count();
    // With no labels, a step to the left would set the index to 0, outside its count from 1.
    if (labels == 0) {
        return;
    }
    if (direction < 0) {
        // With three labels, left from 1 goes to 3, and right from 3 goes to 1.
        index_ = index_ < 2 ? labels : index_ - 1;
    } else {
        index_ = index_ < labels ? index_ + 1 : 1;
    }
    PlaceLabels();
}

void SliderBoxBase::SetIndex(int index) {
    // Taken as given, counted from 1 and not wrapped: a value outside 1 to `count()` leaves no
    // label in the centre.
    index_ = index;
    PlaceLabels();
}

void SliderBoxBase::AddEntry(const Ref<Label>& label) {
    Append(*label);
    Labels.push_back(label);
    // Only the new label needs placing, as the position of the others does not depend on how many
    // there are.
    PlaceLabel(count() - 1);
}

void SliderBoxBase::PlaceLabels() {
    for (int i = 0; i < count(); ++i) {
        PlaceLabel(i);
    }
}

void SliderBoxBase::PlaceLabel(int position) {
    // `position` counts from 0 and `index_` from 1, hence the added 1. With a width of 0.4 and
    // index 2, the first three labels stand at -0.4, 0 and 0.4.
    Labels[position]->Center(ScreenHeight(blockWidth_ * static_cast<float>(position + 1 - index_)));
}

void SliderBoxBase::SetInputActive(bool active) {
    inputActive_ = active;
    const char* suffix = active ? "" : ".inactive";
    SetSprite(Atlas::Get("main")[fmt::format("block.input.text{}", suffix)], Unit(kInputSlice));
    // Also replaces a hover sprite if input is switched off while an arrow is pressed.
    ShowArrow(*buttonLeft_, fmt::format("sliderbox.left{}", suffix).c_str());
    ShowArrow(*buttonRight_, fmt::format("sliderbox.right{}", suffix).c_str());
}

void SliderBoxBase::Appear() {
    TintIn(*this);
    TintIn(*buttonLeft_);
    TintIn(*buttonRight_);
    for (const Ref<Label>& label : Labels) {
        // An `IconedLabel` has a separate icon that stays transparent until its own `Appear`, so
        // tinting the text alone would leave a gap there.
        if (auto* iconed = label->As<IconedLabel>()) {
            iconed->Appear();
        } else {
            TintIn(*label);
        }
    }
}

void SliderBoxBase::Desappear() {
    TintOut(*this);
    TintOut(*buttonLeft_);
    TintOut(*buttonRight_);
    for (const Ref<Label>& label : Labels) {
        if (auto* iconed = label->As<IconedLabel>()) {
            iconed->Desappear();
        } else {
            TintOut(*label);
        }
    }
}

}  // namespace Tavro::UI
