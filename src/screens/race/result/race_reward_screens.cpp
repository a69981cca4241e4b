/*
 * Reveals the earned rewards on timers and leaves the race on a tap. The base constructor lays out
 * the title, backdrop and hidden button; a derived constructor then prepares its data and calls
 * `StartShowAnimation`. Half a second later `BuildCards` runs and the cards collected in
 * `rewardCards_` slide in, in the order they were added. A derived class may add its cards in
 * `BuildCards` or before the start, but not after the slide has been set up.
 */
#include "screens/race/result/race_reward_screens.h"

#include <fmt/core.h>

#include "framework/timer.h"
#include "game/rewards/reward.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "race/client/race_state.h"
#include "screens/rewards/compact_cards.h"
#include "screens/rewards/gradient_back.h"
#include "screens/rewards/reward_sounds.h"
#include "screens/rewards/reward_views.h"
#include "ui/environment.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Result {
namespace {

constexpr std::string_view kFinalPlaceCardSound = "sound/gui/openchest_final_place_card";
constexpr float kCardStep = 0.15f;
constexpr float kCardSlideSeconds = 0.25f;
constexpr float kNoteDelay = 0.5f;
constexpr float kNoteFadeSeconds = 0.3f;

// For a card that is not a chest the cast gives null, and the answer is false.
bool IsNoSlotChest(const Rewards::RewardCardCompact& card) {
    const auto* chest = dynamic_cast<const Rewards::RewardChestUI*>(&card);
    return chest && chest->chestType == ChestType::random_noslot;
}

}  // namespace

// Does not start the animation: derived constructors do so once their own members or cards are
// ready.
RaceRewardScreen::RaceRewardScreen(Weak<Environment> owner) : owner_(std::move(owner)) {
    BaseInit();
    CreateBaseComponents();
}

void RaceRewardScreen::BaseInit() {
    SetName("RaceReward").Style("width:100%;height:100%;color:#0000;z-index:300;").AppendToRoot();
}

void RaceRewardScreen::CreateBaseComponents() {
    title_ = Add<Label>({"title", "width:0.4sh;middle:-0.18sh;center:0sh;color:#fff0;z-index:10;"},
                        ScreenHeight(0.04f), TextAlign::center, TextVAlign::top);
    title_->SetTextByID("race.ending.reward.title");
    gradientBack_ = Add<Rewards::GradientBack>({});
    buttonNEXT_ = Add<LabelButton>({"buttonNEXT", "w:0.445sh;h:0.154sh;c:0sh;b:0.037sh;z-index:10;"},
                                   ButtonStyles::BlueButton(), 0.039f, "button.next", true);
    buttonNEXT_->Hide();
    buttonNEXT_->SetAction({this, &RaceRewardScreen::BottunTap}, true);
}

// Sets only the height. The horizontal place depends on how many cards there are, so
// `ShowRewardAnimation` works it out later, and a card added after that gets none.
void RaceRewardScreen::AddCard(Ref<Rewards::RewardCardCompact> card) {
    card->Middle(ScreenHeight(0.026f));
    Append(*card);
    rewardCards_.push_back(std::move(card));
}

// The delay runs from this call. Called from `BuildCards`, the note starts to fade in one second
// after the start; called from a constructor, after half a second.
void RaceRewardScreen::AddNoSlotsNote() {
    if (noSlots_) {
        return;
    }
    noSlots_ = Add<Label>({"noSlots", "width:1sh;middle:0.18sh;center:0sh;color:#fff0;z-index:10;"},
                          ScreenHeight(0.04f), TextAlign::center, TextVAlign::top);
    noSlots_->SetTextByID("race.ending.noSlots");
    noSlots_->Animate(kNoteDelay, Anim::Delay()).Animate(kNoteFadeSeconds, Anim::Opacity(1));
}

