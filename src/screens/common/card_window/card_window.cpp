/*
 * Runs the window of one card: it builds the header, level band, figures and buttons, then binds
 * to the card's level, count and readiness and to the player's silver. Model changes normally go
 * straight to the display. During an upgrade a flag holds back the level, progress and figures,
 * timed steps reveal the new values, and the last step reads the model again. Delayed steps are
 * dropped once the window is closed. Setting, pulling off and configuring a card each end by
 * closing the window, which unbinds the observers and raises the close event after a delay.
 */
#include "screens/common/card_window/card_window.h"

#include <fmt/core.h>

#include "commands/card_commands.h"
#include "framework/dev_tools.h"
#include "framework/timer.h"
#include "game/player/cars_collection.h"
#include "game/player/consumables.h"
#include "game/player/deck.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/navigator.h"
#include "game_ui/stack/screen.h"
#include "race/cards/live_deck.h"
#include "rules/cards/card_prefab.h"
#include "rules/cars/car_prefab.h"
#include "screens/common/card_window/canvas_chars.h"
#include "screens/common/card_window/card_leveling.h"
#include "screens/common/card_window/slot_windows.h"
#include "screens/common/card_window/upgrade_button.h"
#include "screens/common/card_window/window_header.h"
#include "screens/common/cards/card_sounds.h"
#include "screens/common/shortfall_windows.h"

