/*
 * Builds the scrolling list of championship prizes, folding neighbouring places with equal prizes
 * into one row. The RewardsCanvas constructor walks rewardsList once: it creates a row, fills it
 * through AddReward, then extends it with AddPlace as long as SamePrizes holds for the next place.
 * The rows end up in placeItems_, whose size sets the scroll height and which Appear and Desappear
 * walk to fade the rows together with the frame.
 */
#include "screens/championships/rewards_canvas.h"

#include <algorithm>

#include <fmt/core.h>

#include "commands/meta/championship.h"
#include "framework/localization.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/championships/prize_row.h"
#include "ui/anim/key_frames.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Events {
namespace {

constexpr Rgba kBorder{0.302f, 0.4706f, 0.6196f, 1};
constexpr float kRowWidth = 1.37f;
/// The list's margin below its last row, in screen heights.
constexpr float kEndMargin = 0.13f;
constexpr int kMedalPlaces = 3;
constexpr PrizeLook kPrize{.goldIcon = "icon.coin.gold",
                           .silverIcon = "icon.coin.silver",
                           .iconScale = 0.95f,
                           .style = "m:0sh;size:100%;z-index:3;opacity:0;",
                           .textSize = 0.05f};

// No value means a prize without a coin count, which is different from a count of 0.
std::optional<int> CoinCount(const Reward& reward) {
    if (const auto* keys = std::get_if<RewardKeys>(&reward.kind)) {
        return keys->count;
    }
    if (const auto* gold = std::get_if<RewardGold>(&reward.kind)) {
        return gold->count;
    }
    if (const auto* silver = std::get_if<RewardSilver>(&reward.kind)) {
        return silver->count;
    }
    return std::nullopt;
}

}  // namespace

ChampionshipRewardItem::ChampionshipRewardItem(int place, float width, float height)
    : CustomItemCanvas(width, height, kBorder), place_(place), width_(width) {
    SetName("ChampionshipRewardItem");
    static constexpr const char* kMedals[] = {"firstPlace.icon", "secondPlace.icon", "thirdPlace.icon"};
    const Atlas& events = Atlas::Get("events");
    // Guards the kMedals lookup: place 3 reads index 2, while place 4 would read past the array.
    // Places without a medal are built with the first medal's sprite, which is then hidden.
    const bool medal = place >= 1 && place <= kMedalPlaces;
    placeLabel_ =
        Add<IconedLabel>({"placeLabel", "size:100%;c:0sh;t:-0.043sh;z-index:3;opacity:0;"},
                         medal ? events[kMedals[place - 1]] * 1.25f : events["firstPlace.icon"],
                         ScreenHeight(medal ? 0.048f : 0.05f), TextAlign::center, TextVAlign::middle);
    if (!medal) {
        placeLabel_->Icon->Hide();
    }
    placeLabel_->SetIconedText(
        Localization::GetFormatetString("events.champs.ratingPlace", std::to_string(place)));
    rewardsContainer_ = Add<TexturedRect>(
        {"rewardsContainer", "size:97.8%,40%;b:0.015sh;c:0sh;;color:#013645;z-index:2;opacity:0;"});
}

void ChampionshipRewardItem::AddReward(const Reward& reward) {
    AddCoinPrize(*rewardsContainer_, iconLabels_, reward, kPrize, width_);
}

// Replaces the label text, so after repeated calls the last range stands: for place 4, calls with
// 5 and then 6 end as 4 to 6.
void ChampionshipRewardItem::AddPlace(int last) {
    placeLabel_->SetText(Localization::GetFormatetString("events.champs.places", place_, last));
}

void ChampionshipRewardItem::Appear() {
    CustomItemCanvas::Appear();
    placeLabel_->Appear();
    rewardsContainer_->Animate(kFadeSeconds, Anim::Opacity(1));
    for (const Ref<IconedLabel>& label : iconLabels_) {
        label->Appear();
    }
}

