/*
 * Builds and animates the panels of two named offers, a car and a holiday chest, inside the common
 * offer frame. Each constructor creates its elements clear and puts most of them in a fade group,
 * which Appear and Desappear run after the base class. The layouts observe their product binding
 * once created, and keep its completion in a flag, because it can come before the layout is on
 * screen. Both the observer and Appear call TakedAppear, which acts when the offer is bought and
 * visible. The car's photograph and the bought label depend on more than the layout's own fade, so
 * they are faded by hand.
 */
#include "screens/shop/special/named_layouts.h"

#include <fmt/core.h>

#include "catalogues/cars.h"
#include "commands/meta/store.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "framework/localization.h"
#include "game/player/shop_offers.h"
#include "game_ui/fades.h"
#include "game_ui/icons/car_renderers.h"
#include "game_ui/legacy/button_controller_leg.h"
#include "screens/rewards/chest_windows/chest_info_window.h"
#include "screens/shop/special/offer_widgets.h"
#include "screens/shop/special/product_layouts.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop::Special {
namespace {

constexpr Rgba kLayoutBack{0.206f, 0.078f, 0.38f, 1};
constexpr Rgba kHalloweenTitle{0.8f, 0, 0, 1};
constexpr Rgba kLightBlueTop{1, 1, 1, 1};
constexpr Rgba kLightBlueBottom{0.6039f, 0.8588f, 0.9255f, 1};
constexpr Rgba kPlateBottom{0.55f, 0.75f, 1, 1};
// The z-index that the canvas shadow takes once the offer is bought: above the contents of both
// layouts, which stop at 15, and one below the holiday layout's bought label at 41.
constexpr int kRaisedShadow = 40;
constexpr int kSlotIcons = 8;
constexpr float kGlowOpacity = 0.6f;
constexpr float kSlotsShadowOpacity = 0.55f;
constexpr float kHalloweenRepeats = 3.17f;
/// The car's photograph on the offer, in canvas pixels, as wide as the garage's pictures are to their height.
constexpr IconRenderParams kCarPhoto{660, 330};

Ref<Rect> AddBackgroundHolder(Panel& backPanel) {
    return backPanel.Add<Rect>({"backgroundHolder", "w:100%;h:0.6sh;b:0sh;c:0sh;pixel-correction:0.002#sh;"});
}

Ref<Label> AddLabel(Element& parent, std::string_view name, std::string_view style, float size,
                    TextVAlign valign = TextVAlign::top) {
    return parent.Add<Label>({name, style}, ScreenHeight(size), TextAlign::center, valign);
}

struct SaleBadge {
    Ref<StretchHorizontal> back;
    Ref<Label> label;
};

/// The discount on a strip that reaches outside the layout, fading with it. Both offers' layouts show one.
SaleBadge AddSaleBadge(Element& layout, FadeGroup& fades, std::string_view style, int percent) {
    SaleBadge badge;
    badge.back = fades.Add(layout.Add<StretchHorizontal>({"saleBack", style}, ScreenHeight(0.02777f),
                                                         Atlas::Get("shop")["shop.sale.large.back"], 30));
    badge.back->SetOuter();
    badge.label = fades.Add(AddLabel(*badge.back, "saleLabel", "t:0.004sh;c:0sh;w:100%;color:#fff0;", 0.05f));
    // A percent of 75 gives the localized word followed by " 75%".
    badge.label->SetText(Localization::GetString("shop.sale") + fmt::format(" {}%", percent));
    return badge;
}

// With repeat set, coordinates past the picture's edge start it again, which a texture scale above
// 1 needs in order to tile.
Ref<Engine::Texture> Picture(std::string_view path, bool repeat = false) {
    const auto texture = Engine::Resources::Load<Engine::Texture>(std::string(path));
    if (repeat) {
        texture->SetWrap(Engine::WrapMode::repeat);
    }
    return texture;
}

}  // namespace

