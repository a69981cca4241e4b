/*
 * Runs a reward reveal from the flying source to the closing button. Two things must happen, in
 * either order, before it starts: the source has landed (GuiReady) and the rewards have come
 * (SetRewards); CheckReady joins them. Each tap then sends the current block away and shows the
 * next, and after the last one ShowAllRewards lays out a grid of cards and brings in the accept
 * button. Close looks for chests among the rewards, and for further results, through the chain of
 * RevealLink parents, so nested reveals replace one another and the last one pops the stack.
 */
#include "screens/rewards/reveal/get_reward_screen.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/animation_curve.h"
#include "framework/application.h"
#include "framework/localization.h"
#include "framework/net/command.h"
#include "framework/timer.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/rewards/chest_icon.h"
#include "screens/rewards/gradient_back.h"
#include "screens/rewards/reward_blocks.h"
#include "screens/rewards/reward_card.h"
#include "screens/rewards/reward_sounds.h"
#include "screens/rewards/reward_views.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/cover_sprite.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {
namespace {

// The jolt of a rare card: about a hundredth of the screen's height each way, settling at 0. Screen heights.
const AnimationCurve& ShakeCurve() {
    // Static, so the string is parsed once, on the first shake.
    static const AnimationCurve curve = Common::CurveDeserealize(
        "0:0:-0.1734507:-0.1734507;0.07043828:-0.01215638:0.003626213:0.003626213;"
        "0.1391965:0.01005479:0.001168385:0.001168385;0.2145859:-0.00694314:-0.00148214:-0.00148214;"
        "0.3094047:0.00755252:0.001817269:0.001817269;0.3888714:-0.005965519:0.006455001:0.006455001;"
        "0.4638594:0.0002398381:0.01214662:0.01214662;0.666266:9.206333E-05:0.0008207801:0.0008207801;"
        "0.7290316:0.008766229:-0.0351488:-0.0351488;0.7876095:-0.005718881:0.0109153:0.0109153;"
        "0.8418964:0.007621327:0.01639853:0.01639853;0.9015073:-0.004946809:0.002017928:0.002017928;"
        "0.9542516:0.006199285:0.01230408:0.01230408;0.9999657:1.958082E-05:-0.1351815:-0.1351815");
    return curve;
}

constexpr std::string_view kChestAppearSound = "sound/gui/openchest_chest_appear";
constexpr std::string_view kFinalPlaceCardSound = "sound/gui/openchest_final_place_card";

constexpr float kShakeDelay = 0.55f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kBlockLeaveSeconds = 0.5f;
/// Between two cards of the grid, and the slide of each into its place, in screen heights.
constexpr float kCardStep = 0.256f;
// PlaceCard adds this to a card's resting place, and the animation in ShowAllRewards takes it off
// again.
constexpr float kCardSlide = 0.1f;
constexpr float kCardDelay = 0.15f;
/// A grid of more cards than this takes two rows.
constexpr std::size_t kOneRowCards = 6;
/// How often a reveal that must leave asks the stack again while it is busy.
constexpr float kLeaveRetrySeconds = 0.1f;
/// The title's plate, and what it keeps beside the text: the indent before it and the slanted cap after it.
/// Screen heights.
constexpr float kTitleBackWidth = 0.65f;
constexpr float kTitleIndent = 0.08f;
constexpr float kTitleCap = 0.06f;

}  // namespace

GetRewardScreen::GetRewardScreen() : FadingScreen("GetRewardScreen") {
    SetTopBarMode(TopBarMode::hidden);
    transitionTime = kFadeSeconds;
    container().SetName("TakeRewardWindow");
    SetTransitionTimerNames("Purchases.Activation", "Purchases.Deactivation");
    CreateComponents();
    container().OnTap({this, &GetRewardScreen::Tapped});

    PlayRewardSound(kChestAppearSound);
    // The holder starts off screen at -1.5 screen heights; the end of its flight calls GuiReady,
    // without which no reward is ever shown.
    sourceHolder_->Animate(kFlyInSeconds, CurvePrefab::smoothStop, {this, &GetRewardScreen::GuiReady},
                           Anim::Center(kSourceRest));
}

