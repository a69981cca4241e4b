/*
 * Draws a tappable text box, a search variant with a hint, and a check box, all transparent until
 * `Appear` tints them in. A tap on the text box opens a keyboard, `Update` polls its status, and a
 * confirmed text goes through `SetValue` before `OnChangeText` is raised. The search box
 * subscribes to that signal to run its search and switch its hint. The check box keeps its own
 * state and reports it to a single handler.
 */
#include "game_ui/widgets/text_inputs.h"

#include <fmt/core.h>

#include "engine/input/text_entry.h"
#include "engine/log.h"
#include "framework/localization.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"
#include "ui/text/text_area.h"

namespace Tavro::UI {
namespace {

using Engine::TextEntry;

// Shared by the active and the inactive sprite, so that `SetInputActive` swaps the picture without
// changing how it is sliced.
constexpr int kInputSlice = 26;
/// Dimmer than what the player types, and still to be read on the field's dark glass.
constexpr Rgba kHint{0.2902f, 0.5765f, 0.6784f, 1};

}  // namespace

InputTextBlock::InputTextBlock(float width, float height, bool multyLine) : Panel(ScreenHeight(0.024f)) {
    SetName("InputTextBlock");
    SetSprite(Atlas::Get("main")["block.input.text"], Unit(kInputSlice));
    Style(fmt::format("width:{}sh;height:{}sh;color:#fff0;", width, height));
    label_ = Add<Label>({"label", "top:0sh;left:0sh;width:100%;color:#fff0;"}, ScreenHeight(0.036f),
                        TextAlign::left, TextVAlign::top);
    textArea_ = Make<TextArea>(label_, kMaxLength, ScreenHeight(0.1f));
    Adopt(*textArea_, {"", fmt::format("width:{}sh;height:{}sh;pixel-correction:0.004,0.012,0.004,0.012#sh;"
                                       "z-index:10;",
                                       width, height)});
    textArea_->SetMultyline(multyLine);
    // Lines break at the box's width, which the label learns only from its layout.
    if (multyLine) {
        label_->SetAutosize(true, true);
    }
    OnTap({this, &InputTextBlock::Tapped});
}

// `value_` keeps the text exactly as it was given, and only the label gets the `LiteralText` form,
// so `value` never returns escaped text.
void InputTextBlock::SetValue(std::string_view value) {
    value_ = value;
    label_->SetText(LiteralText(value_));
}

void InputTextBlock::SetInputActive(bool active) {
    inputActive_ = active;
    SetSprite(Atlas::Get("main")[active ? "block.input.text" : "block.input.text.inactive"],
              Unit(kInputSlice));
}

// A keyboard that is done or canceled also blocks the tap until `Update` has dealt with it, so its
// text is not lost to a new keyboard.
void InputTextBlock::Tapped() {
    if (!inputActive_) {
        return;
    }
    Engine::Log::Debug("FieldTap 1");
    // A keyboard that has lost its focus would otherwise keep the box from ever opening another.
    if (currentKeyBoard_ && currentKeyBoard_->status() != TextEntry::Status::lostFocus) {
        return;
    }
    Engine::Log::Debug("FieldTap 2");
    currentKeyBoard_ = TextEntry::Open("");
}

void InputTextBlock::Update() {
    Panel::Update();
    if (!currentKeyBoard_) {
        return;
    }
    switch (currentKeyBoard_->status()) {
        case TextEntry::Status::done:
            // The exchange clears the pointer first, so an `OnChangeText` subscriber already finds
            // no keyboard open. The temporary reference keeps the entry alive until its text has
            // been copied into the value.
            SetValue(std::exchange(currentKeyBoard_, nullptr)->text());
            OnChangeText.Raise();
            break;
        // The old value stays, and nothing is raised.
        case TextEntry::Status::canceled: currentKeyBoard_ = nullptr; break;
        case TextEntry::Status::visible:
        case TextEntry::Status::lostFocus: break;
    }
}

void InputTextBlock::Appear() {
    TintIn(*this);
    TintIn(*label_);
}

void InputTextBlock::Desappear() {
    TintOut(*this);
    TintOut(*label_);
}

SearchInputBlock::SearchInputBlock(float width, Handler<const std::string&> searchAction)
    : InputTextBlock(width, 0.06f, false), searchAction_(std::move(searchAction)) {
    SetName("SearchInputBlock");
    tooltipLabel_ = Add<Label>({"tooltipLabel", "center:0sh;top:0.012sh;width:100%;color:#fff0;"},
                               ScreenHeight(0.03f), TextAlign::center, TextVAlign::top);
    tooltipLabel_->SetTextByID("clan.recomend.tooltip");
    OnChangeText.Subscribe(this, &SearchInputBlock::changeInputText);
    OnTap({this, [] { Engine::Log::Debug("------- TAB -> Search CLAN"); }});
}

// The search runs before the hint is settled. `value` is read afresh afterwards, so the hint also
// fits a text that the action itself has set. `showTooltip_` mirrors the label's visibility, which
// is touched only when the box turns empty or stops being so.
void SearchInputBlock::changeInputText() {
    if (searchAction_) {
        searchAction_(value());
    }
    if (value().empty() && !showTooltip_) {
        tooltipLabel_->Show();
        showTooltip_ = true;
    } else if (!value().empty() && showTooltip_) {
        tooltipLabel_->Hide();
        showTooltip_ = false;
    }
}

void SearchInputBlock::Appear() {
    InputTextBlock::Appear();
    TintIn(*tooltipLabel_, kHint);
}

// The target is the hint's own colour at alpha 0, so the text fades without shifting towards
// another colour.
void SearchInputBlock::Desappear() {
    InputTextBlock::Desappear();
    TintOut(*tooltipLabel_, WithAlpha(kHint, 0));
}

void SearchInputBlock::Remove() {
    InputTextBlock::Remove();
    OnChangeText.Unsubscribe(this, &SearchInputBlock::changeInputText);
}

CheckBox::CheckBox(bool isChecked) : Panel(ScreenHeight(0.0074f)), isChecked_(isChecked) {
    const Atlas& main = Atlas::Get("main");
    SetSprite(main["clan.info.back"], Unit(8));
    Style("size:0.047sh;color:#fff0;").SetName("checkBox");
    mark_ = Add<TexturedRect>({"mark", "top:0.005sh;center:0.005sh;color:#fff0;"}, main["checkbox.mark"]);
    mark_->SetOuter();
    mark_->SetVisible(isChecked);
    OnTap({this, &CheckBox::Tapped});
}

// State and mark change before the action runs, so a handler that reads `isChecked` gets the new
// state.
void CheckBox::Tapped() {
    isChecked_ = !isChecked_;
    mark_->SetVisible(isChecked_);
    if (action_) {
        action_(isChecked_);
    }
}

// As the action runs even without a change, a handler must not call this unconditionally on the
// same box: the two would call each other without end.
void CheckBox::SetChecked(bool isChecked) {
    isChecked_ = isChecked;
    mark_->SetVisible(isChecked);
    if (action_) {
        action_(isChecked_);
    }
}

void CheckBox::Appear() {
    TintIn(*this);
    // The mark is tinted even while unchecked. Its visibility alone shows the state, so a later
    // tap reveals a mark that already has its colour.
    TintIn(*mark_);
}

void CheckBox::Desappear() {
    TintOut(*this);
    TintOut(*mark_);
}

}  // namespace Tavro::UI