// Needs an offer with at least one product, which ChooseLayout checks before it picks this layout.
// Only the binding is used here, so the layout does not depend on the store's description of the
// product.
LayoutGT86::LayoutGT86(SpecialOffer& offer) : OfferLayout(offer), productBinding_(*offer.products().front()) {
    SetName("LayoutGT86");
    const Atlas& shop = Atlas::Get("shop");
    // The tuning slots' marks are drawn with the cards.
    const Atlas& cards = Atlas::Get("cards");
    timeLeftBlock().Style("t:0.12sh;r:0.02sh;");
    infoButton().Hide();
    const CarPrefab* carModel = Cars::GetPrefab(CarPrefabID::Gt86);
    const Ref<Rect> holder = AddBackgroundHolder(backPanel());
    const Ref<TexturedRect> background = holder->Add<TexturedRect>(
        {"background", "b:-0.005sh;c:0sh;color:#fff0;"}, shop["shop.specialoffer.back.gt86.rocketbunny"]);
    fades_.Add(background);
    // The car stands on the picture's floor, between its tuning slots and the word on it.
    carPhoto_ = background->Add<TexturedRect>({"carPhoto", "c:0.03sh;b:0.155sh;color:#fff0;z-index:1;"});
    // Canvas pixels over 1080 give screen heights, so 660 by 330 becomes about 0.611 by 0.306 sh.
    // The size is fixed here because the texture comes later.
    carPhoto_->Width(ScreenHeight(kCarPhoto.width / 1080.f)).Height(ScreenHeight(kCarPhoto.height / 1080.f));
    // Without a prefab or its variant 0 no picture is ordered and photographer_ stays null, which
    // Appear and Remove check for.
    if (carModel) {
        if (const CarSkinVariant* variant = carModel->GetVariantDesc(0)) {
            photographer_ =
                Make<AsyncronedCarRenderer>(*carModel, variant->defaultVisual, OnScreen(kCarPhoto));
            photographer_->BeginRender();
            photographer_->icon.BindObserver(this, &LayoutGT86::ShowPhoto);
        }
    }
    const Ref<Panel> plate =
        background->Add<Panel>({"gt86LabelBack", "c:-0.255sh;m:-0.245sh;w:0.27sh;h:0.12sh;color:#fff0;"},
                               ScreenHeight(0.058f), shop["shop.label.shadow"], 52);
    fades_.Add(plate);
    const Ref<Label> name =
        AddLabel(*plate, "gt86Label", "c:0sh;t:0.024sh;w:100%;h:0.07sh;z-index:5;color:#fff0;", 0.06f);
    name->SetColorFilling(kLightBlueTop, kPlateBottom).SDF_Effect_Stroke({0, 0, 0, 1}, 0.4f, 0.7f);
    name->SetOuter();
    name->SetMultyline(false).SetTextByID(
        fmt::format("car.model_{}.name", static_cast<int>(CarPrefabID::Gt86)));
    fades_.Add(name);
    const Ref<Panel> slotsShadow =
        background->Add<Panel>({"slotsShadow", "c:-0.3sh;t:0.075sh;w:0.205sh;h:0.05sh;color:#fff0;"},
                               ScreenHeight(0.024f), shop["shop.label.shadow"], 52);
    // The shadow stops at an opacity of its own, 0.55, while the icons on it are added with a
    // plain fade.
    fades_.AddOpacity(*slotsShadow, kSlotsShadowOpacity);
    fades_.Add(slotsShadow->Add<TexturedRect>({"cardSlotIcon", "b:0.013sh;c:-0.077sh;opacity:0;z-index:4;"},
                                              cards["skin.cardslot.icon.small"]));
    // The row has eight icons whatever the car. With slotsCount 5 the first five are drawn enabled
    // and the last three disabled; without a prefab all eight are disabled.
    const int slots = carModel ? carModel->slotsCount : 0;
    for (int i = 0; i < kSlotIcons; ++i) {
        const Ref<TexturedRect> icon = slotsShadow->Add<TexturedRect>(
            {"slot icon", "b:0.017sh;opacity:0;z-index:4;"},
            cards[i < slots ? "skin.slot.enable.small" : "skin.slot.disable.small"]);
        // The offsets run from -0.052 sh for icon 0 to 7 * 0.019 - 0.052 = 0.081 sh for icon 7,
        // which leaves the left end to the card slot icon at -0.077 sh.
        icon->Center(ScreenHeight(static_cast<float>(i) * 0.019f - 0.052f));
        fades_.Add(icon);
        cardSlots_.push_back(icon);
    }
    const Ref<Label> desc = AddLabel(*background, "descLabel", "c:0sh;b:0.18sh;w:100%;color:#fff0;", 0.04f);
    desc->SetColorFilling(kLightBlueTop, kPlateBottom)
        .SDF_SetThreshold(0.18f, 0.5f)
        .SDF_Effect_Stroke({0, 0, 0, 1}, 0.5f, 0.8f);
    desc->SetTextByID(fmt::format("shop.specialoffer.id_{}.desc", static_cast<int>(offer.offerID)));
    fades_.Add(desc);
}