void GetRewardScreen::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    solidBack_ = container().Add<TexturedRect>({"background_solid", "size:100%;c:0sh;m:0sh;color:#012941;"});
    solidBack_->Add<CoverSprite>({"backdrop", "size:100%;c:0sh;m:0sh;"}, main["reward.backdrop"]);
    // Shake moves this layer alone. The solid background and the titles hang on the container
    // itself, so they stay still while the cards jolt.
    shakableRect_ = container().Add<Rect>({"canvas.shakable", "size:100%;c:0sh;m:0sh;"});
    back_gradient_ = shakableRect_->Add<GradientBack>({"background_gradient", ""});
    waitingIcon_ =
        shakableRect_->Add<Helpers::WaitingIcon>({"waitingIcon", "center:0sh;middle:0sh;z-index:50;"}, 0.1f);
    waitingIcon_->Hide();

    titleGradientBack_ = container().Add<StretchHorizontal>({"titleGradientBack", "w:102%;c:0sh;z-index:5"},
                                                            ScreenHeight(0.0065f),
                                                            main["window.overlay.title.gradient.back"], 7);
    // The width here and the label's left offset below repeat kTitleBackWidth and kTitleIndent,
    // which FitTitleBack counts with; keep them equal.
    titleBack_ = titleGradientBack_->Add<StretchHorizontal>({"titleBack", "w:0.65sh;"}, ScreenHeight(0.0648f),
                                                            main["window.overlay.title.back"], 70);
    titleLabel_ = titleBack_->Add<Label>({"title label", "t:0.012sh;l:0.08sh;w:100%;"}, ScreenHeight(0.048f));
    titleLabel_->OnTextRebuild({this, &GetRewardScreen::FitTitleBack});

    button_accept_ = shakableRect_->Add<LabelButton>(
        {"button_accept", "w:0.445sh;h:0.154sh;c:0sh;b:0.075sh;opacity:0;z-index:10;"},
        ButtonStyles::BlueButton(), 0.039f, "button.getreward", true);
    // Hidden until ShowAccept, so the reveal can't be closed by this button before the cards are
    // laid out.
    button_accept_->Hide();
    button_accept_->SetAction({this, &GetRewardScreen::Close}, true);

    sourceHolder_ = shakableRect_->Add<Rect>({"rect_source", "w:0.5sh;h:100%;c:-1.5sh;m:0sh;z-index:5;"});
    allCardsTitle_ =
        container().Add<Label>({"label.allrewards", "w:100%;t:0.3sh;c:0sh;opacity:0;z-index:10;"},
                               ScreenHeight(0.048f), TextAlign::center);
}

void GetRewardScreen::SetSource(Element& source, GetRewardType type) {
    sourceHolder_->Append(source);
    sourceIcon_ = source;
    source.Animate(0.6f, Anim::Opacity(1));
    rewardCounter_ = sourceHolder_->Add<RewardCounter>({"rewardCounter", ""}, type);
    if (type == GetRewardType::openChest) {
        rewardCounter_->Style("c:0.14sh;m:0.08sh;");
        allCardsTitle_->SetTextByID("getreward.allTitle.rewards");
    }
}

void GetRewardScreen::GuiReady() {
    guiReady_ = true;
    // The spinner is needed only when the source lands before the rewards have come.
    if (!link_->rewards && waitingIcon_) {
        waitingIcon_->Show();
        waitingIcon_->Appear();
        waitingIcon_->StartWaitingAnimation();
    }
    CheckReady();
}

void GetRewardScreen::SetRewards(const std::vector<GetReward>& rewards) {
    link_->rewards = rewards;
    rewardCount_ = static_cast<int>(rewards.size());
    CheckReady();
}

