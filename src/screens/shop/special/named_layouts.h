#pragma once

#include <vector>

#include "game/meta/chest_prefab.h"
#include "screens/shop/special/offer_layout.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class AsyncronedCarRenderer;
}

namespace Tavro::UI {
class ButtonController_leg;
}

namespace Tavro::UI::Shop::Special {

/// The car offer: the car's name on a plate over its photograph, the tuning slots it has, and a word on it.
/// It has no buy button: the server sells it out.
class LayoutGT86 final : public OfferLayout {
public:
    explicit LayoutGT86(SpecialOffer& offer);

    void Appear() override;
    void Desappear() override;
    void Remove() override;
    void InfoButtonAction() override {}
    /// A badge with the discount, in whole percent, that comes and goes with the layout.
    void CreateSale(int percent);

    const std::vector<Ref<TexturedRect>>& cardSlots() const { return cardSlots_; }
    bool bought() const { return bought_; }
    /// Empty until `CreateSale`.
    StretchHorizontal* saleBack() const { return saleBack_.get(); }
    Label* saleLabel() const { return saleLabel_.get(); }
    /// The car as the garage photographs it, clear until the picture is there.
    TexturedRect& carPhoto() const { return *carPhoto_; }

private:
    void Created() override;
    void ComplitedBinding(const bool& complited);
    void TakedAppear();
    void ShowPhoto(const Ref<Engine::Texture>& texture);

    Ref<ProductBinding> productBinding_;
    Ref<TexturedRect> carPhoto_;
    Ref<AsyncronedCarRenderer> photographer_;
    std::vector<Ref<TexturedRect>> cardSlots_;
    FadeGroup fades_;
    Ref<StretchHorizontal> saleBack_;
    Ref<Label> saleLabel_;
    bool bought_ = false;
};

/// The holiday chest, with silver and gold, and what is left of it. A tap on the chest tells what it holds.
class LayoutHalloween final : public OfferLayout {
public:
    explicit LayoutHalloween(SpecialOffer& offer);

    void Update() override;
    void Appear() override;
    void Desappear() override;
    void InfoButtonAction() override;

    bool bought() const { return bought_; }

private:
    void Created() override;
    void BoughtCountBinding(const int& boughtCount);
    void ComplitedBinding(const bool& complited);
    void TakedAppear();

    Ref<ProductBinding> productBinding_;
    ChestDescription chest_;
    Ref<ButtonController_leg> buttonController_;
    FadeGroup fades_;
    Ref<Label> abailableLabel_;
    Ref<Label> boughtLabel_;
    Ref<StretchHorizontal> saleBack_;
    bool bought_ = false;
};

}  // namespace Tavro::UI::Shop::Special
