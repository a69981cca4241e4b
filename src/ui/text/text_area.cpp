/*
 * Keeps the typed text as UTF-32 with a caret index into it, and mirrors both in a child label and
 * a thin rectangle. Typed strings come through InsertString and the editing keys through
 * UpdateInput; both change `resultText_` and `cursorPosition_` first and then bring the view up to
 * date. ShowText passes the text to the label in literal form, and PlaceCursor reads the label's
 * position map to put the caret and scroll the area.
 */
#include "ui/text/text_area.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/text.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "framework/dev_tools.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace YarroSDK::UI {
namespace {

using Engine::Input;
using Engine::Key;
using Engine::Time;

constexpr float kFirstRepeatSeconds = 0.3f;
constexpr float kRepeatSeconds = 0.03f;
constexpr float kCursorInset = 3;
constexpr float kLeastScroll = 4;

}  // namespace

bool CaretShows(double secondsSincePlaced) {
    // Shows in the first half of each second: 2.3 gives 0.3 and shows, 2.7 gives 0.7 and hides. A
    // caret that was just placed therefore starts out visible.
    return std::fmod(secondsSincePlaced, 1) < 0.5;
}

TextArea::TextArea(Ref<Label> label, int maxLength, Unit cursorHeight)
    : label_(std::move(label)), maxLength_(maxLength) {
    // PlaceCursor depends on the position map; without it the caret would have no coordinates to
    // go to.
    label_->EnablePositionMap().SetMultyline(false).SetAutosize(false, true);
    label_->Style("width:100%;height:100%;left:0px;top:0px;").IgnoreEvents().AppendTo(*this);
    cursorRect_ = Add<TexturedRect>({"pointer", "width:2px;top:3px;color:#fff;z-index:3"});
    cursorRect_->IgnoreEvents().Height(cursorHeight);
    SetCursor(CursorType::text);
}

std::string TextArea::text() const {
    return EncodeUtf8(resultText_);
}

void TextArea::SetText(std::string_view text) {
    resultText_ = DecodeUtf8(text);
    cursorPosition_ = resultText_.size();
    ShowText();
    Raise(EventType::change);
}

void TextArea::Clear() {
    resultText_.clear();
    cursorPosition_ = 0;
    ShowText();
}

void TextArea::SetMultyline(bool multiline) {
    multiline_ = multiline;
    label_->SetMultyline(multiline);
}

void TextArea::SetMaxLength(int maxLength) {
    maxLength_ = maxLength;
    // A negative limit cuts to an empty text. The caret is pulled back to the new end, since
    // InsertString and UpdateInput index the text with it.
    const std::u32string cut = DecodeUtf8(CutToUtf16Length(text(), std::max(maxLength, 0)));
    if (cut != resultText_) {
        resultText_ = cut;
        cursorPosition_ = std::min(cursorPosition_, cut.size());
        ShowText();
    }
}

void TextArea::SetEnable(bool enabled) {
    enabled_ = enabled;
    label_->SetColor(enabled ? kWhite : Rgba(0.5f, 0.5f, 0.5f, 1));
}

TextArea& TextArea::OnChange(EventHandler handler) {
    Listen(onChange, std::move(handler));
    return *this;
}

TextArea& TextArea::OnEnter(EventHandler handler) {
    Listen(onEnter, std::move(handler));
    return *this;
}

TextArea& TextArea::Change_Emul() {
    Emulate(EventType::change);
    return *this;
}

void TextArea::Update() {
    Element::Update();
    cursorRect_->SetVisible(focused_ && CaretShows(Time::realtimeSinceStartup() - lastCursorUpdate_));
}

void TextArea::SetSize(Vector2 size) {
    // Compared before the base class stores the new size, after which the two would be equal. The
    // scroll depends on the width, so a new size needs the caret placed again.
    const bool resized = SizeDiffers(size);
    Element::SetSize(size);
    if (resized) {
        PlaceCursor();
    }
}

void TextArea::RouteEvent(Event& event) {
    switch (event.eventType()) {
        case EventType::change: onChange.Raise(*this, event); break;
        case EventType::enter: onEnter.Raise(*this, event); break;
        default: Element::RouteEvent(event);
    }
}

