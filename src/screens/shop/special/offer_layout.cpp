/*
 * Decides how a special offer is shown and builds the frame that its layouts share.
 * SpecialOfferSection asks OfferLayout::Create for a layout, Create switches on ChooseLayout, and
 * the constructor of the chosen class fills the frame. Those constructors rely on what
 * ChooseLayout has checked, so the two must change together. Fading passes from the section to its
 * layout through the section's group, and from the layout to its contents through the content
 * group.
 */
#include "screens/shop/special/offer_layout.h"

#include <algorithm>

#include <fmt/core.h>

#include "commands/meta/store.h"
#include "framework/localization.h"
#include "game/player/shop_offers.h"
#include "screens/rewards/chest_windows/chest_info_window.h"
#include "screens/shop/special/named_layouts.h"
#include "screens/shop/special/offer_widgets.h"
#include "screens/shop/special/product_layouts.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop::Special {
namespace {

constexpr Rgba kOfferBorder{0, 0.3608f, 0.5529f, 1};
constexpr Rgba kOfferBack{0.0157f, 0.1412f, 0.2392f, 1};
constexpr Rgba kTitleTop{1, 1, 1, 1};
constexpr Rgba kTitleBottom{0.6039f, 0.8588f, 0.9255f, 1};
constexpr std::size_t kTripleChests = 3;
constexpr std::size_t kQuadCards = 4;
constexpr float kTriplePitch = 0.261f;

// Null when there is no store, when the store lacks the product, and when the product holds
// another kind of content, so one check by the caller covers all three.
template <class Kind>
const Kind* ContentOf(const ProductBinding& binding) {
    const StoreProduct* product = ProductOf(binding);
    return product ? std::get_if<Kind>(&product->content) : nullptr;
}

}  // namespace

// The product is looked up by name at each call, in whatever store is current then.
const StoreProduct* ProductOf(const ProductBinding& binding) {
    Store* store = Store::current();
    return store ? store->Product(binding.productName) : nullptr;
}

// The named offers are settled first and never fall through to the rules on products. After them,
// three products must all be chests, and a lone product must be a chest or a set of exactly four
// cards. Two products, or three with a card set among them, give none. Only gt86 can be chosen
// without a current store.
LayoutKind ChooseLayout(const SpecialOffer& offer) {
    const auto& products = offer.products();
    const ProductBinding* first = products.empty() ? nullptr : products.front().get();
    if (offer.offerID == SpecialOfferID::special_gt86) {
        return first ? LayoutKind::gt86 : LayoutKind::none;
    }
    if (offer.offerID == SpecialOfferID::special_haloween21) {
        return first && ContentOf<SpecialChestProduct>(*first) ? LayoutKind::halloween : LayoutKind::none;
    }
    if (products.size() == kTripleChests) {
        const bool allChests = std::ranges::all_of(products, [](const Ref<ProductBinding>& binding) {
            return ContentOf<SpecialChestProduct>(*binding);
        });
        return allChests ? LayoutKind::tripleChest : LayoutKind::none;
    }
    if (products.size() != 1) {
        return LayoutKind::none;
    }
    const ProductBinding& only = *products.front();
    if (const auto* chest = ContentOf<SpecialChestProduct>(only)) {
        // A chest with silverCount 500 gets the layout with silver, and one with 0 the layout
        // without it.
        return chest->silverCount != 0 ? LayoutKind::singleChest : LayoutKind::singleChestNoSilver;
    }
    const auto* cards = ContentOf<CardsSetProduct>(only);
    return cards && cards->cards.size() == kQuadCards ? LayoutKind::quadCards : LayoutKind::none;
}

Ref<OfferLayout> OfferLayout::Create(SpecialOffer& offer) {
    switch (ChooseLayout(offer)) {
        case LayoutKind::gt86: return Make<LayoutGT86>(offer);
        case LayoutKind::halloween: return Make<LayoutHalloween>(offer);
        case LayoutKind::tripleChest: return Make<TripleChestLayout>(offer);
        case LayoutKind::singleChest: return Make<SingleChestLayout>(offer);
        case LayoutKind::singleChestNoSilver: return Make<SingleChestLayout_NoSilver>(offer);
        case LayoutKind::quadCards: return Make<QuadCardsLayout>(offer);
        case LayoutKind::none: break;
    }
    return {};
}

