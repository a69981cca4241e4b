/*
 * Builds the layouts that sell special offers: a single chest with or without silver, a set of
 * cards, and a chest tile bought on its own. Constructors read the product description once and
 * lay out its pictures and texts. Created then binds observers to the product binding, and from
 * there the bought count drives the availability text and the completed flag drives the sold-out
 * look. A tap goes through the button controller to BuyOfferProduct, and a press dims the canvas
 * through SetAnimation. ProductLayout holds this flow for whole layouts, while SpecialChestOffer
 * repeats it with its own fade group.
 */
#include "screens/shop/special/product_layouts.h"

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "framework/localization.h"
#include "game/player/shop_offers.h"
#include "game_ui/legacy/button_controller_leg.h"
#include "game_ui/widgets/fitted_label.h"
#include "screens/rewards/chest_windows/chest_info_window.h"
#include "screens/shop/offer_reward_screen.h"
#include "screens/shop/special/offer_widgets.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop::Special {
namespace {

constexpr Rgba kLayoutBack{0.206f, 0.078f, 0.38f, 1};
constexpr Rgba kLightBlueTop{1, 1, 1, 1};
constexpr Rgba kLightBlueBottom{0.6039f, 0.8588f, 0.9255f, 1};
constexpr Rgba kOfferBorder{0, 0.3608f, 0.5529f, 1};
constexpr float kStampAngle = -20;
// Has to stay above the contents' z-indexes, which reach 31, and below the bought stamps at 41, so
// that the raised shadow covers the goods but not the stamp.
constexpr int kRaisedShadow = 40;
constexpr float kGlowOpacity = 0.6f;
// Texture coordinates run to 5.8 instead of 1, so the picture is drawn nearly six times along each
// axis of its square.
constexpr float kPatternRepeats = 5.8f;
constexpr float kPatternAngle = -4;
// The share of opacity lost at full press: 1 - 0.25 * 1 = 0.75 for a layout. A tile, by the
// constant below, goes down to 0.5.
constexpr float kPressDimming = 0.25f;
constexpr float kTilePressDimming = 0.5f;
/// What a price may take: beside the sale badge, up to the panel's right edge; within a chest tile. In screen
/// heights.
constexpr float kRightPriceRoom = 0.27f;
constexpr float kTilePriceRoom = 0.225f;

// The style string places the label and gives its starting colour. Callers whose label fades in
// pass color:#fff0, fully clear, and hand the label to a fade group themselves.
Ref<Label> AddLabel(Element& parent, std::string_view name, std::string_view style, float size,
                    bool lightBlue = false, TextVAlign valign = TextVAlign::top) {
    const Ref<Label> label = parent.Add<Label>({name, style}, ScreenHeight(size), TextAlign::center, valign);
    if (lightBlue) {
        label->SetColorFilling(kLightBlueTop, kLightBlueBottom);
    }
    return label;
}

// The stamp joins no fade group here and callers must not add it to one: it would then show with
// the rest of the contents before anything is bought.
Ref<Label> AddStamp(Element& parent, float size, std::string_view style) {
    const Ref<Label> stamp = AddLabel(parent, "takedLabel", style, size);
    stamp->SetRotation(kStampAngle);
    stamp->SetTextByID("shop.section.bought");
    return stamp;
}

/// A pattern that repeats over the layout's back, fading in from one edge.
Ref<TexturedRect> AddPattern(Element& holder, std::string_view texture, float repeats,
                             const std::array<Rgba, 4>& fade, std::string_view style,
                             std::string_view name = "background") {
    const Ref<TexturedRect> back = holder.Add<TexturedRect>({name, style});
    const auto picture = Engine::Resources::Load<Engine::Texture>(std::string(texture));
    // Coordinates beyond 1 need the repeat mode; with clamping the picture would appear once and
    // its edge pixels would smear over the rest.
    picture->SetWrap(Engine::WrapMode::repeat);
    back->SetTexture(picture);
    back->SetTextureOffsetScale({0, 0, repeats, repeats});
    back->VertexPaint(fade);
    return back;
}

}  // namespace

// With maxCount 3 and one bought, the text ends in " 2/3": what is left comes first, then the
// total.
std::string AbailableText(const ProductBinding& binding) {
    return Localization::GetString("shop.specialoffer.available") +
           fmt::format(" {}/{}", binding.maxCount - binding.boughtCount.value(), binding.maxCount);
}

