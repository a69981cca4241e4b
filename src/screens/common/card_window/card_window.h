#pragma once

#include "core/process_wide.h"
#include "game_ui/windows/window.h"

namespace Tavro {
class Deck;
class PlayerOwnedCard;
}  // namespace Tavro

namespace Tavro::UI {

class CanvasChars;
class CardLeveling;
class LabelButton;
class UpgradeArrow;
class UpgradeButton;
class WindowHeader;

/// One of the player's cards in full, to be set into the deck or pulled off it, upgraded and configured. It
/// shows itself.
class CardWindow final : public OverlayWindow {
public:
    /// Opens one, unless another is open or the catalogue lacks the card; then it gives none.
    static Ref<CardWindow> TryOpen(PlayerOwnedCard& card);
    /// From `OpenCardWindow_Event` to `CloseCardWindow_Event`.
    static bool cardWindowOpened() { return static_cast<bool>(latest_); }

    /// A card that the catalogue lacks is reported, and the window removes itself at once.
    explicit CardWindow(PlayerOwnedCard& card);

    void Desappear() override;
    /// Once. Whatever the upgrade's timeline still had to do is dropped.
    void Close() override;

    WindowHeader& header() const { return *header_; }
    LabelButton& setCardButton() const { return *setCardButton_; }
    UpgradeButton& upgradeButton() const { return *upgradeButton_; }
    /// Null for a card without settings.
    LabelButton* settingsButton() const { return settingsButton_.get(); }
    CardLeveling& leveling() const { return *leveling_; }
    CanvasChars& chars() const { return *chars_; }
    /// Null until the card is first seen ready to upgrade.
    UpgradeArrow* arrow() const { return arrow_.get(); }
    bool upgradeAnimation() const { return upgradeAnimation_; }

    static inline ProcessWide<Signal<>> OpenCardWindow_Event = nullptr;
    /// A moment after the window has faded, so that what waited for it can be seen.
    static inline ProcessWide<Signal<>> CloseCardWindow_Event = nullptr;

private:
    void Created() override;
    void CreateButtons();
    void BindData();
    void UnbindData();
    void InvokeOpenEvent();
    void InvokeCloseEvent();
    /// The step is dropped if the window has closed by then.
    void After(float delay, std::string timerName, void (CardWindow::*step)());

    void ReadinessChanged(bool readyToUpgrade);
    void LevelChanged();
    void CountChanged();
    void ShowLevel();
    void ShowProgress();
    void SetUpgradeButtonState();
    void SweepBand();
    void SweepButton();

    void TryUpgradeCard();
    void UpgradeCardAnimation();
    void RefillProgress();
    void EndUpgradeAnimation();

    void TrySetCard();
    void PullOff();
    void TryOpenConfig();

    static inline Weak<CardWindow> latest_;

    Ref<PlayerOwnedCard> card_;
    /// The one that was active at the opening.
    Ref<Deck> deck_;
    Ref<WindowHeader> header_;
    Ref<CardLeveling> leveling_;
    Ref<CanvasChars> chars_;
    Ref<LabelButton> setCardButton_;
    Ref<LabelButton> settingsButton_;
    Ref<UpgradeButton> upgradeButton_;
    Ref<UpgradeArrow> arrow_;
    /// Meanwhile the animation, and not the model, drives the level band.
    bool upgradeAnimation_ = false;
};

}  // namespace Tavro::UI