namespace Tavro::UI {
namespace {

constexpr float kButtonTextSize = 0.03f;
/// Where the set and upgrade buttons stand when the settings button is between them.
constexpr float kSideButtonsApart = 0.35f;
/// The close event waits until the window has faded, so that what it held back is seen to change.
constexpr float kCloseEventSeconds = 0.3f;

// The upgrade's timeline, from the tap.
constexpr float kShowLevelSeconds = 1.0f;
// The bar stays empty until now, 0.8 seconds after the new level appears.
constexpr float kRefillSeconds = 1.8f;
// Until this moment the upgrade button stays inactive, so a second upgrade can't start over the
// first.
constexpr float kUpgradeEndSeconds = 2.8f;

constexpr float kBandSweepSeconds = 0.2f;
constexpr float kButtonSweepSeconds = 0.79f;
constexpr float kButtonSweepAfterUpgradeSeconds = 0.59f;

}  // namespace

// A window that is closed but still fading doesn't block a new one, which is why InvokeCloseEvent
// has to check whose flag it clears.
Ref<CardWindow> CardWindow::TryOpen(PlayerOwnedCard& card) {
    // Only a card of the catalogue has anything to show.
    if (!card.prefab || (latest_ && !latest_->closed())) {
        return {};
    }
    return Make<CardWindow>(card);
}

CardWindow::CardWindow(PlayerOwnedCard& card)
    : OverlayWindow(1.1f, 0.817f, CanvasStyle::GradientCanvas, BorderStyle::boldBorder,
                    ShaderMode::black075Shadow),
      card_(card) {}

// The parts must exist before BindData, since the observers write to them. The open event comes
// last, so its listeners find the window complete.
void CardWindow::Created() {
    // The constructor is public, so this can't rely on the check in TryOpen. The header and the
    // level band both dereference the prefab. Returning here also leaves the observers unbound and
    // the open event unraised.
    if (!card_->prefab) {
        // The server listed a card that this build does not know: nothing to show, so no window.
        DevTools::Report("Unknown card", fmt::format("CardWindow: no card {}", static_cast<int>(card_->id)),
                         ReportLevel::error);
        Remove();
        return;
    }
    header_ = Add<WindowHeader>({}, *card_->prefab);
    header_->buttonClose().SetAction({this, &CardWindow::Close}, true);
    leveling_ = Add<CardLeveling>({}, *card_);
    chars_ = Add<CanvasChars>({}, *card_);
    CreateButtons();
    BindData();
    Appear();
    InvokeOpenEvent();
}

void CardWindow::CreateButtons() {
    deck_ = Player().Cards->deckManager.activeDeck.value();
    // Chooses the button's text and action once. Either action closes the window when it goes
    // through, so the button isn't switched afterwards.
    const bool inDeck = deck_->Contains(card_->prefab);
    setCardButton_ = Add<LabelButton>(
        {"SetCardButton", "w:0.345sh;h:0.125sh;b:-0.005sh;c:0.23sh;z-index:11;"}, ButtonStyles::BlueButton(),
        kButtonTextSize, inDeck ? "button.pulloff" : "button.setup", true);
    setCardButton_->SetAction({this, inDeck ? &CardWindow::PullOff : &CardWindow::TrySetCard}, true);

    upgradeButton_ = Add<UpgradeButton>({"UpgradeButton", "b:-0.005sh;c:-0.23sh;z-index:11;"});
    upgradeButton_->SetPrice(card_->upgradeCost().silverCount);
    upgradeButton_->SetAction({this, &CardWindow::TryUpgradeCard});

    if (!card_->prefab->configuratable()) {
        return;
    }
    settingsButton_ = Add<LabelButton>({"settingsButton", "w:0.345sh;h:0.125sh;b:-0.005sh;c:0sh;z-index:11;"},
                                       ButtonStyles::BlueButton(), kButtonTextSize, "button.settings", true);
    // A card that the player has not got yet has nothing to set.
    if (card_->level.value() <= 0) {
        settingsButton_->SetActive(false, false);
    } else {
        settingsButton_->SetAction({this, &CardWindow::TryOpenConfig}, true);
    }
    // Moves the outer buttons from 0.23 to 0.35 off centre. With buttons 0.345 wide, that leaves a
    // gap of 0.005 between the set and settings buttons.
    setCardButton_->Center(ScreenHeight(kSideButtonsApart));
    upgradeButton_->Center(ScreenHeight(-kSideButtonsApart));
}

// Each observer bound here needs its counterpart in UnbindData. Silver belongs to the player and
// not to the card, and it matters because it decides whether the price can be paid.
void CardWindow::BindData() {
    card_->readyToUpgrade.BindObserver(this, &CardWindow::ReadinessChanged);
    card_->level.BindObserver(this, [this](int) { LevelChanged(); });
    card_->cardsCount.BindObserver(this, [this](int) { CountChanged(); });
    Player().Consumables->Silver.BindObserver(this, [this](int) { SetUpgradeButtonState(); });
}

void CardWindow::UnbindData() {
    card_->readyToUpgrade.RemoveObserver(this);
    card_->level.RemoveObserver(this);
    card_->cardsCount.RemoveObserver(this);
    Player().Consumables->Silver.RemoveObserver(this);
}

void CardWindow::InvokeOpenEvent() {
    // Set before the event is raised, so that listeners asking cardWindowOpened get true.
    latest_ = this;
    OpenCardWindow_Event.Raise();
    if (card_->isNew()) {
        Send<LookupCard>(*card_);
    }
}

void CardWindow::InvokeCloseEvent() {
    // A window opened meanwhile keeps the flag.
    if (latest_ == this) {
        latest_ = nullptr;
    }
    CloseCardWindow_Event.Raise();
}

void CardWindow::Desappear() {
    OverlayWindow::Desappear();
    if (arrow_) {
        arrow_->Desappear();
    }
}

void CardWindow::Close() {
    // Keeps a second call from scheduling another close event.
    if (closed()) {
        return;
    }
    // From here on, changes in the model no longer reach a window that is fading out.
    UnbindData();
    OverlayWindow::Close();
    // Uses the timer directly: After would drop this step, because the window is already closed.
    Timer::Once(kCloseEventSeconds, {this, &CardWindow::InvokeCloseEvent},
                "CardWindow InvokeCloseEvent TIMER");
}

void CardWindow::After(float delay, std::string timerName, void (CardWindow::*step)()) {
    Timer::Once(delay,
                {this,
                 [this, step] {
                     // Checked when the timer fires and not when it is set, so closing midway
                     // cancels whatever steps remain.
                     if (!closed()) {
                         (this->*step)();
                     }
                 }},
                std::move(timerName));
}

// What the model says.

void CardWindow::ReadinessChanged(bool readyToUpgrade) {
    SetUpgradeButtonState();
    if (!readyToUpgrade) {
        return;
    }
    // The arrow is made once and kept. If the card becomes ready again during an upgrade,
    // EndUpgradeAnimation restarts its jump.
    if (!arrow_) {
        arrow_ = windowCanvas().Add<UpgradeArrow>({});
        arrow_->StartJumpAnimtion();
    }
    After(kBandSweepSeconds, "PlayLightSweep TIMER", &CardWindow::SweepBand);
    After(kButtonSweepSeconds, "upgradeButtonlightSweep StartAnimation TIMER", &CardWindow::SweepButton);
}

void CardWindow::LevelChanged() {
    // While the upgrade plays, its own steps show the level, bar and figures. Writing them here
    // would give the result away before the count has run.
    if (!upgradeAnimation_) {
        ShowLevel();
        // The level sets the cost of the next upgrade, so the bar's maximum changes along with it.
        ShowProgress();
        // A level that the server took back takes its figures with it.
        chars_->UpdateDescription();
    }
    SetUpgradeButtonState();
}

void CardWindow::CountChanged() {
    if (!upgradeAnimation_) {
        ShowProgress();
    }
}

void CardWindow::ShowLevel() {
    leveling_->SetLavel(card_->level.value());
}

void CardWindow::ShowProgress() {
    leveling_->SetProgress(card_->cardsCount.value(), card_->upgradeCost().cardCount);
}

// The button is active when the card is ready and no upgrade is playing, even if silver is short.
// The tap must still get through then, because TryUpgradeCard answers it with the window about
// missing silver.
void CardWindow::SetUpgradeButtonState() {
    if (!upgradeButton_) {
        return;
    }
    const int price = card_->upgradeCost().silverCount;
    upgradeButton_->SetPrice(price);
    if (!card_->readyToUpgrade.value() || upgradeAnimation_) {
        upgradeButton_->SetActive(false, false);
        return;
    }
    upgradeButton_->SetActive(true, false);
    upgradeButton_->SetAvalibleButton(Player().Consumables->Silver.value() >= price);
}

void CardWindow::SweepBand() {
    leveling_->PlayLightSweep();
}

void CardWindow::SweepButton() {
    upgradeButton_->StartLightSweepAnimation();
}

// The upgrade.

void CardWindow::TryUpgradeCard() {
    const UpgradeCost cost = card_->upgradeCost();
    // Silver equal to the price is enough: with a price of 100, 100 goes on and 99 opens the
    // shortfall window.
    if (Player().Consumables->Silver.value() < cost.silverCount) {
        Make<Windows::NotEnoughtSilverWindow>(Action{this, &CardWindow::Close});
        return;
    }
    if (card_->cardsCount.value() >= cost.cardCount) {
        // First, so that the level which the command raises at once is held back.
        UpgradeCardAnimation();
        card_->TryUpgrade();
        // The card's tile shows the new count at once; so does the bar's number, while the bar refills later.
        leveling_->DrainShowing(card_->cardsCount.value(), card_->upgradeCost().cardCount);
    }
}

// Must run before the level changes, because LevelUpAnimation takes its starting figures from the
// present level. Those figures count for 0.7 seconds, so they are done before the band shows the
// new level at 1.0.
void CardWindow::UpgradeCardAnimation() {
    PlayCardSound(CardSound::upgrade);
    upgradeAnimation_ = true;
    if (arrow_) {
        arrow_->StartFlyAnimation();
    }
    upgradeButton_->SetActive(false, true);
    chars_->LevelUpAnimation();
    After(kShowLevelSeconds, "UpgradeCardAnimation SetLavel TIMER", &CardWindow::ShowLevel);
    After(kRefillSeconds, "UpgradeCardAnimation TIMER", &CardWindow::RefillProgress);
    After(kUpgradeEndSeconds, "UpgradeCardAnimation TIMER 2", &CardWindow::EndUpgradeAnimation);
}

void CardWindow::RefillProgress() {
    PlayCardSound(CardSound::upgradeProgress);
    // Reads the card now and not at the tap, so copies gained in between are included. With 2
    // copies of 20, the bar fills to a tenth.
    ShowProgress();
}

void CardWindow::EndUpgradeAnimation() {
    // Cleared first, since SetUpgradeButtonState below would otherwise keep the button inactive.
    upgradeAnimation_ = false;
    // The card may hold enough copies for yet another level. The arrow and the sweeps are started
    // again here, as readiness that didn't change brings no new call to ReadinessChanged.
    if (card_->readyToUpgrade.value()) {
        if (arrow_) {
            arrow_->StartJumpAnimtion();
        }
        SweepBand();
        After(kButtonSweepAfterUpgradeSeconds, "upgradeButtonlightSweep StartAnimation TIMER 2",
              &CardWindow::SweepButton);
    }
    // The model may have moved meanwhile, even back, if the server refused.
    ShowLevel();
    ShowProgress();
    chars_->UpdateDescription();
    SetUpgradeButtonState();
}

// The deck and the settings.

void CardWindow::TrySetCard() {
    const CardPrefab& card = *card_->prefab;
    const Deck& deck = Player().Cards->activeDeck();
    const int equipmentSlots = Player().Cars->activeCar.value()->carPrefab.slotsCount;
    const DeckSlot target = deck.GetTargetSlot(card);
    // With no fitting slot the window stays open. Every other outcome, including the two that open
    // an explanation, goes on to Close.
    if (target == DeckSlot::error || !Deck::CheckCard(target, &card)) {
        return;
    }
    if (const std::optional<CompatibilityConflict> conflict = CheckCompatibility(card, deck)) {
        // The slot arrives later, through the callback, so it is checked against the card again
        // before it is used.
        Tuning::ExplainConflict(*conflict, card, {this, [prefab = &card](DeckSlot slot) {
                                                      if (Deck::CheckCard(slot, prefab)) {
                                                          Tuning::SetCardAction(slot, *prefab);
                                                      }
                                                  }});
    } else if (static_cast<int>(target) > static_cast<int>(DeckSlot::equipment_1) - 1 + equipmentSlots) {
        Make<Tuning::UnavailableSlotWindow>(true, card);
    } else {
        Tuning::SetCardAction(target, card);
    }
    Close();
}

void CardWindow::PullOff() {
    const DeckSlot slot = deck_->GetReleaseSlot(*card_->prefab);
    if (slot == DeckSlot::error) {
        return;
    }
    PlayCardSound(CardSound::remove);
    // A null card empties the slot.
    Send<PlaceCardToDeck>(slot, nullptr);
    Close();
}

void CardWindow::TryOpenConfig() {
    const CardConfig* config = Player().Cards->configs.Get(card_->id);
    if (!config) {
        return;
    }
    // The screen is created before this window closes, so if there is none the player keeps the
    // window.
    const Ref<Screen> screen = Navigator::CreateConfigScreen(*config);
    if (!screen) {
        return;
    }
    // The card, not this window, hears the screen go: the window is gone by then.
    screen->onActivationChanged.Subscribe(card_, [card = card_.get(), screen = screen.get()](bool active) {
        if (!active) {
            screen->onActivationChanged.Unsubscribe(card);
            TryOpen(*card);
        }
    });
    // Needed for the return as well: TryOpen gives nothing while an earlier window is still open.
    Close();
}

}  // namespace Tavro::UI
