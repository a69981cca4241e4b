#pragma once

#include <vector>

#include "game/meta/car_collection.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/effects/ui_particles.h"
#include "game_ui/stack/screen.h"

namespace Tavro::UI {

namespace Rewards {
class GradientBack;
}

class CardsBlock;
class CommertialVideoButton;
class IconedLabel;

/// The collection's price in keys on its open button.
class OpenButton final : public LabelButton {
public:
    explicit OpenButton(int price);

    void Appear() override;
    void Desappear() override;

    const int price;

private:
    Ref<IconedLabel> keyPriceLabel_;
};

/// The smoke that drifts behind a collection's cards.
class Smoke final : public FadingParticles {
public:
    Smoke();

    /// Long-lived, large and slow: as it is built, and again once the spin has ended.
    void SetSlowMode();
    void Desappear() { HideParticles(); }
};

/// Where the player opens a collection of cars for keys, or for a video when it costs none, and watches the
/// cards spin until the won car is left face up. A refused opening leaves the screen without buttons, to be
/// left with the back button.
class OpenCarCollection final : public FadingScreen {
public:
    explicit OpenCarCollection(GarageCollection& collection);

    bool StopRendering() const override { return true; }
    void Appear() override;
    void Desappear() override;

    CardsBlock& cardsBlock() const { return *cardsBlock_; }
    /// Each null unless the screen has it.
    OpenButton* openButton() const { return openButton_.get(); }
    CommertialVideoButton* openForAds() const { return openForAds_.get(); }
    LabelButton* getrewardButton() const { return getrewardButton_.get(); }
    Label* blockedLabel() const { return blockedLabel_.get(); }
    Smoke& smoke() const { return *backSmoke_; }

private:
    void CreateButtons();
    void StartOpen();
    void TryOpenByAds();
    void Opened(const CarCollectionItem* item);
    void ShowGetRewardButton();
    void Close();

    Ref<GarageCollection> garageCollection_;
    const int keyPrice_;
    const std::vector<CarCollectionItem> carsList_;
    Ref<TexturedRect> solidBack_;
    Ref<Rect> shakableRect_;
    Ref<Rewards::GradientBack> backGradient_;
    Ref<IconedLabel> infoLabel_;
    Ref<Label> blockedLabel_;
    Ref<LabelButton> getrewardButton_;
    Ref<OpenButton> openButton_;
    Ref<CommertialVideoButton> openForAds_;
    Ref<CardsBlock> cardsBlock_;
    Ref<Smoke> backSmoke_;
};

}  // namespace Tavro::UI
