#pragma once

#include <string>
#include <string_view>

#include "core/object.h"
#include "engine/input/key.h"

namespace YarroSDK::Engine {

/// The desktop's on-screen keyboard: one line of text that the real keyboard edits until Enter confirms it or
/// Esc cancels it. Whoever opens it polls its status; the toolkit draws the active one.
class TextEntry final : public Object {
public:
    enum class Status { visible = 0, done = 1, canceled = 2, lostFocus = 3 };

    /// Cancels the entry that was open.
    static Ref<TextEntry> Open(std::string text);
    /// The entry that is visible or has lost focus, if any.
    static Ref<TextEntry> active();

    explicit TextEntry(std::string text);

    Status status() const { return status_; }
    const std::string& text() const { return text_; }
    /// A byte offset into text(), always between two characters.
    std::size_t caret() const { return caret_; }

    /// As Enter and Esc do. An entry that has closed stays as it closed.
    void Confirm() { Close(Status::done); }
    void Cancel() { Close(Status::canceled); }

private:
    friend class InputSystem;

    void Insert(std::string_view typed);
    void PressKey(Key key);
    void SetFocus(bool focused);
    void Close(Status status);
    std::size_t PreviousCharacter() const;
    std::size_t NextCharacter() const;

    std::string text_;
    std::size_t caret_;
    Status status_ = Status::visible;
};

}  // namespace YarroSDK::Engine
