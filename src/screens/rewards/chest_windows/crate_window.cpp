/*
 * Lists what a chest may hold and shows that list beside the chest's picture in a window of its
 * own. The list's constructor offers each kind of content to AddRow, which drops the kinds that
 * the chest can't give in its arena, and then Size fits the panel to the rows that are left. The
 * window puts an icon, the list and the arena's name together; its contents start clear and are
 * faded by Appear and Desappear, and its constructor doesn't call Appear. The prefab in the
 * description must not be null, as both constructors read through it.
 */
#include "screens/rewards/chest_windows/crate_window.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "game_ui/fades.h"
#include "game_ui/widgets/scroll_bars.h"
#include "screens/rewards/chest_icon.h"
#include "screens/rewards/chest_windows/reward_item_block.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// A row's height, and the step from one row to the next, in screen heights.
constexpr float kRowHeight = 0.102f;
// Larger than the row's height by 0.01, which is the gap between rows.
constexpr float kRowStep = 0.112f;
/// More rows than this scroll.
constexpr int kFixedRows = 5;

float Pixels(float screenHeights) {
    return ScreenHeight(screenHeights).ToPixels().value_or(0);
}

}  // namespace

ChestRewardListBlock::ChestRewardListBlock(const ChestDescription& chestDescription)
    : Panel(ScreenHeight(0.02963f), Atlas::Get("main")["panel.common.back"], 32),
      chestDescription_(chestDescription) {
    Style("w:0.48sh;h:0.5sh;color:#000000;").SetName("ChestRewardsBlock");
    containsLabel_ = Add<Label>({"containsLabel", "w:100%;t:0.011sh;l:0.022sh;"}, ScreenHeight(0.05f));
    containsLabel_->SetTextByID("chest.window.contains");
    scrollableContaner_ = Add<ScrollingZoneVertical>({"container", "w:100%;c:0sh;t:0.08sh;z-index:2;"});

    // The order of these calls is the order of the rows on screen. Only the cards pass the chest's
    // category filter and a tier; the other kinds have neither.
    const ChestPrefab& prefab = *chestDescription_.prefab;
    const CardCategory filter = prefab.CategoryFilter;
    AddRow(prefab.cardsNormal, RewardType::Card, CardTier::common, filter);
    AddRow(prefab.cardsRare, RewardType::Card, CardTier::rare, filter);
    AddRow(prefab.cardsUnique, RewardType::Card, CardTier::epic, filter);
    AddRow(prefab.Gold, RewardType::Gold, CardTier::none, CardCategory::undef);
    AddRow(prefab.Silver, RewardType::Silver, CardTier::none, CardCategory::undef);
    AddRow(prefab.Car, RewardType::Car, CardTier::none, CardCategory::undef);
    AddRow(prefab.Keys, RewardType::Key, CardTier::none, CardCategory::undef);
    AddRow(prefab.Skin, RewardType::CarSkin, CardTier::none, CardCategory::undef);
    AddRow(prefab.Discs, RewardType::Disc, CardTier::none, CardCategory::undef);
    AddRow(prefab.Paints, RewardType::Paint, CardTier::none, CardCategory::undef);
    // Has to follow the last AddRow, since the heights and the need for a scroll bar depend on the
    // final count.
    Size();
}

// An amount that isn't set is never shown. One that is set needs either a probability that tests
// true or a range whose maximum isn't zero, both taken for the description's arena, so the same
// chest may list different rows in different arenas.
bool ChestRewardListBlock::NeedShowReward(const std::optional<ChestContentAmount>& amount) const {
    if (!amount) {
        return false;
    }
    return amount->GetProbability(chestDescription_.GetArena()) ||
           amount->GetRange(chestDescription_.GetArena()).max != 0;
}

