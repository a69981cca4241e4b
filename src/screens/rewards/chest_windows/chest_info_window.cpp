/*
 * Shows what chests may hold, one block per chest, in a zone that scrolls sideways. The window's
 * constructor lays the blocks out from left to right, adds a scroll bar only when there are
 * several, and calls Appear as its last step, so the caller need not. Each block passes its own
 * Appear and Desappear on to its name, icon and reward list. Scrolling the zone calls Scrolled,
 * which moves the thumb along the track.
 */
#include "screens/rewards/chest_windows/chest_info_window.h"

#include "framework/localization.h"
#include "game_ui/fades.h"
#include "screens/rewards/chest_icon.h"
#include "screens/rewards/chest_windows/crate_window.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// In screen heights: a block and the gap after it, and the zone's width.
constexpr float kBlockStep = 1.01f;
// The zone's width sets both the visible part and, in CreateScrollBar, the thumb's share of the
// track.
constexpr float kZoneWidth = 1.34f;
// Equals the content width of a single chest, 1 * 1.01 + 0.04, so there is nothing to scroll.
constexpr float kSingleZoneWidth = 1.05f;
constexpr float kTrackWidth = 1.3f;
/// A list of more rows than this sits a little lower.
constexpr int kShortList = 4;

// The scrolling zone takes its content size in pixels, while the layout here counts in screen
// heights.
float Pixels(float screenHeights) {
    return ScreenHeight(screenHeights).ToPixels().value_or(0);
}

}  // namespace

ChestInfoBlock::ChestInfoBlock(const ChestDescription& chestDescription)
    : Panel(ScreenHeight(0.02963f), Atlas::Get("main")["button.common.back"], 32),
      chestDescription_(chestDescription) {
    Style("w:1sh;h:0.8sh;color:#000000;").SetName("ChestInfoBlock");
    chestNameLabel_ = Add<Label>({"chestNameLabel", "w:100%;t:0.02sh;c:-0.26sh;color:#fff0;"},
                                 ScreenHeight(0.05f), TextAlign::center);
    chestNameLabel_->SetText(chestDescription_.prefab->name());
    chestIcon_ = Add<ChestIcon>({"", "m:0sh;c:-0.26sh;"}, chestDescription_.prefab, 1.7f);
    rewardList_ = Add<ChestRewardListBlock>({"", "m:0sh;r:0.025sh;"}, chestDescription_);
    // The count is ready at this point because the list adds and counts its rows in its own
    // constructor.
    if (rewardList_->itemsCount() > kShortList) {
        rewardList_->Middle(ScreenHeight(0.015f));
    }
}

void ChestInfoBlock::Appear() {
    // The black panel stops at a tenth of full opacity, leaving a faint shade behind the contents.
    Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0.1f));
    FadeToOpaque(*chestNameLabel_);
    chestIcon_->Appear(kFadeSeconds);
    rewardList_->Appear();
}

void ChestInfoBlock::Desappear() {
    Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    FadeToClear(*chestNameLabel_);
    chestIcon_->Desappear();
    rewardList_->Desappear();
}

ChestInfoWindow::ChestInfoWindow(std::vector<ChestDescription> chestDescription)
    : LargeTitledWindow("ChestInfoWindow", "", 1.35f, 0.94f), chestDescription_(std::move(chestDescription)) {
    SetTitle(Localization::GetString("chest.infowindow.title"));
    scrollingZone_ = windowCanvas().Add<ScrollingZoneHorizontal>(
        {"scrollingZone", "t:0.1sh;c:0sh;height:0.8sh;z-index:10;"});
    scrollingZone_->Width(ScreenHeight(kZoneWidth));
    // The extra 0.04 leaves a margin around the row of blocks. Two chests give 2.06: the blocks
    // start at 0.02 and 1.03, and the second, one screen height wide, ends at 2.03.
    const float contentWidth = static_cast<float>(chestDescription_.size()) * kBlockStep + 0.04f;
    scrollingZone_->SetScrollingZoneSize(Pixels(contentWidth));
    for (std::size_t i = 0; i < chestDescription_.size(); ++i) {
        const auto block = scrollingZone_->Add<ChestInfoBlock>({"", ""}, chestDescription_[i]);
        block->Left(ScreenHeight(static_cast<float>(i) * kBlockStep + 0.02f));
        chestBlockList_.push_back(block);
    }
    if (chestDescription_.size() == 1) {
        scrollingZone_->Width(ScreenHeight(kSingleZoneWidth));
    } else {
        CreateScrollBar(contentWidth);
    }
    // Must stay last: it animates the blocks and, if there is one, the scroll bar, so they have to
    // exist.
    Appear();
}

void ChestInfoWindow::CreateScrollBar(float contentWidth) {
    const AtlasSprite& sprite = Atlas::Get("main")["window.scrollbar.h"];
    trackWidth_ = kTrackWidth;
    // The thumb takes the same share of the track as the zone shows of the content. Two chests
    // give 1.34 * 1.3 / 2.06, or about 0.85 of the 1.3 track.
    thumbWidth_ = kZoneWidth * kTrackWidth / contentWidth;
    scrollbarBack_ = windowCanvas().Add<StretchHorizontal>(
        {"scrollbar back", "h:0.008sh;b:0.015sh;c:0sh;z-index:5;color:#5550;"}, ScreenHeight(0.0027777778f),
        sprite, 4);
    scrollbarBack_->Width(ScreenHeight(trackWidth_));
    scrollbar_ = scrollbarBack_->Add<StretchHorizontal>({"scrollbar", "m:0sh;h:0.008sh;color:#fff0;"},
                                                        ScreenHeight(0.0027777778f), sprite, 4);
    scrollbar_->Width(ScreenHeight(thumbWidth_)).Left(ScreenHeight(0));
    scrollingZone_->OnScrolling({this, [this](Element&, Event&) { Scrolled(); }});
}

void ChestInfoWindow::Scrolled() {
    // The thumb's left edge can travel only the track less the thumb's own width. With two chests
    // that is about 0.45, so a scroll of 0.5 puts it near 0.23.
    scrollbar_->Left(ScreenHeight(scrollingZone_->scrollPercent() * (trackWidth_ - thumbWidth_)));
}

void ChestInfoWindow::Appear() {
    LargeTitledWindow::Appear();
    AppearAll(chestBlockList_);
    // Both parts of the bar are created together, so one test covers the two; they are null for a
    // single chest.
    if (scrollbarBack_) {
        scrollbarBack_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
        scrollbar_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
}

void ChestInfoWindow::Desappear() {
    LargeTitledWindow::Desappear();
    DesappearAll(chestBlockList_);
    if (scrollbarBack_) {
        scrollbarBack_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
        scrollbar_->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
}

}  // namespace Tavro::UI
