#pragma once

#include "game_ui/buttons/notice_mark.h"
#include "game_ui/buttons/rected_button.h"

namespace Tavro::UI {

/// A button that fits itself around an icon, with `borderDist` screen heights to spare.
class IconButton : public RectedButton {
public:
    IconButton(const RectedButtonStyle& style, const AtlasSprite& iconSprite, float borderDist)
        : IconButton(style, iconSprite, iconSprite, borderDist) {}
    IconButton(const RectedButtonStyle& style, const AtlasSprite& iconSprite,
               const AtlasSprite& iconInactiveSprite, float borderDist);

    TexturedRect& icon() const { return *icon_; }

    void Appear() override;
    void Desappear() override;
    void SetActive(bool active, bool animate) override;
    void Hover() override;
    void Out() override;

private:
    Ref<TexturedRect> icon_;
    Ref<TexturedRect> inactiveIcon_;
};

/// A button of the hub: `Button` with a count of notices on its corner.
template <class Button>
class Noticed : public Button {
public:
    using Button::Button;

    void SetNoticeCount(int count) { noticeMark_->SetNoticeCount(count); }

    void Appear() override {
        Button::Appear();
        noticeMark_->Appear();
    }

    void Desappear() override {
        Button::Desappear();
        noticeMark_->Desappear();
    }

private:
    Ref<NoticeMark> noticeMark_ = this->template Add<NoticeMark>({"", "r:-0.007sh;t:-0.005sh;z-index:5;"});
};

using MainIconButton = Noticed<IconButton>;

class MainRectButton : public Noticed<RectedButton> {
public:
    MainRectButton() : Noticed(ButtonStyles::MainButton_Bright(), HoveringType::sizeAndColor) {}
};

}  // namespace Tavro::UI
