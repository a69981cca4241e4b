#pragma once

#include <string>

#include "ui/input/focus_element.h"
#include "ui/rect.h"

namespace YarroSDK::Engine {
enum class Key;
}

namespace YarroSDK::UI {

class Label;

/// A text field that the keyboard edits while it has the GUI's focus. Its text is never read as markup.
class TextArea : public Rect, public IFocusElement {
public:
    /// Takes the label as its child. `maxLength` counts 16-bit units.
    TextArea(Ref<Label> label, int maxLength, Unit cursorHeight);

    std::string text() const;
    /// Whatever its length. Puts the caret at its end and raises `onChange`.
    void SetText(std::string_view text);
    /// Raises nothing.
    void Clear();

    bool multyline() const { return multiline_; }
    void SetMultyline(bool multiline);
    int maxLength() const { return maxLength_; }
    /// Cuts a longer text.
    void SetMaxLength(int maxLength);
    bool enable() const { return enabled_; }
    /// A disabled area is grey and takes no input.
    void SetEnable(bool enabled);
    /// In characters.
    std::size_t cursorPosition() const { return cursorPosition_; }

    /// Raised in every frame while it has the focus, changed or not.
    TextArea& OnChange(EventHandler handler);
    /// Enter, in an area of one line.
    TextArea& OnEnter(EventHandler handler);
    template <class Method>
    TextArea& OnChange_Remove(const Object* owner, Method method) {
        Unlisten(onChange, owner, method);
        return *this;
    }
    template <class Method>
    TextArea& OnEnter_Remove(const Object* owner, Method method) {
        Unlisten(onEnter, owner, method);
        return *this;
    }
    TextArea& Change_Emul();

    void Update() override;
    void SetSize(Vector2 size) override;
    void RouteEvent(Event& event) override;

    void SetFocus(bool focusEnable) override { focused_ = focusEnable; }
    void InsertString(std::string_view typed) override;
    void UpdateInput() override;
    Element& AsElement() override { return *this; }

    EventSignal onChange;
    EventSignal onEnter;

private:
    void Type(char32_t character);
    bool FiresNow(Engine::Key key);
    void Raise(EventType type);
    void ShowText();
    void PlaceCursor();

    Ref<Label> label_;
    Ref<Element> cursorRect_;
    std::u32string resultText_;
    std::size_t cursorPosition_ = 0;
    int maxLength_;
    bool multiline_ = false;
    bool enabled_ = true;
    bool focused_ = false;
    double lastCursorUpdate_ = 0;
    /// A held key repeats when this reaches zero.
    float buttonDeley_ = 0;
};

/// Whether a blinking caret shows, this long after it was placed.
bool CaretShows(double secondsSincePlaced);

}  // namespace YarroSDK::UI
