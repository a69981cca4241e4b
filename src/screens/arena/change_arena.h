#pragma once

#include "game_ui/stack/screen.h"

namespace YarroSDK::UI {
class Label;
class StretchHorizontal;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI::Buttons {
class SpriteButton;
}

namespace Tavro::UI::Arena {

class ArenaCardsBlock;

/// The celebration of a new arena: its emblem lands on the one below with a shake, the two rise, and the
/// cards that it unlocks come in. The close button and the back key leave at any time, a tap on the picture
/// only once the cards are shown. The sequence starts with the constructor, so make it only to push it.
class ChangeArena final : public FadingScreen {
public:
    /// From the start of the sequence, in seconds.
    static constexpr float kLandingAt = 0.8f;
    static constexpr float kRiseAt = 2.2f;
    static constexpr float kCardsAt = 2.5f;

    /// The arena reached, from 1. The old one is always the arena below, however far the player came.
    explicit ChangeArena(int newArenaIndex);

    bool StopRendering() const override { return true; }
    void Appear() override;
    void Desappear() override;

    const int oldArenaIndex;
    const int newArenaIndex;
    bool allowClose() const { return allowClose_; }
    ArenaCardsBlock& rewardsBlock() const { return *rewardsBlock_; }
    Rect& shakableRect() const { return *shakableRect_; }

private:
    void CreateBackground();
    void CreateArenaBlock();
    void CreateCloseButton();
    void Animation();
    void Land();
    void ShakeEffect();
    void Rise();
    void ShowCards();
    void Close();
    void TapClose();

    Ref<TexturedRect> backCanvas_;
    Ref<Rect> shakableRect_;
    Ref<Rect> arenaIconRect_;
    Ref<TexturedRect> oldArenaIcon_;
    Ref<Rect> newArenaIconHolder_;
    Ref<TexturedRect> newArenaIcon_;
    Ref<StretchHorizontal> labelBack_;
    Ref<Label> changeArenaLabel_;
    Ref<ArenaCardsBlock> rewardsBlock_;
    Ref<Buttons::SpriteButton> buttonClose_;
    bool allowClose_ = false;
};

}  // namespace Tavro::UI::Arena
