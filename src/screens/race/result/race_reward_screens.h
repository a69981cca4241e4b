#pragma once

#include <vector>

#include "screens/race/result/ended_race.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
struct Reward;
}

namespace Tavro::UI {
class LabelButton;
namespace Rewards {
class GradientBack;
class RewardCardCompact;
}  // namespace Rewards
}  // namespace Tavro::UI

namespace Tavro::UI::Race::Result {

/// What a race earned, shown over its result before the race is left: a title on a light band, the reward
/// cards sliding in from the right one after another, and after two seconds a next button that leaves the
/// race. It only shows: the rewards reach the player through the game server. The back key stays with the
/// result screen below.
class RaceRewardScreen : public Rect {
public:
    /// Seconds from the start.
    static constexpr float kRevealDelay = 0.5f;
    static constexpr float kButtonDelay = 2;
    /// Screen heights from one card's centre to the next.
    static constexpr float kCardPitch = 0.27f;
    /// Each card starts this far right of its place.
    static constexpr float kAnimOffset = 0.1f;

    /// Fades the backdrop, the button and the title.
    void Desappear();

    LabelButton& buttonNEXT() const { return *buttonNEXT_; }
    const std::vector<Ref<Rewards::RewardCardCompact>>& rewardCards() const { return rewardCards_; }
    /// Empty unless a chest could not take a slot.
    Label* noSlots() const { return noSlots_.get(); }

protected:
    explicit RaceRewardScreen(Weak<Environment> owner);

    /// Places the card below the title, to come in with the others.
    void AddCard(Ref<Rewards::RewardCardCompact> card);
    /// The note that a chest had no free slot. Once.
    void AddNoSlotsNote();
    void StartShowAnimation();
    /// When the reveal starts.
    virtual void BuildCards() {}

private:
    void BaseInit();
    void CreateBaseComponents();
    void ShowRewardAnimation();
    void ShowButton();
    void BottunTap();

    Weak<Environment> owner_;
    Ref<Label> title_;
    Ref<Rewards::GradientBack> gradientBack_;
    Ref<LabelButton> buttonNEXT_;
    Ref<Label> noSlots_;
    std::vector<Ref<Rewards::RewardCardCompact>> rewardCards_;
};

/// The silver and the chest of a rating race that the player won.
class RaceReward_Old final : public RaceRewardScreen {
public:
    explicit RaceReward_Old(const EndedRace& race);

private:
    void BuildCards() override;

    Ref<State_Ending> ending_;
};

/// The rewards of a career race, as its match's reward source gave them.
class RewardsListGUI final : public RaceRewardScreen {
public:
    RewardsListGUI(const EndedRace& race, const std::vector<Reward>& rewards);

private:
    void ProcessRewards(const std::vector<Reward>& rewards);
};

}  // namespace Tavro::UI::Race::Result