void TextArea::InsertString(std::string_view typed) {
    if (!enabled_) {
        return;
    }
    bool entered = false;
    // One event goes out for the whole string: "ab" and a carriage return, in an area of one line,
    // insert both letters and raise enter, not change.
    for (const char32_t key : DecodeUtf8(typed)) {
        const char32_t character = key == U'\r' ? U'\n' : key;
        if (character == U'\n' && !multiline_) {
            entered = true;
        } else if (character != U'\b') {
            Type(character);
        } else if (cursorPosition_ > 0) {
            resultText_.erase(--cursorPosition_, 1);
        }
    }
    // Handlers run before the label is refreshed, so a text that they set or clear is what
    // ShowText then shows.
    Raise(entered ? EventType::enter : EventType::change);
    ShowText();
}

void TextArea::Type(char32_t character) {
    // Measured in 16-bit units with the new character included: at a limit of 5, a text of 4 units
    // still takes a letter but not an emoji, which needs 2.
    if (std::cmp_greater(Utf16Length(EncodeUtf8(resultText_ + character)), maxLength_)) {
        return;
    }
    const bool opensTag = (character == U'*' || character == U'/') && cursorPosition_ > 0 &&
                          resultText_[cursorPosition_ - 1] == U'<';
    resultText_.insert(cursorPosition_++, 1, opensTag ? U' ' : character);
}

void TextArea::UpdateInput() {
    if (!enabled_) {
        return;
    }
    buttonDeley_ += Time::deltaTime();
    const std::size_t before = cursorPosition_;
    // FiresNow stands first so that its delay starts over even where the caret cannot move.
    if (FiresNow(Key::leftArrow) && cursorPosition_ > 0) {
        --cursorPosition_;
    }
    if (FiresNow(Key::rightArrow) && cursorPosition_ < resultText_.size()) {
        ++cursorPosition_;
    }
    if (Input::GetKeyDown(Key::home)) {
        cursorPosition_ = 0;
    }
    if (Input::GetKeyDown(Key::end)) {
        cursorPosition_ = resultText_.size();
    }
    if (FiresNow(Key::delete_)) {
        // With the caret at the end the index equals the size, which `erase` accepts and removes
        // nothing.
        resultText_.erase(cursorPosition_, 1);
        ShowText();
    } else if (cursorPosition_ != before) {
        PlaceCursor();
    }
    Raise(EventType::change);
}

// The delay is shared by the repeating keys and grows by the frame time in UpdateInput. A press
// fires at once and sets it to -0.3, so a held key fires again after 0.3 seconds and then about
// every 0.03.
bool TextArea::FiresNow(Key key) {
    const bool pressed = Input::GetKeyDown(key);
    if (!pressed && !(Input::GetKey(key) && buttonDeley_ >= 0)) {
        return false;
    }
    buttonDeley_ = pressed ? -kFirstRepeatSeconds : -kRepeatSeconds;
    return true;
}

void TextArea::Raise(EventType type) {
    // An exception from a handler ends here as a report, so the caller still gets to refresh the
    // label.
    try {
        Emulate(type);
    } catch (const std::exception& error) {
        DevTools::Report(fmt::format("TextArea {} exception {}",
                                     type == EventType::enter ? "onEnter" : "nChange", error.what()),
                         fmt::format("Stack:{}", error.what()), ReportLevel::warning);
    }
}

void TextArea::ShowText() {
    // A handler of Enter often closes the window that holds the area.
    if (!removed()) {
        label_->SetText(LiteralText(text()), true);
        PlaceCursor();
    }
}

void TextArea::PlaceCursor() {
    const std::vector<Vector2>& positions = label_->fontParams().charPosition;
    const std::size_t unitsBefore = Utf16Length(EncodeUtf8(resultText_.substr(0, cursorPosition_)));
    float left = kCursorInset;
    if (unitsBefore > 0 && unitsBefore <= positions.size()) {
        left = std::trunc(positions[unitsBefore - 1].x) + 1;
        cursorRect_->Top(std::trunc(positions[unitsBefore - 1].y) + kCursorInset);
    }
    cursorRect_->Left(left);

    // Scrolls just far enough to show the caret: at a width of 200, a caret at 250 scrolls to 50.
    // Going back, a caret at the inset of 3 scrolls to 0, so the margin shows again.
    if (const float width = v2Size().x; width > 0 && left - scrollX() > width) {
        SetScrollX(left - width);
    } else if (width > 0 && left < scrollX()) {
        SetScrollX(left < kLeastScroll ? 0 : left);
    }
    lastCursorUpdate_ = Time::realtimeSinceStartup();
}

}  // namespace YarroSDK::UI