OfferLayout::OfferLayout(SpecialOffer& offer)
    : SimpleItemCanvas(0.854f, 0.69f, kOfferBorder, kOfferBack), offer_(offer) {
    SetName("OfferLayout");
    titleBack_ = Add<Panel>(
        {"titleBack",
         "pixel-correction:0.003#sh;width:100%;height:0.097sh;top:0sh;center:0sh;z-index:7;color:#0000;"},
        ScreenHeight(0.0096f), Atlas::Get("cards")["card.detail.nameback"], 10);
    title_ = titleBack_->Add<Label>({"title", "top:0.023sh;center:0sh;width:100%;color:#fff0;"},
                                    ScreenHeight(0.041f), TextAlign::center, TextVAlign::top);
    // The text key is made from the offer's number: an offerID of 7 would read
    // shop.specialoffer.id_7.name.
    title_->SetColorFilling(kTitleTop, kTitleBottom)
        .SetTextByID(fmt::format("shop.specialoffer.id_{}.name", static_cast<int>(offer.offerID)));
    infoButton_ = titleBack_->Add<InfoButton>({"", "top:0.014sh;right:0.014sh;"});
    // InfoButtonAction is pure virtual here, so it is called from the tap, when the derived layout
    // is complete, and not during construction.
    infoButton_->SetAction({this, [this] { InfoButtonAction(); }});
    innerGlow_ = Add<Panel>(
        {"innerGlow", "w:100%;h:100%;m:0sh;c:0sh;pixel-correction:0.004#sh;z-index:8;color:#fff0;"},
        ScreenHeight(0.074074075f), Atlas::Get("shop")["shop.specialoffer.innerglow"], 80);
    // The glow covers the whole layout at z-index 8, above the title strip at 7, so it has to let
    // touches through to the info button beneath.
    innerGlow_->IgnoreEvents();
    timeLeftBlock_ = Add<TimeLeftBlock>({"", "b:0.045sh;c:0sh;z-index:5;"}, offer.expireTime);
}

// The colour is kept as the target for Appear. Until the layout has appeared the strip takes it
// with alpha 0, so a call from a constructor shows nothing.
void OfferLayout::SetTitleColor(Rgba color) {
    titleColor_ = color;
    titleBack_->SetColor(WithAlpha(color, appeared() ? color.a : 0));
}

void OfferLayout::Appear() {
    SimpleItemCanvas::Appear();
    infoButton_->Appear();
    timeLeftBlock_->Appear();
    TintIn(*titleBack_, titleColor_);
    FadeToOpaque(*title_);
    FadeToOpaque(*innerGlow_);
    content.Appear();
}

void OfferLayout::Desappear() {
    SimpleItemCanvas::Desappear();
    infoButton_->Desappear();
    timeLeftBlock_->Desappear();
    // The target is the title colour itself with alpha 0, so the strip keeps its hue while it
    // goes.
    TintOut(*titleBack_, WithAlpha(titleColor_, 0));
    FadeToClear(*title_);
    FadeToClear(*innerGlow_);
    content.Desappear();
}

TripleChestLayout::TripleChestLayout(SpecialOffer& offer) : OfferLayout(offer) {
    SetName("TripleChestLayout");
    for (std::size_t i = 0; i < kTripleChests; ++i) {
        productIcon_[i] = Add<SpecialChestOffer>({"", "top:0.125sh;z-index:10;"}, offer, i);
        // The factor i - 1 puts the three centres at -0.261, 0 and 0.261 sh. The chests join
        // content, so the base class fades them and this layout needs no Appear of its own.
        productIcon_[i]->Center(ScreenHeight((static_cast<float>(i) - 1) * kTriplePitch));
        content.Add(productIcon_[i]);
    }
}

// One window gets all the chests, in the order of the offer's products. Each product must be a
// chest in the current store, as ChooseLayout required.
void TripleChestLayout::InfoButtonAction() {
    std::vector<ChestDescription> chests;
    for (const Ref<ProductBinding>& binding : offer().products()) {
        chests.push_back(ContentOf<SpecialChestProduct>(*binding)->chest);
    }
    Make<ChestInfoWindow>(std::move(chests));
}

SpecialOfferSection::SpecialOfferSection(SpecialOffer& offer) : ShopSection(ShopSectionID::specialOffer) {
    // The section is 0.867 sh wide against a sectionWidth of 0.9, which leaves 0.033 sh before the
    // next one.
    Style("width:0.867sh;height:0.9sh;").SetName("SpecialOffer Block");
    layout_ = OfferLayout::Create(offer);
    if (layout_) {
        layout_->AppendTo(*this).Style("top:0.125sh;center:0sh;z-index:6;");
        fades.Add(layout_);
    }
    CreateTitle("shop.section.specialoffer.name");
}

}  // namespace Tavro::UI::Shop::Special
