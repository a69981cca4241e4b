#pragma once

#include <string>
#include <vector>

#include "game_ui/buttons/icon_button.h"
#include "game_ui/buttons/sprite_button.h"

namespace YarroSDK::UI {
class Label;
class StretchHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro {
class PathOfChampoinData;
struct ArenaInfo;
}  // namespace Tavro

namespace Tavro::UI {

class IconedLabel;

/// Where the player's path score lies among the stages' thresholds: the stage being earned (from 1) and how
/// far along it the score is, in percent. Past the last stage the bar stays on the last step, at 100 % or
/// more. A list of fewer than two stages, or two equal thresholds, gives a full or an empty step and never
/// divides by zero.
struct StageProgress {
    static StageProgress Of(const std::vector<int>& thresholds, int score);

    int number = 1;
    float percent = 0;
};

/// The hub's way to the path of champions: the stage number, a bar towards the next stage, and the count of
/// stage rewards waiting. It follows the player for as long as it lives.
class PathOfChampionButton final : public MainIconButton {
public:
    PathOfChampionButton();

    void SetCurrentStage(int score);
    Label& stageNumberLabel() const { return *stageNumberLabel_; }
    Rect& barHolder() const { return *barHolder_; }

    void Appear() override;
    void Desappear() override;
    void Remove() override;

private:
    void CreateComponents();
    void UnbindData();

    PathOfChampoinData& pathData_;
    Ref<Label> stageNumberLabel_;
    Ref<Rect> barHolder_;
    Ref<StretchHorizontal> progressBar_;
    Ref<StretchHorizontal> progressBack_;
};

/// The hub's way to the league: the player's arena and rating, and the count of ladder rewards waiting.
class ArenaButton final : public MainRectButton {
public:
    ArenaButton();

    Label& arenaName() const { return *arenaName_; }
    IconedLabel& ratingLabel() const { return *ratingLabel_; }

    void Appear() override;
    void Desappear() override;

private:
    void ShowArena(const ArenaInfo* arena);
    void ShowRating(int rating);

    Ref<TexturedRect> arenaIcon_;
    Ref<Label> arenaName_;
    Ref<IconedLabel> ratingLabel_;
};

/// The large button that starts a race.
class RaceButton final : public Buttons::SpriteButton {
public:
    RaceButton();

    void Hover() override;
    void Out() override;
    void Appear() override;
    void Desappear() override;

private:
    void FitText();
    void ResizeText(float size);

    Ref<Label> label_;
    std::string fittedText_;
    /// In screen heights.
    float textSize_ = 0.066f;
};

/// The arrow that opens and closes the quest panel. It can pulse with a glow.
class OpenQuestPanelButton final : public IconButton {
public:
    static constexpr float blinkPerSecond = 0.7f;

    OpenQuestPanelButton();

    /// The arrow's middle, in screen heights.
    void SetIconMPos(float SHpos);
    void SetBlinking(bool enable);
    bool blinking() const { return blinking_; }
    /// Mirrors the arrow; a second call restores it.
    void FlipIcon();
    bool iconFlipped() const { return iconFlipped_; }
    Panel& blinkCanvas() const { return *blinkCanvas_; }

    void Update() override;

private:
    float argument_ = 0;
    bool blinking_ = false;
    bool iconFlipped_ = false;
    Ref<Panel> blinkCanvas_;
};

}  // namespace Tavro::UI