// The texts begin with a space because they are appended straight to the localized sale word. Only
// arena_7 depends on silver: 70% with it, 75% without. arena_5 and arena_6 give 80% either way,
// and other offers fall to 75%.
std::string SalePercent(SpecialOfferID offer, bool withSilver) {
    switch (offer) {
        case SpecialOfferID::arena_5:
        case SpecialOfferID::arena_6: return " 80%";
        case SpecialOfferID::arena_7: return withSilver ? " 70%" : " 75%";
        default: return " 75%";
    }
}

// Takes the first product, so the offer must have at least one. product_ may be null, and
// subclasses check it before reading the description. Observers are left to Created, because a
// callback from here could not reach a subclass's TakedAppear or its label, neither of which
// exists yet.
ProductLayout::ProductLayout(SpecialOffer& offer, float boughtStampSize)
    : OfferLayout(offer), productBinding_(*offer.products().front()), product_(ProductOf(*productBinding_)) {
    SetBackColor(kLayoutBack);
    // Taps are taken through this rect instead of the whole canvas. It covers the lower 0.57 of a
    // screen height, which leaves the title strip out of the buying area, and its z-index of 30
    // puts it over the goods and prices.
    const Ref<Rect> adapter = Add<Rect>({"adapterRect", "c:0sh;b:0sh;w:100%;h:0.57sh;z-index:30;"});
    buttonController_ = Make<ButtonController_leg>(*this, false);
    buttonController_->BindEventAdapter(*adapter);
    buttonController_->OnAnimationUpdate.Subscribe(this, &ProductLayout::SetAnimation);
    buttonController_->SetAction({this, &ProductLayout::Buy});
    Own(*buttonController_);
    const Ref<Rect> holder =
        backPanel().Add<Rect>({"backgroundHolder", "w:100%;h:0.6sh;b:0sh;c:0sh;pixel-correction:0.002#sh;"});
    const Rgba clear{1, 1, 1, 0};
    const Rgba faint{1, 1, 1, 0.15f};
    // The faintness, an alpha of 0.15 at most, sits in the vertex colours. The element's own
    // opacity can therefore go up to 1 in SetAnimation without making the pattern stand out.
    background_ =
        AddPattern(*holder, "textures/gui/others/spec_offer_back", kPatternRepeats,
                   {clear, clear, faint, faint}, "w:0.9sh;h:0.9sh;m:-0.089sh;c:-0.03sh;color:#fff0;");
    background_->SetRotation(kPatternAngle);
    content.Add(background_);
    timeLeftBlock().Style("t:0.1sh;c:0sh;");
    boughtLabel_ = AddStamp(*this, boughtStampSize, "m:0sh;c:0sh;w:0.5sh;z-index:41;color:#fff0;");
}

// To be called from a subclass's constructor: Created tests the label once, and one set later
// would never receive its text.
void ProductLayout::SetAbailableLabel(Ref<Label> label) {
    abailableLabel_ = std::move(label);
}

void ProductLayout::Created() {
    OfferLayout::Created();
    // QuadCardsLayout sets no availability label, and BoughtCountBinding dereferences it
    // unchecked, so the count is observed only when there is one.
    if (abailableLabel_) {
        productBinding_->boughtCount.BindObserver(this, &ProductLayout::BoughtCountBinding);
    }
    productBinding_->complited.BindObserver(this, &ProductLayout::ComplitedBinding);
}

void ProductLayout::BoughtCountBinding(const int& /*boughtCount*/) {
    abailableLabel_->SetText(AbailableText(*productBinding_));
}

// Works as a one-way latch: the first true value marks the layout as bought, and later values,
// false included, change nothing.
void ProductLayout::ComplitedBinding(const bool& complited) {
    if (!complited || bought_) {
        return;
    }
    // Set before ShowTaked, which returns at once while the flag is false.
    bought_ = true;
    buttonController_->SetButtonActive(false);
    ShowTaked();
}

// Reached from both ComplitedBinding and Appear, because the product may sell out before or after
// the layout is on screen. Whichever comes second finds both conditions met and shows the stamp.
void ProductLayout::ShowTaked() {
    if (!bought_ || !appeared()) {
        return;
    }
    canvasShadow().SetZIndex(kRaisedShadow);
    FadeToOpaque(*boughtLabel_);
    TakedAppear();
}

// The controller is not updated by the base class call, so it is driven from here.
void ProductLayout::Update() {
    OfferLayout::Update();
    buttonController_->Update();
}

