#pragma once

#include "game_ui/buttons/button_controller.h"
#include "game_ui/fade_group.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class Season;
}

namespace Tavro::UI::Top {

/// A thin glowing line in a frame. Transparent until `Appear`.
class ExpirienceProgressBar final : public StretchHorizontal {
public:
    ExpirienceProgressBar();

    /// From 0 to 100.
    void SetValue(float percent);

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

private:
    Ref<Rect> progressLineRect_;
    FadeGroup fades_;
};

/// Where the player stands in the season pass, which a tap opens.
class BattlePassBlock final : public Rect, public Pressable {
public:
    BattlePassBlock();

    void Hover() override;
    void Out() override;

private:
    void CreateComponents();
    void BindData();
    void ShowProgress();
    void ShowBadge(std::string_view text);
    void FollowSeason(int seasonID);

    Ref<TexturedRect> battlePassFreeIcon_;
    Ref<TexturedRect> battlePassPremiumIcon_;
    Ref<Label> stageLabel_;
    Ref<ExpirienceProgressBar> progressBar_;
    Ref<TexturedRect> attention_;
    Ref<Label> attentionText_;
    Ref<TexturedRect> backlight_;
    Ref<Season> bindedSeason_;
};

}  // namespace Tavro::UI::Top