void ChampionshipRewardItem::Desappear() {
    CustomItemCanvas::Desappear();
    placeLabel_->Desappear();
    rewardsContainer_->Animate(kFadeSeconds, Anim::Opacity(0));
    for (const Ref<IconedLabel>& label : iconLabels_) {
        label->Desappear();
    }
}

RewardsCanvas::RewardsCanvas(Championship& championship) : ChampionshipTabCanvas(championship) {
    SetName("RewardsCanvas");
    mainCanvas_ = Add<CustomItemCanvas>({"mainCanvas", "m:0.05sh;c:0sh;"}, 1.45f, 0.585f, kBorder);
    placesContainer_ =
        mainCanvas_->Add<ScrollingZoneVertical>({"placesContainer", "size:100%,99%;z-index:2;"});
    const std::vector<std::vector<Reward>>& places = championship.rewardsList;
    const int count = static_cast<int>(places.size());
    // i counts from 0 while places count from 1. The inner loop moves i too, so each pass starts
    // at the first place of a new run.
    for (int i = 0; i < count; ++i) {
        // Subtracting the places already folded closes the gaps. If places 4 and 5 share the row
        // at 3 * 0.17 + 0.04 = 0.55, place 6 has i = 5 and unitedPlaces_ = 1 and lands at 0.72.
        const float top = static_cast<float>(i - unitedPlaces_) * kRowStep + kFirstRow;
        const Ref<ChampionshipRewardItem> row = placesContainer_->Add<ChampionshipRewardItem>(
            {"ChampionshipRewardItem", fmt::format("t:{}sh;c:0sh;", top)}, i + 1, kRowWidth, kRowHeight);
        for (const Reward& reward : places[static_cast<std::size_t>(i)]) {
            row->AddReward(reward);
        }
        // The bound is tested first, so the last place is not compared with one past the end.
        while (i + 1 < count &&
               SamePrizes(places[static_cast<std::size_t>(i)], places[static_cast<std::size_t>(i) + 1])) {
            row->AddPlace(i + 2);
            ++unitedPlaces_;
            ++i;
        }
        placeItems_.push_back(row);
    }
    placesContainer_->SetScrollingZoneSize(ContentHeight(static_cast<int>(placeItems_.size())) *
                                           GUI::screenHeight());
}

float RewardsCanvas::ContentHeight(int rows) {
    // Rows lie further apart than they are high: from eight rows on the last would be cut off.
    const float reachedByRows = kFirstRow + static_cast<float>(rows - 1) * kRowStep + kRowHeight;
    // Seven rows give 1.215 by both formulas; eight give 1.37 against 1.385, so the second wins.
    // No rows leave just the margin of 0.13.
    return std::max(kEndMargin + kRowHeight * static_cast<float>(rows), reachedByRows);
}

bool RewardsCanvas::CompareChampRewards(const Reward& reward1, const Reward& reward2) {
    const std::optional<int> first = CoinCount(reward1);
    // The test of first matters because two empty optionals compare equal: without it, two prizes
    // of one uncounted kind would pass as the same. The type test keeps 10 gold apart from 10
    // silver.
    return first && reward1.type() == reward2.type() && first == CoinCount(reward2);
}

// Prizes are compared in order, so the same coins listed differently do not match. Places without
// prizes are never united, and each keeps its own row.
bool RewardsCanvas::SamePrizes(const std::vector<Reward>& first, const std::vector<Reward>& second) {
    return !first.empty() && first.size() == second.size() &&
           std::ranges::equal(first, second, &RewardsCanvas::CompareChampRewards);
}

void RewardsCanvas::Appear() {
    mainCanvas_->Appear();
    for (const Ref<ChampionshipRewardItem>& row : placeItems_) {
        row->Appear();
    }
}

void RewardsCanvas::Desappear() {
    mainCanvas_->Desappear();
    for (const Ref<ChampionshipRewardItem>& row : placeItems_) {
        row->Desappear();
    }
}

}  // namespace Tavro::UI::Events
