/*
 * Builds the cards and the reveal block for a wheel rim reward. DiscCard is the shared face: the
 * compact card adds a caption and, for a compensated rim, the owned mark, while the block puts the
 * full card beside its own title and tier line. The caption, the mark and the icon are optional
 * parts, so the methods that show or hide them test for each first.
 */
#include "screens/rewards/disc_rewards.h"

#include <fmt/core.h>

#include "catalogues/cars.h"
#include "framework/dev_tools.h"
#include "framework/localization.h"
#include "game_ui/color_utils.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {

DiscCard::DiscCard(int discID)
    : CardCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor), discID(discID) {
    if (!Cars::GetDisk(discID)) {
        DevTools::Report("Unknown disc", fmt::format("DiscCard: no disc {}", discID), ReportLevel::error);
        // Leaves discIcon_ null, which Appear and Desappear allow for.
        return;
    }
    discIcon_ = Add<DiscIcon>({"discIcon", "size:0.176sh;c:0sh;m:0sh;z-index:3;opacity:0;"}, discID,
                              PaintID::gloss_white);
}

void DiscCard::AddCaption() {
    // A second call keeps the caption that is already there instead of laying another over it.
    if (!caption_) {
        caption_ = CreateCaption(*this, Cars::DiscName(discID));
    }
}

void DiscCard::CreateHaveMark(bool show) {
    showHaveMark_ = show;
    mark_.emplace(*this, "size:1px;t:0.035sh;r:0.038sh;z-index:4;");
}

void DiscCard::ShowHaveMark() {
    if (mark_) {
        mark_->Pop();
    }
}

void DiscCard::Appear() {
    CardCanvas::Appear();
    // A mark made with false stays hidden here and comes in only through ShowHaveMark.
    if (showHaveMark_ && mark_) {
        mark_->FadeIn();
    }
    if (discIcon_) {
        discIcon_->Appear();
    }
    if (caption_) {
        TintInCaption(*caption_);
    }
}

void DiscCard::Desappear() {
    CardCanvas::Desappear();
    if (mark_) {
        mark_->FadeOut();
    }
    if (caption_) {
        TintOutCaption(*caption_);
    }
    if (discIcon_) {
        discIcon_->Desappear();
    }
}

DiscRewardCompact::DiscRewardCompact(const GetDisc& reward) : HoldingCard("c:0sh;m:0sh;", reward.DiscID) {
    face_->AddCaption();
    if (reward.compensation.amount > 0) {
        face_->CreateHaveMark(true);
    }
}

DiscRewardBlock::DiscRewardBlock(const GetDisc& reward) : RewardWithCompensation(reward.compensation) {
    // Null for a rim that the catalogue lacks; the tier line then gets an empty text and the
    // colour of a default pool.
    const DiscPrefab* disc = Cars::GetDisk(reward.DiscID);
    SetRewardCardTitle(Cars::DiscName(reward.DiscID));
    title_holder_->Top(ScreenHeight(0.095f));
    title_->SetFontSize(ScreenHeight(0.052f));
    discFull_ = Make<RewardDiscFull>(reward.DiscID);
    SetRewardCard(*discFull_);
    const DiscPool pool = disc ? disc->Pool : DiscPool{};
    CreateTierLine(
        {disc ? Localization::GetString(fmt::format("styling.section.disks.pool.{}", pool.Id)) : "",
         ColorUtils::GetDiscPoolColor(pool), "size:1px;t:0sh;l:0sh;", 0.062f, true});
}

void DiscRewardBlock::SweepCard() {
    discFull_->StartLightSweepAnimation();
}

}  // namespace Tavro::UI::Rewards