// The badge joins fades_, so Appear and Desappear need no code for it.
void LayoutGT86::CreateSale(int percent) {
    SaleBadge badge =
        AddSaleBadge(*this, fades_, "w:0.30sh;t:0.58sh;l:-0.01sh;z-index:11;color:#fff0;", percent);
    saleBack_ = std::move(badge.back);
    saleLabel_ = std::move(badge.label);
}

// The observer is attached after the base class has done its own creation, when the elements that
// it may touch exist.
void LayoutGT86::Created() {
    OfferLayout::Created();
    productBinding_->complited.BindObserver(this, &LayoutGT86::ComplitedBinding);
}

// The flag goes one way: a repeated true does nothing, and a later false does not take the bought
// look back.
void LayoutGT86::ComplitedBinding(const bool& complited) {
    if (complited && !bought_) {
        bought_ = true;
        TakedAppear();
    }
}

// Needs both the purchase and a visible layout. Whichever comes second, ComplitedBinding or
// Appear, makes the call that takes effect.
void LayoutGT86::TakedAppear() {
    if (bought_ && appeared()) {
        canvasShadow().SetZIndex(kRaisedShadow);
    }
}

// The picture may come before or after the layout appears. If the layout is already up, the fade
// starts here; if not, Appear starts it on finding the icon set. A null texture means that there
// is nothing to show yet.
void LayoutGT86::ShowPhoto(const Ref<Engine::Texture>& texture) {
    if (!texture) {
        return;
    }
    carPhoto_->SetTexture(texture);
    if (appeared()) {
        FadeToOpaque(*carPhoto_);
    }
}

void LayoutGT86::Appear() {
    OfferLayout::Appear();
    fades_.Appear();
    if (photographer_ && photographer_->icon.value()) {
        FadeToOpaque(*carPhoto_);
    }
    TakedAppear();
}

void LayoutGT86::Desappear() {
    OfferLayout::Desappear();
    fades_.Desappear();
    FadeToClear(*carPhoto_);
}

// The photographer is not added as a child element, so it is removed by hand along with the
// layout.
void LayoutGT86::Remove() {
    OfferLayout::Remove();
    if (photographer_) {
        photographer_->Remove();
    }
}