void GetRewardScreen::CheckReady() {
    // Called from both GuiReady and SetRewards; the call that finds both conditions met goes on.
    // After a cancel, rewards that come late are kept in the link but not revealed.
    if (!guiReady_ || !link_->rewards || cancelled_) {
        return;
    }
    // Clearing the flag makes the start happen once: a second SetRewards would stop at the check
    // above.
    guiReady_ = false;
    Element::Release(waitingIcon_);
    waitingIcon_ = {};
    if (rewardCount_ == 0) {
        // Nothing to reveal: the player only confirms.
        Timer::Once(kFirstRewardDelay, {this, &GetRewardScreen::ShowAllRewards}, "show first reward timer");
        return;
    }
    if (rewardCounter_) {
        rewardCounter_->Appear(rewardCount_);
    }
    Timer::Once(kFirstRewardDelay, {this, &GetRewardScreen::ShowRewardBlock}, "show first reward timer");
}

void GetRewardScreen::ShowRewardBlock() {
    if (removed()) {
        return;
    }
    // Taps are refused while the block is being set up and accepted again by the zero-delay timer
    // below, so one tap can't run through two rewards.
    tapEnable_ = false;
    if (rewardCounter_) {
        // The number of rewards still to come after this one: with three rewards the first block
        // shows 2 and the last shows 0.
        rewardCounter_->ChangeCount(rewardCount_ - rewardIndex_ - 1);
    }
    const GetReward& reward = link_->rewards->at(static_cast<std::size_t>(rewardIndex_));
    rewardBlock_ = CreateUIBlock(reward);
    shakableRect_->Append(*rewardBlock_);
    rewardBlock_->ShowReward();
    if (reward.tier() == RewardTier::rare) {
        Shake();
    }
    ++rewardIndex_;
    Timer::Once(0, {this, [this] { tapEnable_ = true; }}, "ShowRewardCard timer");
}

void GetRewardScreen::Shake() {
    Timer::Once(kShakeDelay,
                {this,
                 [this] {
                     // The screen may have been left during the delay.
                     if (!removed()) {
                         shakableRect_->Animate(kShakeSeconds, Anim::MiddleCustom(ShakeCurve()));
                     }
                 }},
                "ShakeEffect timer");
}

void GetRewardScreen::Tapped() {
    if (!tapEnable_) {
        return;
    }
    // There is no block to send away if none has been shown yet. After this, the tap either shows
    // the next reward or, when rewardIndex_ has reached the count, moves on to the grid.
    if (rewardBlock_) {
        rewardBlock_->skiped = true;
        RemovePreviousBlock();
    }
    if (rewardIndex_ < rewardCount_) {
        ShowRewardBlock();
    } else {
        // Nothing turns taps on again after this, so the grid is built once.
        tapEnable_ = false;
        ShowAllRewards();
    }
}

void GetRewardScreen::RemovePreviousBlock() {
    // The member is emptied first, so that ShowRewardBlock can fill it with the next block while
    // this one is still sliding out. The callback holds a reference that keeps the old block alive
    // until it closes.
    const Ref<RewardBlock> block = std::exchange(rewardBlock_, {});
    block->Animate(kBlockLeaveSeconds, {block, [block] { block->Close(); }}, Anim::Center(-1));
    block->FadeOutChildrenRecursively(kBlockLeaveSeconds);
}

