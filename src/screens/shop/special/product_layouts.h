#pragma once

#include "commands/meta/store.h"
#include "screens/shop/special/offer_layout.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class ButtonController_leg;
}

namespace Tavro::UI::Shop::Special {

class CoinsCard;

/// A layout that sells the offer's first product with a tap anywhere below its title. It follows the
/// binding's count, and once the product is sold out shows the stamp and takes no more taps.
class ProductLayout : public OfferLayout {
public:
    void Update() override;
    void Appear() override;
    void Desappear() override;

    const ProductBinding& productBinding() const { return *productBinding_; }
    bool bought() const { return bought_; }
    Label& boughtLabel() const { return *boughtLabel_; }

protected:
    ProductLayout(SpecialOffer& offer, float boughtStampSize);

    /// The product's description, or null.
    const StoreProduct* product() const { return product_; }
    /// Called by the sold-out appearance, for what the layout moves besides the stamp.
    virtual void TakedAppear() {}
    /// Of the availability label, when the layout has one.
    void SetAbailableLabel(Ref<Label> label);

private:
    void Created() override;
    void BoughtCountBinding(const int& boughtCount);
    void ComplitedBinding(const bool& complited);
    void ShowTaked();
    void SetAnimation(float progress);
    void Buy();

    Ref<ProductBinding> productBinding_;
    const StoreProduct* product_;
    Ref<ButtonController_leg> buttonController_;
    Ref<TexturedRect> background_;
    Ref<Label> boughtLabel_;
    Ref<Label> abailableLabel_;
    bool bought_ = false;
};

/// One chest with gold, and with silver unless the product has none: crossed-out price, sale badge and what
/// is left of it.
class ChestOfferLayout : public ProductLayout {
protected:
    ChestOfferLayout(SpecialOffer& offer, bool withSilver);

private:
    void TakedAppear() override;

    Ref<StretchHorizontal> saleBack_;
};

class SingleChestLayout final : public ChestOfferLayout {
public:
    explicit SingleChestLayout(SpecialOffer& offer) : ChestOfferLayout(offer, true) {}

    void InfoButtonAction() override;
};

class SingleChestLayout_NoSilver final : public ChestOfferLayout {
public:
    explicit SingleChestLayout_NoSilver(SpecialOffer& offer) : ChestOfferLayout(offer, false) {}

    void InfoButtonAction() override;
};

/// Four cards in a row, with silver and gold under them.
class QuadCardsLayout final : public ProductLayout {
public:
    explicit QuadCardsLayout(SpecialOffer& offer);

    /// A set of cards has nothing to tell.
    void InfoButtonAction() override {}
};

/// One chest of the triple layout, bought on its own.
class SpecialChestOffer final : public CustomItemCanvas {
public:
    SpecialChestOffer(SpecialOffer& offer, std::size_t binding);

    void Update() override;
    void Appear() override;
    void Desappear() override;

    bool bought() const { return bought_; }

private:
    void Created() override;
    void BoughtCountBinding(const int& boughtCount);
    void ComplitedBinding(const bool& complited);
    void TakedAppear();
    void SetAnimation(float progress);

    Ref<SpecialOffer> offer_;
    std::size_t binding_;
    Ref<ProductBinding> productBinding_;
    Ref<ButtonController_leg> buttonController_;
    FadeGroup fades_;
    Ref<Label> abailableLabel_;
    Ref<Label> boughtLabel_;
    bool bought_ = false;
};

/// "Available 2/3": what is left of the product, of how many.
std::string AbailableText(const ProductBinding& binding);
/// The sale badge's percentage of a single-chest offer.
std::string SalePercent(SpecialOfferID offer, bool withSilver);

}  // namespace Tavro::UI::Shop::Special
