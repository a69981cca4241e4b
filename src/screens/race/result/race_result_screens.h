#pragma once

#include <array>

#include "screens/race/result/ended_race.h"
#include "ui/rect.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::Engine {
class Texture;
}

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Race::Result {

class OpponentInfoBlock;
class PlayerInfoBlock;
class RaceRewardScreen;

/// The result of a race, over its darkened scene until the race environment goes: both racers side by side
/// with a versus mark between them, then three comparison rows one after the other (finish speed, 0-60 and
/// 0-100 times, each coloured as a win, a loss or a tie), then a next button. The kinds differ in which
/// figures they show and in where the button leads: out of the race, or first to what the race earned. They
/// send nothing and change nothing in the player model.
///
///     raseResultWindow_ = RaceResultScreen::Create(EndedRace::Of(race, ending));
class RaceResultScreen : public TexturedRect {
public:
    /// Seconds for each figure to come in.
    static constexpr float strShowDuration = 0.3f;
    /// From the start to the button, before which the back key does nothing.
    static constexpr float kButtonDelay = 1.9f;

    /// The screen for the kind of race that ended: by the ended state's id. Throws for a state that is not
    /// an end.
    static Ref<RaceResultScreen> Create(const EndedRace& race);

    /// With its car pictures.
    void Remove() override;
    /// Fades the content when a reward screen takes over.
    virtual void HideRaceResult();

    /// The back key leaves the race once the button is there, and stays the environment's.
    bool EscapeAction();
    void EnableEscape() { escapeEnabled_ = true; }
    bool escapeEnabled() const { return escapeEnabled_; }

    /// A row's title and its two figures; the opponent's is empty when it is not shown.
    struct Row {
        Ref<Label> title;
        Ref<Label> player;
        Ref<Label> opponent;
    };
    /// Finish speed, 0-60, 0-100.
    const std::array<Row, 3>& rows() const { return rows_; }
    LabelButton& buttonNEXT() const { return *buttonNEXT_; }
    PlayerInfoBlock& playerInfoBlock() const { return *playerInfoBlock_; }
    /// Null in a solo race.
    OpponentInfoBlock* opponentInfoBlock() const { return opponentInfoBlock_.get(); }
    /// Null until the next button has opened one.
    RaceRewardScreen* rewardScreen() const { return raseRewardWindow_.get(); }

protected:
    /// How a kind differs from the others, beyond its button.
    struct Figures {
        bool opponent;
        /// Every figure then shows as a tie.
        bool neutral;
    };

    RaceResultScreen(EndedRace race, Figures figures);

    /// The next button's action.
    virtual void CloseResult() = 0;
    void ClearButton();
    void Leave();
    void OpenReward(Ref<RaceRewardScreen> screen);

    const EndedRace race_;

private:
    void BaseInits();
    void RenderCarIcons();
    void CreatePlayersCards();
    void ShowBlocks();
    void CreateBaseComponents(bool opponentFigures);
    void SetResults(bool neutral);
    void ShowAnimation();
    void ShowRow(const Row& row);
    void ShowButton();

    Ref<Engine::Texture> playerCarIcon_;
    Ref<Engine::Texture> opponentCarIcon_;
    Ref<PlayerInfoBlock> playerInfoBlock_;
    Ref<OpponentInfoBlock> opponentInfoBlock_;
    Ref<Rect> VS_icon_holder_;
    Ref<TexturedRect> VS_icon_;
    std::array<Row, 3> rows_;
    Ref<LabelButton> buttonNEXT_;
    Ref<RaceRewardScreen> raseRewardWindow_;
    bool escapeEnabled_ = false;
};

/// A rating race: its winner goes on to the silver and the chest.
class MMR_RaseResult final : public RaceResultScreen {
public:
    explicit MMR_RaseResult(const EndedRace& race);

private:
    void CloseResult() override;
};

/// A championship race, or a scripted first race.
class Simple_RaseResult final : public RaceResultScreen {
public:
    explicit Simple_RaseResult(const EndedRace& race);

private:
    void CloseResult() override;
};

/// A career race: with an opponent unless solo, whose figures then show as ties, and on to what the
/// match's reward source paid, if anything.
class Custom_RaseResult final : public RaceResultScreen {
public:
    explicit Custom_RaseResult(const EndedRace& race);

private:
    void CloseResult() override;
    bool CheckRewards();
};

/// A test race of the tuning screen: the player's figures alone, all neutral.
class TestRace_RaseResult final : public RaceResultScreen {
public:
    explicit TestRace_RaseResult(const EndedRace& race);

private:
    void CloseResult() override;
};

}  // namespace Tavro::UI::Race::Result
