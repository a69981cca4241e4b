#pragma once

#include <string>

#include "core/signal.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::Engine {
class TextEntry;
}
namespace YarroSDK::UI {
class Label;
class TextArea;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

/// A box of text that the on-screen keyboard fills: a tap opens the keyboard, always empty, and what is
/// confirmed there becomes the value. Nothing typed is checked here; whoever reads the value does that. The
/// text is shown literally, never as markup. Sizes are in screen heights; transparent until `Appear`.
class InputTextBlock : public Panel {
public:
    static constexpr int kMaxLength = 400;

    InputTextBlock(float width, float height, bool multyLine);

    const std::string& value() const { return value_; }
    /// Raises nothing.
    void SetValue(std::string_view value);
    /// Only whether a tap opens the keyboard: one already open still delivers its text.
    void SetInputActive(bool active);
    bool inputActive() const { return inputActive_; }
    /// Null unless a keyboard of this box is open.
    Engine::TextEntry* currentKeyBoard() const { return currentKeyBoard_.get(); }
    Label& label() const { return *label_; }

    virtual void Appear();
    virtual void Desappear();
    void Update() override;

    /// After the keyboard has delivered a text.
    Signal<> OnChangeText;

private:
    void Tapped();

    Ref<TextArea> textArea_;
    Ref<Label> label_;
    Ref<Engine::TextEntry> currentKeyBoard_;
    std::string value_;
    bool inputActive_ = true;
};

/// The clan search box: a hint while it is empty, and a search each time the keyboard confirms a text, even
/// an empty one.
class SearchInputBlock final : public InputTextBlock {
public:
    SearchInputBlock(float width, Handler<const std::string&> searchAction);

    bool showTooltip() const { return showTooltip_; }

    void Appear() override;
    void Desappear() override;
    void Remove() override;

private:
    void changeInputText();

    Ref<Label> tooltipLabel_;
    bool showTooltip_ = true;
    Handler<const std::string&> searchAction_;
};

/// A square with a check mark that a tap toggles.
class CheckBox final : public Panel {
public:
    explicit CheckBox(bool isChecked);

    bool isChecked() const { return isChecked_; }
    /// Told the new state after every tap and every `SetChecked`.
    void SetChechedAction(Handler<bool> action) { action_ = std::move(action); }
    /// Tells the action even when the state stays the same.
    void SetChecked(bool isChecked);

    void Appear();
    void Desappear();

private:
    void Tapped();

    Ref<TexturedRect> mark_;
    bool isChecked_;
    Handler<bool> action_;
};

}  // namespace Tavro::UI