void ProductLayout::Appear() {
    OfferLayout::Appear();
    ShowTaked();
}

void ProductLayout::Desappear() {
    OfferLayout::Desappear();
    // The stamp is outside the content group, so the base class does not fade it. bought_ stays
    // set, and the next Appear brings the stamp back.
    if (bought_) {
        FadeToClear(*boughtLabel_);
    }
}

void ProductLayout::SetAnimation(float progress) {
    // Press animation sets opacities directly, so before the layout has appeared it would make
    // parts visible that should still be clear.
    if (!appeared()) {
        return;
    }
    const float opacity = 1 - kPressDimming * progress;
    canvasBorder().SetOpacity(opacity);
    backPanel().SetOpacity(opacity);
    background_->SetOpacity(opacity);
}

// Product 0 is the one the constructor took with front(); the two must keep pointing at the same
// product. The flag is tested here as well as the button being switched off.
void ProductLayout::Buy() {
    if (!bought_) {
        BuyOfferProduct(offer(), 0);
    }
}

// Every position along the row comes from withSilver: three columns with silver, two without. The
// contents start clear and are added to content, which fades them together; the bought stamp is
// the base class's business.
ChestOfferLayout::ChestOfferLayout(SpecialOffer& offer, bool withSilver) : ProductLayout(offer, 0.1f) {
    SetName("SingleChestLayout");
    static const SpecialChestProduct kNone;
    const auto* found = product() ? std::get_if<SpecialChestProduct>(&product()->content) : nullptr;
    const SpecialChestProduct& goods = found ? *found : kNone;
    const Atlas& shop = Atlas::Get("shop");
    // Where the chest and the gold stand; without silver the two close up.
    const float chestAt = withSilver ? -0.27f : -0.20f;
    const float goldAt = withSilver ? 0.305f : 0.19f;
    constexpr float silverAt = 0.025f;
    // Appends the column to a style, so the style must end with a semicolon: "z-index:10;" and
    // -0.27 give "z-index:10;c:-0.27sh;".
    const auto at = [](std::string_view style, float centre) {
        return fmt::format("{}c:{}sh;", style, centre);
    };

    // The base constructor, which has already run, adds this rect under the same name; renaming it
    // there means renaming it here. Glows go inside it to lie with the back pattern, behind the
    // goods.
    Element& holder = *backPanel().GetChild("backgroundHolder");
    const auto glow = [&](std::string_view name, std::string_view style, float centre) {
        const Ref<TexturedRect> rect =
            holder.Add<TexturedRect>({name, at(style, centre)}, shop["shop.specialoffer.glow"]);
        // Fades in to 0.6 rather than to full opacity, unlike the pictures added with Add.
        content.AddOpacity(*rect, kGlowOpacity);
    };
    glow("chestBackGlow", "w:0.6sh;h:0.52sh;m:-0.052sh;z-index:3;color:#fff0;", chestAt);
    if (withSilver) {
        glow("silverBackGlow", "w:0.6sh;h:0.7sh;m:-0.036sh;z-index:3;color:#fff0;", silverAt);
        content.Add(Add<SilverCard>({"", at("m:-0.012sh;z-index:10;", silverAt)}, goods.silverCount));
    }
    glow("goldBackGlow", "w:0.6sh;h:0.7sh;m:-0.036sh;z-index:3;color:#fff0;", goldAt);
    content.Add(Add<GoldCard>({"", at("m:-0.012sh;z-index:10;", goldAt)}, goods.goldCount));
    content.Add(Add<TexturedRect>(
        {"chestImage", at("m:0.003sh;z-index:10;color:#fff0;", chestAt)},
        Atlas::Get("chests")[fmt::format("chest.icon.small_{}", static_cast<int>(goods.chest.type))] * 1.3f));
    // The badge's fixed centre of -0.19 is 0.08 to the right of the chest at -0.27, so it fits
    // only the layout with silver. Two chests pick the sprite "x2", and a single chest gets no
    // badge.
    if (withSilver && goods.chestsCount > 1) {
        content.Add(Add<TexturedRect>({"chestCount", "m:0.05sh;c:-0.19sh;z-index:15;color:#fff0;"},
                                      shop[fmt::format("x{}", goods.chestsCount)]));
    }
    const Ref<StretchHorizontal> priceBack = Add<StretchHorizontal>(
        {"priceBack", "b:0.026sh;r:-0.3sh;w:0.8sh;h:0.1148148148148148148sh;z-index:5;color:#fff0;"},
        ScreenHeight(0.25f), shop["shop.specialoffer.pricefade"], 40);
    priceBack->GradientVertexPaint(Rgba{0, 0, 0, 0.3f}, Rgba{0, 0, 0, 0});
    content.Add(priceBack);
    const Ref<Label> abailable =
        AddLabel(*this, "abailableLabel", "w:100%;t:0.149sh;c:0sh;z-index:5;color:#fff0;", 0.035f, true);
    content.Add(abailable);
    SetAbailableLabel(abailable);
    const auto caption = [&](std::string_view name, float centre) {
        const Ref<Label> label = AddLabel(*this, name, at("w:100%;m:0.128sh;z-index:5;color:#fff0;", centre),
                                          0.039f, false, TextVAlign::middle);
        content.Add(label);
        return label;
    };
    caption("chestLabel", chestAt)->SetText(goods.chest.prefab->name());
    if (withSilver) {
        caption("silverLabel", silverAt)->SetTextByID("chest.reward.silver");
    }
    caption("goldLabel", goldAt)->SetTextByID("chest.reward.gold");
    const auto plus = [&](std::string_view name, float centre) {
        content
            .Add(AddLabel(*this, name, at("w:100%;m:-0.068sh;z-index:5;color:#fff0;", centre), 0.09f, false,
                          TextVAlign::middle))
            ->SetText("+");
    };
    // Each plus stands about midway between its neighbours. With silver, the gaps from -0.27 to
    // 0.025 and from 0.025 to 0.305 have their middles at -0.1225 and 0.165; without it, -0.20 and
    // 0.19 meet near 0.
    plus("plusLabel_1", withSilver ? -0.107f : 0);
    if (withSilver) {
        plus("plusLabel_2", 0.166f);
    }
    const std::string price = product() ? product()->priceText : "error";
    const std::string oldPrice = product() ? product()->oldPriceText : "error";
    const Ref<Label> priceLabel =
        AddLabel(*this, "priceLabel", "w:100%;b:0.094sh;c:0.28sh;z-index:6;color:#fff0;", 0.055f, true,
                 TextVAlign::middle);
    // The size repeats the one given to AddLabel above; change both together.
    FitOnOneLine(*priceLabel, 0.055f, kRightPriceRoom);
    content.Add(priceLabel)->SetText(price);
    content
        .Add(AddLabel(*this, "oldPriceLabel", "w:100%;b:0.137sh;c:0.28sh;z-index:6;color:#fff0;", 0.041f,
                      true, TextVAlign::middle))
        ->SetText(oldPrice);
    // Through the middle of the old price's figures.
    const Ref<TexturedRect> crossing =
        Add<TexturedRect>({"oldPriceCrossingLine", "b:0.131sh;c:0.28sh;z-index:7;color:#fff0;"},
                          shop["shop.specialoffer.crossline"]);
    // The line is as long as the text it crosses, so it is measured from the same string that the
    // old price label shows.
    crossing->Width(ScreenHeight(CrossingLineWidth(oldPrice)));
    content.Add(crossing);
    // Begins 0.01 beyond the layout's left edge. The sale label is its child and so moves along
    // when TakedAppear shifts the badge.
    saleBack_ = Add<StretchHorizontal>({"saleBack", "w:0.30sh;b:0.035sh;l:-0.01sh;z-index:11;color:#fff0;"},
                                       ScreenHeight(0.02777f), shop["shop.sale.large.back"], 30);
    saleBack_->SetOuter();
    content.Add(saleBack_);
    content.Add(AddLabel(*saleBack_, "saleLabel", "t:0.004sh;c:0sh;w:100%;color:#fff0;", 0.05f))
        ->SetText(Localization::GetString("shop.sale") + SalePercent(offer.offerID, withSilver));
}