// Needs a first product that the current store knows and that holds a SpecialChestProduct, since
// the content is read without a check. ChooseLayout makes sure of this before it picks the layout.
LayoutHalloween::LayoutHalloween(SpecialOffer& offer)
    : OfferLayout(offer), productBinding_(*offer.products().front()) {
    SetName("SingleChestLayout");
    SetBackColor(kLayoutBack);
    SetTitleColor(kHalloweenTitle);
    const Atlas& shop = Atlas::Get("shop");
    const auto& goods = std::get<SpecialChestProduct>(ProductOf(*productBinding_)->content);
    // Kept as the layout's own copy, so that InfoButtonAction can open the window later without
    // asking the store again.
    chest_ = goods.chest;
    const Ref<TexturedRect> pumpkin = titleBack().Add<TexturedRect>(
        {"pumpkin", "top:-0.015sh;left:-0.03sh;z-index:5;color:#fff0;width:0.1111sh;height:0.1018sh;"});
    pumpkin->SetTexture(Picture("textures/gui/others/pumkin"));
    pumpkin->SetCropMode(Element::CropMode::none);
    fades_.Add(pumpkin);
    const Ref<Rect> holder = AddBackgroundHolder(backPanel());
    const Ref<TexturedRect> background =
        holder->Add<TexturedRect>({"background", "w:0.9sh;h:0.9sh;m:-0.089sh;c:-0.03sh;color:#fff0;"});
    background->SetTexture(Picture("textures/gui/others/spec_offer_back_hallow", true));
    // The scale of 3.17 shows the picture a little over three times in each direction. The vertex
    // colours then leave two corners at 0.45 alpha, so the pattern thins out towards them.
    background->SetTextureOffsetScale({0, 0, kHalloweenRepeats, kHalloweenRepeats});
    background->VertexPaint(Rgba{1, 1, 1, 0.45f}, Rgba{1, 1, 1, 0.45f}, kWhite, kWhite);
    fades_.Add(background);
    const Ref<TexturedRect> over = holder->Add<TexturedRect>(
        {"background", "w:0.9sh;h:0.9sh;m:-0.089sh;c:-0.03sh;color:#fff0;z-index:2;"});
    over->SetTexture(Picture("textures/gui/others/spec_offer_back_hallow_over"));
    fades_.Add(over);
    // The three glows share one sprite and take the same horizontal offsets as the goods: -0.27
    // for the chest, 0.025 for the silver and 0.305 for the gold. At z-index 3 they lie under the
    // goods at 10.
    const auto glow = [&](std::string_view name, std::string_view style) {
        fades_.AddOpacity(*holder->Add<TexturedRect>({name, style}, shop["shop.specialoffer.glow"]),
                          kGlowOpacity);
    };
    glow("chestBackGlow", "w:0.6sh;h:0.52sh;m:-0.052sh;c:-0.27sh;z-index:3;color:#fff0;");
    glow("silverBackGlow", "w:0.6sh;h:0.7sh;m:-0.036sh;c:0.025sh;z-index:3;color:#fff0;");
    glow("goldBackGlow", "w:0.6sh;h:0.7sh;m:-0.036sh;c:0.305sh;z-index:3;color:#fff0;");
    fades_.Add(Add<SilverCard>({"", "m:-0.012sh;c:0.025sh;z-index:10;"}, goods.silverCount));
    fades_.Add(Add<GoldCard>({"", "m:-0.012sh;c:0.305sh;z-index:10;"}, goods.goldCount));
    const Ref<TexturedRect> chestImage = Add<TexturedRect>(
        {"chestImage", "m:0.003sh;c:-0.27sh;z-index:10;color:#fff0;"},
        Atlas::Get("chests")[fmt::format("chest.icon.small_{}", static_cast<int>(goods.chest.type))] * 1.3f);
    fades_.Add(chestImage);
    timeLeftBlock().Style("t:0.1sh;c:0sh;");
    // A count of 3 picks the sprite "x3"; a single chest gets no mark.
    if (goods.chestsCount > 1) {
        fades_.Add(Add<TexturedRect>({"chestCount", "m:0.05sh;c:-0.19sh;z-index:15;color:#fff0;"},
                                     shop[fmt::format("x{}", goods.chestsCount)]));
    }
    // The chest tells what it holds, as the info button does.
    buttonController_ = Make<ButtonController_leg>(*chestImage, false);
    buttonController_->SetAction({this, [this] { InfoButtonAction(); }});
    Own(*buttonController_);
    abailableLabel_ =
        AddLabel(*this, "abailableLabel", "w:100%;t:0.149sh;c:0sh;z-index:5;color:#fff0;", 0.035f);
    abailableLabel_->SetColorFilling(kLightBlueTop, kLightBlueBottom);
    fades_.Add(abailableLabel_);
    const auto caption = [&](std::string_view name, std::string_view style) {
        return fades_.Add(AddLabel(*this, name, style, 0.039f, TextVAlign::middle));
    };
    caption("chestLabel", "w:100%;m:0.128sh;c:-0.27sh;z-index:5;color:#fff0;")
        ->SetText(goods.chest.prefab->name());
    caption("silverLabel", "w:100%;m:0.128sh;c:0.025sh;z-index:5;color:#fff0;")
        ->SetTextByID("chest.reward.silver");
    caption("goldLabel", "w:100%;m:0.128sh;c:0.305sh;z-index:5;color:#fff0;")
        ->SetTextByID("chest.reward.gold");
    fades_
        .Add(AddLabel(*this, "plusLabel_1", "w:100%;m:-0.068sh;c:-0.107sh;z-index:5;color:#fff0;", 0.09f,
                      TextVAlign::middle))
        ->SetText("+");
    fades_
        .Add(AddLabel(*this, "plusLabel_2", "w:100%;m:-0.068sh;c:0.166sh;z-index:5;color:#fff0;", 0.09f,
                      TextVAlign::middle))
        ->SetText("+");
    // Kept out of fades_, which would show it with the layout even before the purchase.
    // TakedAppear fades it in and Desappear fades it out.
    boughtLabel_ = AddLabel(*this, "takedLabel", "m:0sh;c:0sh;w:0.5sh;z-index:41;color:#fff0;", 0.1f);
    boughtLabel_->SetRotation(-20);
    boughtLabel_->SetTextByID("shop.section.bought");
    // Only the strip is kept, because TakedAppear moves it. The label is its child and goes along.
    saleBack_ = AddSaleBadge(*this, fades_, "w:0.30sh;b:0.035sh;l:-0.01sh;z-index:11;color:#fff0;", 75).back;
}

