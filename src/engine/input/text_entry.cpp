/*
 * Edits a line of UTF-8 text around a caret and remembers which entry is open. Open puts a new
 * entry in openEntry, typed text and keys change it, and Close records the outcome and empties
 * openEntry. Whoever holds a Ref can read the status and the text after that.
 */
#include "engine/input/text_entry.h"

#include <utility>

namespace YarroSDK::Engine {
namespace {

Ref<TextEntry> openEntry;

// Such bytes have the form 10xxxxxx: 0xA9 masks to 0x80, while 'A', 0x41, masks to 0x40.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

Ref<TextEntry> TextEntry::Open(std::string text) {
    if (openEntry) {
        openEntry->Cancel();
    }
    openEntry = Make<TextEntry>(std::move(text));
    return openEntry;
}

Ref<TextEntry> TextEntry::active() {
    return openEntry;
}

TextEntry::TextEntry(std::string text) : text_(std::move(text)), caret_(text_.size()) {}

void TextEntry::Insert(std::string_view typed) {
    text_.insert(caret_, typed);
    caret_ += typed.size();
}

void TextEntry::PressKey(Key key) {
    switch (key) {
        case Key::enter: Confirm(); break;
        case Key::escape: Cancel(); break;
        case Key::leftArrow: caret_ = PreviousCharacter(); break;
        case Key::rightArrow: caret_ = NextCharacter(); break;
        case Key::home: caret_ = 0; break;
        case Key::end: caret_ = text_.size(); break;
        case Key::backspace: {
            // The old caret becomes the end of the erased range: after a two-byte character at the
            // start, 2 becomes 0 and both bytes go.
            const std::size_t end = std::exchange(caret_, PreviousCharacter());
            text_.erase(caret_, end - caret_);
            break;
        }
        case Key::delete_: text_.erase(caret_, NextCharacter() - caret_); break;
        default: break;
    }
}

void TextEntry::SetFocus(bool focused) {
    status_ = focused ? Status::visible : Status::lostFocus;
}

void TextEntry::Close(Status status) {
    if (openEntry.get() == this) {
        // Set while openEntry still holds the entry, because letting go of it may destroy it.
        status_ = status;
        openEntry = nullptr;
    }
}

std::size_t TextEntry::PreviousCharacter() const {
    std::size_t offset = caret_;
    while (offset > 0 && IsContinuationByte(text_[--offset])) {
    }
    return offset;
}

std::size_t TextEntry::NextCharacter() const {
    std::size_t offset = caret_;
    // At the last character the scan reaches text_[size()], which std::string defines as a zero
    // byte, and stops there.
    while (offset < text_.size() && IsContinuationByte(text_[++offset])) {
    }
    return offset;
}

}  // namespace YarroSDK::Engine