// Sets an absolute position, so running again on each appearance of a sold-out layout does not
// move the badge further.
void ChestOfferLayout::TakedAppear() {
    saleBack_->Left(ScreenHeight(-0.005f));
}

// Shows the chest that the layout sells; without a chest product the tap does nothing.
void SingleChestLayout::InfoButtonAction() {
    if (const auto* goods = product() ? std::get_if<SpecialChestProduct>(&product()->content) : nullptr) {
        Make<ChestInfoWindow>(std::vector<ChestDescription>{goods->chest});
    }
}

void SingleChestLayout_NoSilver::InfoButtonAction() {
    if (const auto* goods = product() ? std::get_if<SpecialChestProduct>(&product()->content) : nullptr) {
        Make<ChestInfoWindow>(std::vector<ChestDescription>{goods->chest});
    }
}

QuadCardsLayout::QuadCardsLayout(SpecialOffer& offer) : ProductLayout(offer, 0.1f) {
    SetName("QuadCardsLayout");
    static const CardsSetProduct kNone;
    const auto* found = product() ? std::get_if<CardsSetProduct>(&product()->content) : nullptr;
    const CardsSetProduct& goods = found ? *found : kNone;
    for (std::size_t i = 0; i < goods.cards.size(); ++i) {
        const Ref<DetailCard> card =
            Add<DetailCard>({"", "top:0.146sh;z-index:10;"}, goods.cards[i].card, goods.cards[i].count);
        // Columns are 0.20925 apart, starting at 0.0203: 0.0203, 0.22955, 0.4388 and 0.64805 for
        // four cards. Silver and gold below repeat the second and third values in their styles, so
        // they stand under the middle cards and must follow a change of step.
        card->Left(ScreenHeight(static_cast<float>(i) * 0.20925f + 0.0203f));
        content.Add(card);
    }
    content.Add(Add<SilverCard>({"", "top:0.378sh;left:0.22955sh;z-index:10;"}, goods.silverCount));
    content.Add(Add<GoldCard>({"", "top:0.378sh;left:0.4388sh;z-index:10;"}, goods.goldCount));
    const Ref<Panel> bar =
        Add<Panel>({"bottomLabelBack",
                    "pixel-correction:0.002,0.003#sh;width:100%;height:0.08sh;bottom:0sh;center:0sh;z-index:"
                    "5;color:#0000;"},
                   ScreenHeight(0.0096f), Atlas::Get("cards")["card.detail.labelback"], 10);
    content.AddOpacity(*bar, 0.6f);
    content
        .Add(AddLabel(*this, "priceLabel", "w:100%;b:0.071sh;c:0.0sh;z-index:6;color:#fff0;", 0.055f, true))
        ->SetText(product() ? product()->priceText : "error");
}