void LayoutHalloween::Created() {
    OfferLayout::Created();
    productBinding_->boughtCount.BindObserver(this, &LayoutHalloween::BoughtCountBinding);
    productBinding_->complited.BindObserver(this, &LayoutHalloween::ComplitedBinding);
}

// The observed number serves only as a signal; AbailableText works the text out from the binding.
void LayoutHalloween::BoughtCountBinding(const int& /*boughtCount*/) {
    abailableLabel_->SetText(AbailableText(*productBinding_));
}

void LayoutHalloween::ComplitedBinding(const bool& complited) {
    if (complited && !bought_) {
        bought_ = true;
        TakedAppear();
    }
}

// Runs again at each Appear of a bought offer. It sets fixed values, so repeating it changes
// nothing: the shadow goes to 40 and the badge from its first -0.01 sh to -0.005 sh.
void LayoutHalloween::TakedAppear() {
    if (!bought_ || !appeared()) {
        return;
    }
    canvasShadow().SetZIndex(kRaisedShadow);
    FadeToOpaque(*boughtLabel_);
    saleBack_->Left(ScreenHeight(-0.005f));
}

// Nothing else here updates the chest's button controller, so the layout passes each update on.
void LayoutHalloween::Update() {
    OfferLayout::Update();
    buttonController_->Update();
}

void LayoutHalloween::InfoButtonAction() {
    Make<ChestInfoWindow>(std::vector<ChestDescription>{chest_});
}

void LayoutHalloween::Appear() {
    OfferLayout::Appear();
    fades_.Appear();
    TakedAppear();
}

void LayoutHalloween::Desappear() {
    OfferLayout::Desappear();
    fades_.Desappear();
    // An offer that is not bought has never shown this label, so there is nothing to fade out.
    if (bought_) {
        FadeToClear(*boughtLabel_);
    }
}

}  // namespace Tavro::UI::Shop::Special
