/*
 * Shows a card that was won, with its count, an optional description and a single button. As
 * constructed, the button just closes the window. SetTakeRewardAction gives the same button a new
 * text and a claiming action, after which a tap runs that action and a timer closes the window a
 * second later.
 */
#include "screens/common/cards/card_reward_window.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "framework/timer.h"
#include "game/rewards/reward.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "screens/common/cards/owned_detail_card.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

/// After the reward has been taken, so that the player sees the button turn.
constexpr float kCloseAfterTakeSeconds = 1;

}  // namespace

CardRewardWindow::CardRewardWindow(const RewardCard& rewardCard, std::string_view descText)
    : LargeTitledWindow(
          "CardRewardWindow",
          Localization::GetString(fmt::format("card.title.{}", static_cast<int>(rewardCard.CardID))), 0.7f,
          0.75f) {
    const Atlas& shop = Atlas::Get("shop");
    const Ref<Canvas> canvas =
        Add<Canvas>({"canvas", "c:0sh;t:0.1sh;z-index:2;"}, 0.665f, 0.492f, CanvasStyle::MonochromeCanvas);
    // The panel starts with zero alpha, and the fade group brings it in.
    fades.Add(canvas->Add<Panel>({"adsCanvas", "r:0sh;m:0sh;color:#fff0;w:100%;h:100%;z-index:2;"},
                                 ScreenHeight(0.00648f), shop["shop.window.dayoffer.canvas.2"], 7));
    fades.Add(canvas->Add<Panel>({"cardShadow", "w:0.27sh;h:0.34sh;top:0.075sh;c:0sh;z-index:4;color:#fff0;"},
                                 ScreenHeight(0.05f), shop["shop.dayoffer.card.shadow"], 24));
    detailCard_ = canvas->Add<OwnedDetailCard>({}, rewardCard.CardID);
    detailCard_->SetName("detailCard").Style("top:0.08sh;center:0sh;z-index:5;");
    detailCard_->CreateCardCount(rewardCard.Count);
    fades.Add(detailCard_);
    // An empty description creates no label at all.
    if (!descText.empty()) {
        Ref<Label> desc = Add<Label>({"descLabel", "w:100%;b:0.21sh;c:0sh;z-index:8;color:#fff0;"},
                                     ScreenHeight(0.03f), TextAlign::center, TextVAlign::top);
        desc->SetText(descText);
    }
    actionButton_ = Add<LabelButton>({"buttonBuy", "h:0.14sh;c:0sh;b:0.009sh;z-index:10;"},
                                     ButtonStyles::BlueButton(), 0.05f, "button.ok", true);
    // This is the default, which SetTakeRewardAction replaces; without that call a tap claims
    // nothing.
    actionButton_->SetAction({this, &CardRewardWindow::Close}, true);
}

// The action is moved into the button's lambda, so the caller need not keep it.
void CardRewardWindow::SetTakeRewardAction(Action buttonAction) {
    actionButton_->SetLabelText("button.getreward", true);
    actionButton_->SetAction({this,
                              [this, buttonAction = std::move(buttonAction)] {
                                  // The button is switched off before anything else, because the
                                  // window stays open for another second and a second tap in that
                                  // time must not take the reward again.
                                  actionButton_->SetActive(false, false);
                                  buttonAction();
                                  // The timer starts after the action has returned, so the second
                                  // is counted from then and not from the tap.
                                  Timer::Once(kCloseAfterTakeSeconds, {this, &CardRewardWindow::Close},
                                              "CardRewardWindow Close Timer");
                              }},
                             true);
}

}  // namespace Tavro::UI