// Both timers count from here, independently. Card n appears at 0.5 + 0.15n seconds and slides for
// 0.25, so eight cards have settled at 1.95, just before the button at 2, while a ninth would
// still be moving.
void RaceRewardScreen::StartShowAnimation() {
    gradientBack_->Appear();
    gradientBack_->ShowAnimation();
    Timer::Once(kRevealDelay,
                {this,
                 [this] {
                     title_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Color(kWhite));
                     // Has to come before the slide, which needs the final number of cards to
                     // centre the row. Running from the timer, the virtual call reaches the
                     // finished derived object.
                     BuildCards();
                     ShowRewardAnimation();
                 }},
                "RaceReward show reward timer");
    Timer::Once(kButtonDelay, {this, &RaceRewardScreen::ShowButton}, "RaceReward show button timer");
}

// Centres the row on the middle of the screen: three cards stand at -0.27, 0 and 0.27, and each
// starts 0.1 further right. With no cards it does nothing.
void RaceRewardScreen::ShowRewardAnimation() {
    const float count = static_cast<float>(rewardCards_.size());
    for (std::size_t j = 0; j < rewardCards_.size(); ++j) {
        const float place = static_cast<float>(j) * kCardPitch - (count - 1) * kCardPitch / 2;
        Rewards::RewardCardCompact& card = *rewardCards_[j];
        card.Center(ScreenHeight(place + kAnimOffset));
        // The callback refers to the card object, which `rewardCards_` has to keep until the timer
        // fires. Counting from j + 1 makes the first card wait a step too.
        Timer::Once((static_cast<float>(j) + 1) * kCardStep,
                    {this,
                     [&card, place] {
                         card.Appear();
                         card.Animate(kCardSlideSeconds, CurvePrefab::smoothStop, Anim::Center(place));
                         Rewards::PlayRewardSound(kFinalPlaceCardSound);
                     }},
                    fmt::format("RaceReward show anim delay timer {}", j));
    }
}

void RaceRewardScreen::ShowButton() {
    buttonNEXT_->Show();
    buttonNEXT_->Appear();
}

void RaceRewardScreen::BottunTap() {
    // Cleared first, so that a second tap cannot pop another environment.
    buttonNEXT_->SetAction({});
    Environment::PopCurrentEnvironment(owner_.get());
}

void RaceRewardScreen::Desappear() {
    gradientBack_->Desappear();
    buttonNEXT_->Desappear();
    title_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
}

// `ending_` is kept because `BuildCards` reads the reward only when the reveal timer fires.
RaceReward_Old::RaceReward_Old(const EndedRace& race) : RaceRewardScreen(race.owner), ending_(race.ending) {
    StartShowAnimation();
}

// Silver stands left of the chest, at -0.135 and 0.135 when both are there. No silver or no chest
// means no card for it, and the other one is centred.
void RaceReward_Old::BuildCards() {
    const CurrentRaceReward& reward = ending_->raceReward();
    if (reward.silver > 0) {
        AddCard(Make<Rewards::RewardSilverUI>(reward.silver));
    }
    if (reward.chest != ChestType::none) {
        AddCard(Make<Rewards::RewardChestUI>(reward.chest, 1));
    }
    // Such a chest still gets its card; the note comes in addition.
    if (reward.chest == ChestType::random_noslot) {
        AddNoSlotsNote();
    }
}

RewardsListGUI::RewardsListGUI(const EndedRace& race, const std::vector<Reward>& rewards)
    : RaceRewardScreen(race.owner) {
    // The cards are made at once, as the list is only a reference and is not kept. `BuildCards`
    // stays the empty one of the base.
    ProcessRewards(rewards);
    StartShowAnimation();
}

void RewardsListGUI::ProcessRewards(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        Ref<Rewards::RewardCardCompact> card = Rewards::GetUICompact(reward);
        // Checked before the card is moved into the row, after which `card` no longer holds it.
        if (IsNoSlotChest(*card)) {
            AddNoSlotsNote();
        }
        AddCard(std::move(card));
    }
}

}  // namespace Tavro::UI::Race::Result