// The index is kept in binding_ because the tap buys by index, while everything shown is read from
// the binding at that same index.
SpecialChestOffer::SpecialChestOffer(SpecialOffer& offer, std::size_t binding)
    : CustomItemCanvas(0.24134074f, 0.43300742f, kOfferBorder,
                       Atlas::Get("shop")["shop.specialoffer.item.background"]),
      offer_(offer),
      binding_(binding),
      productBinding_(*offer.products().at(binding)) {
    SetName("SpecialChestOffer");
    backImage().Style("pixel-correction:0.003#sh;");
    static const SpecialChestProduct kNone;
    const StoreProduct* product = ProductOf(*productBinding_);
    const auto* found = product ? std::get_if<SpecialChestProduct>(&product->content) : nullptr;
    const SpecialChestProduct& goods = found ? *found : kNone;
    const Atlas& cards = Atlas::Get("cards");
    const Ref<Panel> top = Add<Panel>({"topLabelBack",
                                       "pixel-correction:0.002,0.003#sh;width:100%;height:0.056sh;top:0sh;"
                                       "center:0sh;z-index:5;color:#0000;"},
                                      ScreenHeight(0.0096f), cards["card.detail.nameback"], 10);
    fades_.AddOpacity(*top, 0.8f);
    const Ref<Panel> bottom = Add<Panel>({"bottomLabelBack",
                                          "pixel-correction:0.002,0.003#sh;width:100%;height:0.068sh;bottom:"
                                          "0sh;center:0sh;z-index:5;color:#0000;"},
                                         ScreenHeight(0.0096f), cards["card.detail.labelback"], 10);
    fades_.AddOpacity(*bottom, 0.72f);
    abailableLabel_ =
        fades_.Add(AddLabel(*top, "abailableLabel", "width:100%;top:0.009sh;color:#fff0;", 0.03f, true));
    const Ref<Label> priceLabel =
        AddLabel(*bottom, "priceLabel", "width:100%;top:0.005sh;color:#fff0;", 0.045f, true);
    // The room of 0.225 is a little less than the tile's width of 0.2413, which leaves about 0.008
    // free on each side of a centred text.
    FitOnOneLine(*priceLabel, 0.045f, kTilePriceRoom, true);
    fades_.Add(priceLabel)->SetText(product ? product->priceText : "error");
    boughtLabel_ = AddStamp(*this, 0.05f, "m:0sh;c:0sh;w:100%;z-index:41;color:#fff0;");
    // Both heaps are shrunk to 0.7 and tilted in opposite directions, with cropping turned off on
    // their children so that the turned parts are not cut. Depth runs from silver at 5 through
    // gold at 17 and the chest at 30 to its name at 31.
    const auto coins = [&](Ref<CoinsCard> card, float angle) {
        card->SetOuter();
        card->EachChildren([](Element& child) { child.SetCropMode(Element::CropMode::none); }, true);
        card->DisableShadow();
        card->SetRotation(angle);
        fades_.Add(card);
    };
    coins(Add<SilverCard>({"", "m:-0.017sh;c:-0.005sh;z-index:5;scale:0.7;"}, goods.silverCount), -7);
    coins(Add<GoldCard>({"", "m:0.015sh;c:0.065sh;z-index:17;scale:0.7;"}, goods.goldCount), 8);
    const Ref<TexturedRect> chest = Add<TexturedRect>(
        {"chestImage", "m:0.07sh;c:-0.002sh;z-index:30;color:#fff0;"},
        Atlas::Get(
            "chests")[fmt::format("chest.icon.small_{}", static_cast<int>(goods.chest.prefab->infoType()))] *
            1.08f);
    chest->SetRotation(-4);
    fades_.Add(chest);
    const Ref<Label> name =
        AddLabel(*this, "chestName", "w:100%;m:0.075sh;c:0sh;color:#fff0;z-index:31;", 0.03f, true);
    name->SDF_SetThreshold(0.25f, 0.5f).SDF_Effect_Stroke({0, 0, 0, 1}, 0.7f, 0.7f);
    name->SetText(goods.chest.prefab->name());
    // "Огромный сундук" is wider than the tile.
    FitOnOneLine(*name, 0.03f, kTilePriceRoom);
    fades_.Add(name);
    buttonController_ = Make<ButtonController_leg>(*this, false);
    buttonController_->OnAnimationUpdate.Subscribe(this, &SpecialChestOffer::SetAnimation);
    buttonController_->SetAction({this, [this] {
                                      if (!bought_) {
                                          BuyOfferProduct(*offer_, binding_);
                                      }
                                  }});
    Own(*buttonController_);
}

