#pragma once

#include "game_ui/legacy/button_canvas.h"
#include "game_ui/legacy/button_controller_leg.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

/// An older button: a `ButtonCanvas` that clicks. It takes presses only after `Appear`. Sizes are in screen
/// heights.
///
///     buy_ = Add<TextRectButton>({"buy", "c:0sh;b:0.03sh;"}, 0.3f, 0.1f, 0.04f, price, buttonStyle::green);
///     buy_->SetAction({this, &OfferLayout::Buy});
class RectButton : public ButtonCanvas {
public:
    RectButton(float width, float height, enum buttonStyle style);
    RectButton(float width, float height, Rgba color);

    ButtonController_leg& controller() const { return *controller_; }

    RectButton& SetClickSound(Ref<Engine::AudioClip> clip);
    RectButton& DisableClickSound();
    virtual RectButton& SetAction(Action action);
    void SetButtonActive(bool active);
    bool buttonActive() const { return active_; }
    void BindEventAdapter(Element& adapter) { controller_->BindEventAdapter(adapter); }

    /// The pressed and the released look, by the style.
    virtual void Hover();
    virtual void Out();

    void Appear() override;
    void Desappear() override;
    void Update() override;

private:
    void CreateController();
    void ShowPressed(bool pressed);

    Ref<ButtonController_leg> controller_;
    bool active_ = true;
};

/// With a line of text in the middle, as given: it is not a localisation key.
class TextRectButton : public RectButton {
public:
    /// `labelOffset` is the label's middle, in screen heights.
    TextRectButton(float width, float height, float textSize, std::string_view text, Rgba color,
                   float labelOffset = 0);
    TextRectButton(float width, float height, float textSize, std::string_view text, enum buttonStyle style,
                   float labelOffset = 0);
    TextRectButton(float width, float height, float textSize, Rgba color, float labelOffset = 0)
        : TextRectButton(width, height, textSize, "", color, labelOffset) {}
    TextRectButton(float width, float height, float textSize, enum buttonStyle style, float labelOffset = 0)
        : TextRectButton(width, height, textSize, "", style, labelOffset) {}

    Label& buttonLabel() const { return *buttonLabel_; }
    TextRectButton& SetButtonText(std::string_view text);

    void Appear() override;
    void Desappear() override;

private:
    void CreateLabel(float textSize, std::string_view text, float labelOffset);

    Ref<Label> buttonLabel_;
    enum buttonStyle style_ = buttonStyle::blue;
};

/// With an icon in the middle.
class IconRectButton : public RectButton {
public:
    IconRectButton(float width, float height, const AtlasSprite& sprite, enum buttonStyle style);
    IconRectButton(float width, float height, enum buttonStyle style);

    TexturedRect& Icon() const { return *icon_; }

    void Appear() override;
    void Desappear() override;

private:
    Ref<TexturedRect> icon_;
};

/// An older hub button with a badge that counts notices.
class ButtonOnMain : public Rect {
public:
    explicit ButtonOnMain(const AtlasSprite& sprite);

    IconRectButton& button() const { return *button_; }
    void SetNoticeCount(int count);
    int noticeCount() const { return noticeCount_; }

    void Appear();
    void Desappear();

private:
    Ref<IconRectButton> button_;
    Ref<TexturedRect> noticeCountBack_;
    Ref<Label> noticeCountLabel_;
    int noticeCount_ = 0;
};

}  // namespace Tavro::UI
