#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game_ui/widgets/item_canvas.h"
#include "screens/shop/shop_section.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
class ProductBinding;
class SpecialOffer;
struct StoreProduct;
}  // namespace Tavro

namespace Tavro::UI::Shop::Special {

class InfoButton;
class TimeLeftBlock;
class SpecialChestOffer;

/// The layouts that a special offer may be shown in.
enum class LayoutKind : std::uint8_t {
    none,
    gt86,
    halloween,
    tripleChest,
    singleChest,
    singleChestNoSilver,
    quadCards
};

/// The layout that fits the offer: a named offer's own, else one chosen by its products from the current
/// store; `none` when nothing fits. The two named layouts need a first product, the holiday's a chest in it.
LayoutKind ChooseLayout(const SpecialOffer& offer);

/// How one special offer is shown: a panel with the offer's title, an info button, an inner glow and the time
/// left, which a layout of the offer's kind fills.
class OfferLayout : public SimpleItemCanvas {
public:
    /// The layout that fits the offer, or null when none does.
    static Ref<OfferLayout> Create(SpecialOffer& offer);

    /// Of the title strip, which still fades in with the layout.
    void SetTitleColor(Rgba color);

    void Appear() override;
    void Desappear() override;
    virtual void InfoButtonAction() = 0;

    SpecialOffer& offer() const { return *offer_; }
    Panel& titleBack() const { return *titleBack_; }
    InfoButton& infoButton() const { return *infoButton_; }
    TimeLeftBlock& timeLeftBlock() const { return *timeLeftBlock_; }

protected:
    explicit OfferLayout(SpecialOffer& offer);

    /// Faded with the layout, after its frame.
    FadeGroup content;

private:
    Ref<SpecialOffer> offer_;
    Ref<Panel> titleBack_;
    Ref<Label> title_;
    Ref<InfoButton> infoButton_;
    Ref<Panel> innerGlow_;
    Ref<TimeLeftBlock> timeLeftBlock_;
    Rgba titleColor_{1, 1, 1, 1};
};

/// Three chests of an offer, each bought on its own.
class TripleChestLayout final : public OfferLayout {
public:
    explicit TripleChestLayout(SpecialOffer& offer);

    void InfoButtonAction() override;

    const std::array<Ref<SpecialChestOffer>, 3>& productIcon() const { return productIcon_; }

private:
    std::array<Ref<SpecialChestOffer>, 3> productIcon_;
};

/// A section of the shop's strip for one special offer, with its layout.
class SpecialOfferSection final : public ShopSection {
public:
    explicit SpecialOfferSection(SpecialOffer& offer);

    float sectionWidth() const override { return 0.9f; }

    /// Null when the offer has none: the shop then leaves the section out.
    OfferLayout* layout() const { return layout_.get(); }

private:
    Ref<OfferLayout> layout_;
};

/// The store's description of a binding's product, or null.
const StoreProduct* ProductOf(const ProductBinding& binding);

}  // namespace Tavro::UI::Shop::Special