// Both observers are bound without a test, since the constructor always creates the availability
// label.
void SpecialChestOffer::Created() {
    CustomItemCanvas::Created();
    productBinding_->boughtCount.BindObserver(this, &SpecialChestOffer::BoughtCountBinding);
    productBinding_->complited.BindObserver(this, &SpecialChestOffer::ComplitedBinding);
}

void SpecialChestOffer::BoughtCountBinding(const int& /*boughtCount*/) {
    abailableLabel_->SetText(AbailableText(*productBinding_));
}

void SpecialChestOffer::ComplitedBinding(const bool& complited) {
    if (!complited || bought_) {
        return;
    }
    bought_ = true;
    buttonController_->SetButtonActive(false);
    TakedAppear();
}

// Called on selling out and on every Appear. It acts only once the tile is both bought and on
// screen, whichever happens first.
void SpecialChestOffer::TakedAppear() {
    if (!bought_ || !appeared()) {
        return;
    }
    canvasShadow().SetZIndex(kRaisedShadow);
    FadeToOpaque(*boughtLabel_);
}

void SpecialChestOffer::Update() {
    CustomItemCanvas::Update();
    buttonController_->Update();
}

void SpecialChestOffer::Appear() {
    CustomItemCanvas::Appear();
    fades_.Appear();
    TakedAppear();
}

void SpecialChestOffer::Desappear() {
    CustomItemCanvas::Desappear();
    // fades_ belongs to this class, so it has to be run by hand beside the base call, here and in
    // Appear. The stamp is not in it and is faded separately.
    fades_.Desappear();
    if (bought_) {
        FadeToClear(*boughtLabel_);
    }
}

// Dims only the border and the back picture, down to half at full press; the chest, coins and
// texts keep their brightness.
void SpecialChestOffer::SetAnimation(float progress) {
    if (!appeared()) {
        return;
    }
    const float opacity = 1 - kTilePressDimming * progress;
    canvasBorder().SetOpacity(opacity);
    backImage().SetOpacity(opacity);
}

}  // namespace Tavro::UI::Shop::Special
