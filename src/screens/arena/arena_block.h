#pragma once

#include "game_ui/buttons/label_button.h"
#include "rules/race/arenas.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Buttons {
class SpriteButton;
}

namespace Tavro::UI::Arena {

class ArenaCardsBlock;

/// Where an arena stands against the player's own.
enum class ArenaStatus : std::int32_t { passed = 0, current = 1, closed = 2 };

ArenaStatus GetCurrentStatus(int currentArena, int arenaIndex);

/// A vertical line that can part two arenas on the strip.
class ArenaDividingLine final : public TexturedRect {
public:
    ArenaDividingLine();
};

/// A small square button with an "i".
class InfoButton final : public LabelButton {
public:
    InfoButton();
};

/// An arena's name and the rating at which it starts, on a stretched plate.
class ArenaTitleBlock final : public StretchHorizontal {
public:
    explicit ArenaTitleBlock(const ArenaInfo& arenaInfo);

    void Appear();
    void Desappear();

    Label& arenaName() const { return *arenaName_; }
    Label& arenaRating() const { return *arenaRating_; }

private:
    void FitName();

    ArenaInfo arenaInfo_;
    float nameSize_;
    Ref<TexturedRect> ratingIcon_;
    Ref<Label> arenaName_;
    Ref<Label> arenaRating_;
};

/// One arena on the ladder: its emblem, its title, a list of the chests that drop in it and the cards that
/// unlock in it. Any arena but the player's lies in shadow; one not yet reached shows its emblem only as a
/// tinted silhouette. It follows the player's arena for as long as it lives.
class ArenaBlock final : public Rect {
public:
    /// The emblem's opacity when shown, and the bounds of a silhouette's alpha smooth step: shown and hidden.
    static constexpr float kDisabledAlpha = 0.85f;
    static constexpr float min = 0.5f;
    static constexpr float maxShow = 1.5f;
    static constexpr float maxhide = 11;

    explicit ArenaBlock(const ArenaInfo& arenaInfo);

    void Update() override;
    void Appear();
    void Desappear();
    void InfoButtonAction();

    const ArenaInfo& arenaInfo() const { return arenaInfo_; }
    ArenaStatus status() const { return status_; }
    float arenaIconShowProgress() const { return arenaIconShowProgress_; }
    TexturedRect& arenaIcon() const { return *arenaIcon_; }
    Panel& shadow() const { return *shadow_; }
    ArenaCardsBlock& rewardsBlock() const { return *rewardsBlock_; }
    Buttons::SpriteButton& rewardInfoButton() const { return *rewardInfoButton_; }

private:
    void ChangeStatus(int currentArena);
    void SetSilhouette(float upperBound);
    void OverlayedIconOpacityUpdate();

    ArenaInfo arenaInfo_;
    ArenaStatus status_;
    Ref<Panel> canvas_;
    Ref<Panel> shadow_;
    Ref<Buttons::SpriteButton> rewardInfoButton_;
    Ref<Label> rewardLabel_;
    Ref<TexturedRect> arenaIcon_;
    Ref<ArenaTitleBlock> arenaTitleBlock_;
    Ref<ArenaCardsBlock> rewardsBlock_;
    float arenaIconShowProgress_ = maxhide;
    bool appeared_ = false;
};

}  // namespace Tavro::UI::Arena