void GetRewardScreen::ShowAllRewards() {
    if (removed()) {
        return;
    }
    const std::size_t count = link_->rewards->size();
    // An empty reveal gets no heading and no cards, just the accept button half a second later.
    if (count > 0) {
        allCardsTitle_->Animate(0.52f, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    sourceHolder_->Animate(0.55f, CurvePrefab::smoothStop, Anim::Center(1.2f));
    if (auto* chest = dynamic_cast<ChestIcon*>(sourceIcon_.get())) {
        // The chest has its own way of leaving; the reference in the callback keeps it alive until
        // the timer fires.
        Timer::Once(0.15f, {this, [chest = Ref<ChestIcon>(*chest)] { chest->Desappear(); }},
                    "Desappear ChestIcon timer");
    } else {
        sourceHolder_->FadeOutChildrenRecursively(0.5f);
    }

    const bool twoRows = count > kOneRowCards;
    // The first row takes the odd card: 7 cards give rows of 4 and 3, while 6 stay in one row.
    const std::size_t firstRow = twoRows ? (count + 1) / 2 : count;
    if (twoRows) {
        back_gradient_->increaseHeightAnimation();
        // Two rows need more height, so the button moves down and the heading moves up.
        button_accept_->Bottom(ScreenHeight(0.055f));
        allCardsTitle_->Top(ScreenHeight(0.17f));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const bool inFirst = i < firstRow;
        const float row = !twoRows ? 0.02f : inFirst ? -0.13f : 0.145f;
        const std::size_t inRow = inFirst ? firstRow : count - firstRow;
        PlaceCard(i, row, static_cast<float>(inFirst ? i : i - firstRow), static_cast<float>(inRow));
    }
    for (std::size_t j = 0; j < gridCards_.size(); ++j) {
        const Ref<RewardCardCompact> card = gridCards_[j];
        // The cards enter one by one, 0.15 s apart, the first after 0.15 s. Each starts kCardSlide
        // to the right of its place and slides left into it.
        Timer::Once(static_cast<float>(j + 1) * kCardDelay,
                    {this,
                     [card] {
                         card->Appear();
                         card->Animate(0.25f, CurvePrefab::smoothStop,
                                       Anim::Center(card->center().value - kCardSlide));
                         PlayRewardSound(kFinalPlaceCardSound);
                     }},
                    fmt::format("show anim delay timer {}", j));
    }
    // Half a second after the last card starts: with 7 cards it starts at 1.05 s, its slide ends
    // at 1.3 s and the button comes at 1.55 s.
    Timer::Once(static_cast<float>(count) * kCardDelay + 0.5f, {this, &GetRewardScreen::ShowAccept},
                "openAnimationComplited timer");
}

void GetRewardScreen::PlaceCard(std::size_t index, float rowMiddle, float column, float columns) {
    const Ref<RewardCardCompact> card = CreateUICard(link_->rewards->at(index));
    // Centres the row around 0 and shifts it by the slide. In a row of 4, column 0 starts at 0.1 +
    // 0.256 * (0 - 1.5) = -0.284 and comes to rest at -0.384.
    card->Middle(ScreenHeight(rowMiddle))
        .Center(ScreenHeight(kCardSlide + kCardStep * (column - (columns - 1) / 2)));
    shakableRect_->Append(*card);
    gridCards_.push_back(card);
}

void GetRewardScreen::ShowAccept() {
    if (removed()) {
        return;
    }
    button_accept_->Show();
    button_accept_->Appear();
}

void GetRewardScreen::Cansel() {
    // Set at once, though the screen leaves after a delay, so that rewards or a landing in between
    // can't start the reveal.
    cancelled_ = true;
    Timer::Once(kFirstRewardDelay, {this, &GetRewardScreen::LeaveIfCurrent}, "show first reward timer");
}

// Ties the reveal to the command that should bring its rewards: if the command is undone, the
// reveal leaves.
void GetRewardScreen::CancelOnUndo(Command& command) {
    command.onUndo.Subscribe(this, &GetRewardScreen::Cansel);
}

// A failure may come while the reveal is still being pushed; it then waits for the push rather than spin for
// good. Once another screen is current, or the reveal has gone, there is nothing to do.
void GetRewardScreen::LeaveIfCurrent() {
    if (removed()) {
        return;
    }
    ScreenManager& screens = ScreenManager::instance();
    if (!ScreenManager::AllowChange()) {
        Timer::Once(kLeaveRetrySeconds, {this, &GetRewardScreen::LeaveIfCurrent}, "reveal leave retry timer");
        return;
    }
    screens.PopCurrentScreen(this);
}

void GetRewardScreen::SetTitle(std::string_view title) {
    // Kept in the link as well as on the label, because ShowChild hands it on to the screens that
    // follow.
    link_->title = title;
    titleLabel_->SetText(title);
}

// A long name, as a chest's with its arena in Russian, widens the plate rather than run past its end.
void GetRewardScreen::FitTitleBack() {
    // The label's size is in pixels, the widths below in screen heights. A text of 0.4 needs 0.08
    // + 0.4 + 0.06 = 0.54 and keeps the plate at 0.65; a text of 0.6 widens it to 0.74.
    const float text = titleLabel_->calculatedSize().x / GUI::screenHeight();
    const float width = std::max(kTitleBackWidth, kTitleIndent + text + kTitleCap);
    if (std::abs(width - titleBackWidth_) > 0.001f) {
        // Recorded now but applied after the update, since this runs while the text is being
        // rebuilt; another rebuild that gives the same width then asks for nothing.
        titleBackWidth_ = width;
        Application::ExecuteAfterUpdate({this, [this, width] { titleBack_->Width(ScreenHeight(width)); }});
    }
}

void GetRewardScreen::SetChildScreen(const Ref<GetRewardScreen>& child) {
    childScreen_ = child;
    ShowChild(*link_, child);
}

void GetRewardScreen::ShowChild(RevealLink& parent, const Ref<GetRewardScreen>& child) {
    // The child holds its parent's link, not the parent's screen, so the chain survives when the
    // screen is replaced.
    child->link_->parent = parent;
    ScreenManager::instance().ReplaceScreen(child);
    child->SetTitle(parent.title);
}

void GetRewardScreen::Close() {
    // A tap while the stack is changing is dropped; the player can tap again.
    if (!ScreenManager::AllowChange()) {
        return;
    }
    // Walks from this reveal up through its ancestors. At each level the unopened chests among the
    // rewards come first, then the next result of the list, then the parent, so everything inside
    // one chest is shown before its sibling.
    Ref<RevealLink> link = link_;
    bool own = true;
    while (true) {
        int chests = 0;
        // value_or returns a copy, which lives as long as the loop, so the chest stays valid while
        // its child is built.
        for (const GetReward& reward : link->rewards.value_or(std::vector<GetReward>{})) {
            const auto* chest = std::get_if<GetChest>(&reward.kind);
            // innerRewardIndex is the ordinal, counted from 1 among the chests alone, of the next
            // one to open. At 2, with rewards of silver, chest, chest, the first chest counts 1
            // and is passed over, the second counts 2 and is opened, and the index becomes 3.
            if (!chest || ++chests != link->innerRewardIndex) {
                continue;
            }
            ++link->innerRewardIndex;
            const Ref<GetRewardScreen> child = MakeChestReveal(chest->chest, chest->openResult);
            own ? SetChildScreen(child) : ShowChild(*link, child);
            return;
        }
        // This screen's own follow-up goes through the virtual method; ancestors are known here by
        // their links alone, so theirs is taken from nextResult below.
        if (own ? PrepireToClose() : false) {
            return;
        }
        if (!own && link->nextResult) {
            if (const Ref<GetRewardScreen> next = link->nextResult()) {
                // The follower is attached to the ancestor's link rather than to this screen's, so
                // it becomes a sibling and the chain doesn't grow with the list.
                ShowChild(*link, next);
                return;
            }
        }
        if (!link->parent) {
            break;
        }
        link = link->parent;
        own = false;
    }
    // Reached when no level has anything left to show.
    ScreenManager::instance().PopCurrentScreen(this);
}

// Just the gradient enters with the screen; the source, counter, cards and button come in at their
// own steps.
void GetRewardScreen::Appear() {
    back_gradient_->Appear();
}

void GetRewardScreen::Desappear() {
    container().FadeOutChildrenRecursively(kFadeSeconds);
}

}  // namespace Tavro::UI::Rewards