void ChestRewardListBlock::AddRow(const std::optional<ChestContentAmount>& amount, RewardType type,
                                  CardTier tier, CardCategory filter) {
    if (!NeedShowReward(amount)) {
        return;
    }
    // Reading through amount is allowed here only because NeedShowReward has turned away an empty
    // one.
    const auto row = scrollableContaner_->Add<Home::RewardItemBlock>(
        {"", ""}, type, *amount, chestDescription_.GetArena(), tier, filter);
    // The position comes from the number of rows already kept, so a dropped kind leaves no gap:
    // the third row shown sits at 2 * 0.112, or 0.224. The row must therefore be added to
    // rewardItems_ after it is placed.
    row->Height(ScreenHeight(kRowHeight))
        .Top(ScreenHeight(kRowStep * static_cast<float>(rewardItems_.size())))
        .Center(ScreenHeight(0));
    rewardItems_.push_back(row);
}

// Up to five rows the panel grows with its content: three rows make it 0.431 high around a
// container of 0.341. Beyond that both heights are fixed and the rest is reached by scrolling:
// seven rows are 0.784 long in a view of 0.575. The height given in the constructor's style is
// replaced either way.
void ChestRewardListBlock::Size() {
    itemsCount_ = static_cast<int>(rewardItems_.size());
    const float rows = static_cast<float>(itemsCount_);
    if (itemsCount_ <= kFixedRows) {
        Height(ScreenHeight(rows * 0.107f + 0.11f));
        scrollableContaner_->Height(ScreenHeight(rows * 0.107f + 0.02f));
    } else {
        Height(ScreenHeight(0.675f));
        scrollableContaner_->Height(ScreenHeight(0.575f));
    }
    // The content's whole length, the part in view included.
    scrollableContaner_->SetScrollingZoneSize(Pixels(rows * kRowStep));
    if (itemsCount_ > kFixedRows) {
        scrollBar_ =
            Add<ScrollBarVertical>({"scrollBar", "m:0.018sh;r:-0.0135sh;z-index:20;"}, *scrollableContaner_);
        scrollBar_->Appear();
    }
}

void ChestRewardListBlock::Appear() {
    // The panel's black stays mostly see-through, so the text on it keeps a darker ground without
    // hiding the window behind.
    Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0.23f));
    FadeToOpaque(*containsLabel_);
    AppearAll(rewardItems_);
}

void ChestRewardListBlock::Desappear() {
    Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    FadeToClear(*containsLabel_);
    DesappearAll(rewardItems_);
}

CrateWindow::CrateWindow(const ChestDescription& chestDescription)
    : LargeTitledWindow("ChestWindow", "", 1.35f, 0.94f), chestDescription_(chestDescription) {
    SetTitle(chestDescription_.prefab->name());
    chestIcon_ = windowCanvas().Add<ChestIcon>({"", "m:0sh;c:-0.3sh;"}, chestDescription_.prefab, 2.0f);
    rewardList_ = windowCanvas().Add<ChestRewardListBlock>({"", "m:-0.025sh;r:0.1sh;"}, chestDescription_);
    arenaLabel_ = Make<Label>(ScreenHeight(0.054f), TextAlign::center, TextVAlign::middle);
    arenaLabel_->Style("w:100%;t:0.01sh;h:0.054sh;color:#48C6E0;opacity:0;").SetName("arenaLabel");
    arenaLabel_->SetText(Localization::GetString(fmt::format("arena.name.{}", chestDescription_.GetArena())));
    // The label is attached beside the title's back, under the same parent, and not to the
    // window's canvas like the icon and the list.
    titleBack().parentNode()->Append(*arenaLabel_);
}

void CrateWindow::Appear() {
    LargeTitledWindow::Appear();
    chestIcon_->Appear(kFadeSeconds);
    rewardList_->Appear();
    // The label starts at zero opacity from its style, so without this step the arena's name would
    // stay hidden.
    arenaLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
}

void CrateWindow::Desappear() {
    LargeTitledWindow::Desappear();
    chestIcon_->Desappear();
    rewardList_->Desappear();
    arenaLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
}

}  // namespace Tavro::UI
