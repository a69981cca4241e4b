/*
 * Builds the card faces that show a car, a skin variant or a paint, and runs their fades.
 * Constructors look the model up in the catalogue, lay the parts out transparent and start the
 * off-screen render; `Appear` and `Desappear` then only animate what is there. The car picture
 * reaches `CarIcon` through an observer, so it may come before or after `Appear`, and two flags
 * join the two events. A failed lookup leaves pointers null (the prefab, the renderer, the class
 * badge), and the later methods test these before use.
 */
#include "screens/rewards/car_cards.h"

#include <fmt/core.h>

#include "catalogues/cars.h"
#include "engine/render/texture.h"
#include "framework/dev_tools.h"
#include "framework/localization.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/icons/car_renderers.h"
#include "game_ui/icons/sample_renderers.h"
#include "game_ui/widgets/fitted_label.h"
#include "screens/rewards/card_canvases.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Rewards {
namespace {

// Twice as wide as high, like the rect in `CarIcon` that shows it (0.4629 to 0.2314). Change the
// two together, or the car is drawn out of proportion.
constexpr IconRenderParams kCarPicture{250, 125};
constexpr IconRenderParams kPaintSample{195, 195};
/// The glow sprite is small, and stretched far beyond the car.
constexpr float kGlowScale = 7.9f;
// The row has this many pips whatever the model: those beyond its slot count are drawn disabled,
// and a count above eight would show as eight enabled.
constexpr int kSlotPips = 8;
constexpr float kNameSize = 0.03f;
/// The class badge's own width, its gap to the card's edge and a gap before it, which the name leaves free.
constexpr float kClassBadgeRoom = 0.0444f + 0.006f + 0.008f;
// In screen heights, left free on both sides of the name.
constexpr float kNameMargin = 0.005f;

// `style` must place the strip and give it a colour with zero alpha, since the cards bring it in
// by animating its opacity alone.
Ref<Panel> CreateStrip(Element& card, std::string_view name, std::string_view sprite,
                       std::string_view style) {
    return card.Add<Panel>({name, style}, ScreenHeight(0.0096f), Atlas::Get("cards")[sprite], 10);
}

// Takes a localization key, not the text itself. The label is white with zero alpha and stays
// unseen until the card's `Appear`.
Ref<Label> CreateStripCaption(Panel& strip, std::string_view key) {
    Ref<Label> caption = strip.Add<Label>({"countLabel", "top:0.001sh;center:0sh;width:100%;color:#fff0;"},
                                          ScreenHeight(0.031f), TextAlign::center);
    caption->SDF_SetThreshold(0.17f, 0.6f);
    caption->SetOuter();
    caption->SetText(Localization::GetString(key));
    return caption;
}

// An unknown model is written as its number, so id 42 gives "#42" and the card still tells which
// car was meant.
std::string ModelName(CarPrefabID carModel, const CarPrefab* prefab) {
    return prefab ? Cars::GetName(carModel) : fmt::format("#{}", static_cast<int>(carModel));
}

}  // namespace

// `viewName` goes into the report alone, to tell which view asked; it has no part in the lookup.
const CarPrefab* FindCarModel(CarPrefabID carModel, std::string_view viewName) {
    const CarPrefab* prefab = Cars::GetPrefab(carModel);
    if (!prefab) {
        DevTools::Report("Unknown car",
                         fmt::format("{}: no car model {}", viewName, static_cast<int>(carModel)),
                         ReportLevel::error);
    }
    return prefab;
}

const CarSkinVariant* FindVariant(CarPrefabID carModel, int variantID, std::string_view viewName) {
    const CarPrefab* prefab = FindCarModel(carModel, viewName);
    const CarSkinVariant* variant = prefab ? prefab->GetVariantDesc(variantID) : nullptr;
    // A missing model has been reported by `FindCarModel` already, so the variant is reported only
    // when the model exists. One failed call thus gives one report.
    if (prefab && !variant) {
        DevTools::Report("Unknown car variant",
                         fmt::format("{}: car model {} has no variant {}", viewName,
                                     static_cast<int>(carModel), variantID),
                         ReportLevel::error);
    }
    return variant;
}

std::string VariantName(CarPrefabID carModel, int variantID) {
    return Cars::GetVariantName(carModel, variantID);
}

// The icons.

CarIcon::CarIcon(CarPrefabID carModel, float scaleFactor) : CarIcon(carModel, -1, scaleFactor, 1) {}

// The element itself is the glow, and the car is a child rect on it, so the two fade separately.
// With a scale of 1 the picture is about 0.231 by 0.116 screen heights.
CarIcon::CarIcon(CarPrefabID carModel, int variantID, float scaleFactor, int pictureZIndex)
    : carModelID(carModel) {
    SetSprite(Atlas::Get("cars")["card.glow"] * (scaleFactor * kGlowScale));
    SetColor(kClearWhite).SetName("CarIcon.glowback");
    const CarPrefab* prefab = nullptr;
    const CarSkinVariant* variant = nullptr;
    // A negative id stands for "no variant asked for": the model's variant 0 is drawn then. The
    // public constructor passes -1 to get here.
    if (variantID < 0) {
        prefab = FindCarModel(carModel, "CarIcon");
        variant = prefab ? prefab->GetVariantDesc(0) : nullptr;
    } else {
        variant = FindVariant(carModel, variantID, "CarSkinIcon");
        // `FindVariant` has checked and reported the model, so it is fetched again without a
        // report. After this branch `prefab` and `variant` are either both set or both null.
        prefab = variant ? Cars::GetPrefab(carModel) : nullptr;
    }
    carPicture_ = Add<TexturedRect>({"icon", "c:0sh;m:0sh;color:#fff0;"});
    carPicture_->Width(ScreenHeight(scaleFactor * 0.4629f * 0.5f))
        .Height(ScreenHeight(scaleFactor * 0.2314f * 0.5f))
        .SetZIndex(pictureZIndex);
    // Without a model and variant no renderer is made: `iconRenderer_` stays null, `ShowPicture`
    // is not bound, and the icon shows its glow alone.
    if (prefab && variant) {
        iconRenderer_ = Make<AsyncronedCarRenderer>(*prefab, variant->defaultVisual, OnScreen(kCarPicture));
        iconRenderer_->BeginRender();
        iconRenderer_->icon.BindObserver(this, &CarIcon::ShowPicture);
    }
}

// An empty texture is ignored, so a notification without a picture does not mark the icon as
// ready.
void CarIcon::ShowPicture(const Ref<Engine::Texture>& texture) {
    if (!texture) {
        return;
    }
    pictureReady_ = true;
    carPicture_->SetTexture(texture);
    // If the icon is not shown yet, the texture waits on its transparent rect, and `Appear` fades
    // it in later.
    if (isAppear_) {
        FadeToOpaque(*carPicture_);
    }
}

// Whichever comes second, this call or the picture, starts the picture's fade: here over `time`,
// in `ShowPicture` by `FadeToOpaque`. Without `glow` the backdrop's opacity is left as it is.
void CarIcon::Appear(float time, bool glow) {
    if (glow) {
        Animate(time, CurvePrefab::smoothStop, Anim::Opacity(0.25f));
    }
    if (pictureReady_) {
        carPicture_->Animate(time, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
    isAppear_ = true;
}

// The callback hangs on the picture's animation, not the glow's. That animation is started even
// when no picture has come, so the callback does not depend on the render.
void CarIcon::Desappear(Action afterAnim) {
    TintOut(*this);
    carPicture_->Animate(kFadeSeconds, CurvePrefab::smoothStart, std::move(afterAnim),
                         Anim::Color(kClearWhite));
    // Keeps a picture that arrives after this point from fading in on an icon that is hidden.
    isAppear_ = false;
}

void CarIcon::Remove() {
    TexturedRect::Remove();
    if (iconRenderer_) {
        iconRenderer_->Remove();
    }
}

// The picture gets z-index 5 here, against 1 in the plain `CarIcon`.
CarSkinIcon::CarSkinIcon(CarPrefabID carModel, int variantID, float scaleFactor)
    : CarIcon(carModel, variantID, scaleFactor, 5), variantID(variantID) {}

PaintIcon::PaintIcon(PaintID paintID, float scaleFactor) : paintID(paintID) {
    Width(ScreenHeight(scaleFactor * 0.1805f)).Height(ScreenHeight(scaleFactor * 0.1805f));
    // The `system` pool is treated as no paint at all. The early return leaves `iconRenderer_`
    // null, which the other methods read as "nothing to show".
    if (PoolOf(paintID) == PaintPool::system) {
        DevTools::Report("Unknown paint", fmt::format("PaintIcon: no paint {}", static_cast<int>(paintID)),
                         ReportLevel::error);
        return;
    }
    iconRenderer_ = Make<PaintRenderer>(paintID, kPaintSample);
    iconRenderer_->RenderSample();
    // The texture is taken straight after `RenderSample`, so this icon needs no observer and no
    // ready flag, unlike `CarIcon`.
    SetTexture(iconRenderer_->icon.value());
}

// Without a sample the rect has no texture, and fading it in would show a bare rect. It keeps the
// opacity it was built with.
void PaintIcon::Appear(float time) {
    if (iconRenderer_) {
        Animate(time, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
}

// Runs without a renderer too, so that `afterAnim` is handed to an animation for an unknown paint
// as well.
void PaintIcon::Desappear(Action afterAnim) {
    Animate(kFadeSeconds, CurvePrefab::smoothStart, std::move(afterAnim), Anim::Color(kClearWhite));
}

void PaintIcon::Remove() {
    TexturedRect::Remove();
    if (iconRenderer_) {
        iconRenderer_->Remove();
    }
}

// The car card.

CarCard::CarCard(CarPrefabID model)
    : CardCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor),
      carModel(FindCarModel(model, "CarCard")) {
    // `carModel` is the looked-up prefab and may be null, while `model` is the id. The icon takes
    // the id and does its own lookup, so an unknown model is reported twice, once under each
    // view's name.
    SetBackgroundImage(Atlas::Get("cards")["card.styling.back"]);
    carIcon_ = Add<CarIcon>({"carIcon", "c:0sh;m:-0.008sh;z-index:3;"}, model, 1.0f);
    tierBack_ = Add<TexturedRect>({"tierBack", "c:0sh;m:0sh;w:100%;z-index:3;color:#fff0;"});
    CreateTopStrip(model);
    CreateBottomStrip();
    CreateSlots(carModel ? carModel->slotsCount : 0);
    // Comes last because it colours `tierBack_` and `carName_`, which must exist by then. An
    // unknown model gets tier `none`.
    SetRarity(carModel ? carModel->tier : CarTier::none);
}

void CarCard::CreateTopStrip(CarPrefabID model) {
    topLabelBack_ = CreateStrip(*this, "nameLabelBack", "card.detail.nameback",
                                "pixel-correction:0.002,0.003#sh;width:100%;height:0.047sh;top:0sh;center:"
                                "0sh;z-index:5;color:#0000;");
    carName_ = topLabelBack_->Add<Label>({"detailName", "top:0.004sh;left:0sh;width:100%;height:0.035sh;"},
                                         ScreenHeight(kNameSize), TextAlign::center);
    carName_->SetText(ModelName(model, carModel));
    // The strip less both margins: 0.232 - 0.01 = 0.222 screen heights. With a badge a further
    // 0.0584 goes, which leaves 0.1636 for the name.
    float nameRoom = kCanvasWidth - 2 * kNameMargin;
    if (carModel) {
        // Badge sprites are numbered from one below the slot count: a model with 5 slots takes
        // "car.class.4". An unknown model has no badge, and its name keeps the whole width.
        classIcon_ = topLabelBack_->Add<TexturedRect>(
            {"classIcon", "right:0.006sh;top:0.008sh;color:#fff0;"},
            Atlas::Get("main")[fmt::format("car.class.{}", carModel->slotsCount - 1)]);
        // The name is centred in what the badge leaves of the strip, so that a long one ends before it.
        nameRoom -= kClassBadgeRoom;
        carName_->Left(ScreenHeight(kNameMargin)).Width(ScreenHeight(nameRoom));
    }
    FitOnOneLine(*carName_, kNameSize, nameRoom);
}

void CarCard::CreateBottomStrip() {
    bottomLabelBack_ = CreateStrip(*this, "bottomLabelBack", "card.detail.labelback",
                                   "pixel-correction:0.002,0.003#sh;width:100%;height:0.045sh;bottom:0sh;"
                                   "center:0sh;z-index:5;color:#0000;");
    descLabel_ = CreateStripCaption(*bottomLabelBack_, "chest.reward.car");
}

void CarCard::CreateSlots(int slotsCount) {
    const Atlas& cards = Atlas::Get("cards");
    // The holder is one pixel large and serves as an anchor: its children are placed by offsets
    // and lie outside it, which is why each calls `SetOuter`.
    cardSlots_holder_ = Add<Rect>({"holder.cardSlotIcon", "size:1px;b:0.065sh;c:0.002sh;z-index:4;"});
    cardSlots_holder_
        ->Add<TexturedRect>({"cardSlotIcon", "m:0sh;c:-0.09sh;opacity:0;"},
                            cards["skin.cardslot.icon.smaller"])
        ->SetOuter(*this);
    for (int i = 0; i < kSlotPips; ++i) {
        // With 3 slots, pips 0 to 2 are enabled and 3 to 7 disabled. With 0, as for an unknown
        // model, all are disabled.
        const std::string_view sprite =
            i < slotsCount ? "skin.slot.smaller.enable" : "skin.slot.smaller.disable";
        // The pips run from -0.06 for the first to 7 * 0.0215 - 0.06 = 0.0905 for the last, right
        // of the icon at -0.09.
        const std::string style =
            fmt::format("m:0sh;c:{}sh;opacity:0;", static_cast<float>(i) * 0.0215f - 0.06f);
        cardSlots_holder_->Add<TexturedRect>({fmt::format("cardSlot {}", i + 1), style}, cards[sprite])
            ->SetOuter(*this);
    }
}

void CarCard::SetRarity(CarTier carTier) {
    tierBack_->SetSprite(Atlas::Get("cards")[fmt::format("card.tier.back.{}", static_cast<int>(carTier))]);
    const Rgba color = ColorUtils::GetCarTierColor(carTier);
    SetBorderColor(color);
    // The name takes the tier's colour with zero alpha, so `Appear` has only to raise its opacity.
    // Call this before `Appear`: on a card already shown it would hide the name.
    carName_->SetColor(WithAlpha(color, 0));
}

// Always builds the mark; `show` decides whether `Appear` brings it in.
void CarCard::CreateHaveMark(bool show) {
    showHaveMark_ = show;
    mark_.emplace(*this, "size:1px;t:0.035sh;r:0.038sh;z-index:4;");
}

void CarCard::Appear() {
    CardCanvas::Appear();
    carIcon_->Appear(kFadeSeconds, true);
    FadeToOpaque(*tierBack_);
    cardSlots_holder_->EachChildren(
        [](Element& part) {
            if (part.bVisible()) {
                part.Animate(kFadeSeconds, Anim::Opacity(1));
            }
        },
        false);
    // The strips stop at 0.4, so that the card shows through them, while their texts become
    // opaque. The first pair must keep its type spelled out, as the list's element type is deduced
    // from it.
    for (auto& [part, opacity] : {std::pair<Element*, float>{bottomLabelBack_.get(), 0.4f},
                                  {descLabel_.get(), 1.0f},
                                  {topLabelBack_.get(), 0.4f},
                                  {carName_.get(), 1.0f}}) {
        part->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(opacity));
    }
    if (classIcon_) {
        FadeToOpaque(*classIcon_);
    }
    if (showHaveMark_ && mark_) {
        mark_->FadeIn();
    }
}

void CarCard::Desappear() {
    CardCanvas::Desappear();
    carIcon_->Desappear();
    FadeToClear(*tierBack_);
    cardSlots_holder_->EachChildren([](Element& part) { FadeToClear(part); }, false);
    // Does not ask `showHaveMark_`: a mark that was built is faded out either way.
    if (mark_) {
        mark_->FadeOut();
    }
    if (classIcon_) {
        FadeToClear(*classIcon_);
    }
    topLabelBack_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    FadeToClear(*carName_);
    bottomLabelBack_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    descLabel_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
}

// The skin card.

CarSkinCard::CarSkinCard(CarPrefabID carModel, int variantID)
    : CardCanvas(kCanvasWidth, kCanvasHeight, ColorUtils::tierCommonColor),
      carModelID(carModel),
      variantID(variantID) {
    SetBackgroundImage(Atlas::Get("cards")["card.styling.back"]);
    skinIcon_ = Add<CarSkinIcon>({"skinIcon", "c:0sh;m:-0.008sh;z-index:3;"}, carModel, variantID, 1.0f);
    tierBack_ = Add<TexturedRect>({"tierBack", "c:0sh;m:0sh;w:100%;z-index:3;color:#fff0;"});
    nameLabelBack_ = CreateStrip(*this, "nameLabelBack", "card.detail.nameback",
                                 "pixel-correction:0.002,0.003#sh;width:100%;height:0.045sh;top:0sh;center:"
                                 "0sh;z-index:5;color:#0000;");
    styleName_ = nameLabelBack_->Add<Label>({"detailName", "top:0sh;left:0sh;width:100%;height:0.035sh;"},
                                            ScreenHeight(0.03f), TextAlign::center);
    // An unknown model falls back to its number here, as on the car card.
    styleName_->SetText(Cars::GetPrefab(carModel) ? VariantName(carModel, variantID)
                                                  : fmt::format("#{}", static_cast<int>(carModel)));
    bottomLabelBack_ = CreateStrip(*this, "bottomLabelBack", "card.detail.labelback",
                                   "pixel-correction:0.002,0.003#sh;width:100%;height:0.045sh;bottom:0sh;"
                                   "center:0sh;z-index:5;color:#0000;");
    styleLabel_ = CreateStripCaption(*bottomLabelBack_, "chest.reward.style");
    // Looked up without a report, since the `CarSkinIcon` above has already reported a missing
    // model or variant.
    const CarPrefab* prefab = Cars::GetPrefab(carModel);
    const CarSkinVariant* variant = prefab ? prefab->GetVariantDesc(variantID) : nullptr;
    SetRarity(variant ? variant->rarity : SkinVariantRarity::none);
}

void CarSkinCard::SetRarity(SkinVariantRarity rarity) {
    // Only three tier sprites are used, so the number is clamped: 0 gives "style.tier.1" and 5
    // gives "style.tier.3". The colour below is chosen by the unclamped rarity.
    const int tier = std::clamp(static_cast<int>(rarity), 1, 3);
    tierBack_->SetSprite(Atlas::Get("cards")[fmt::format("style.tier.{}", tier)]);
    const Rgba color = ColorUtils::GetCarSkinRarityColor(rarity);
    SetBorderColor(color);
    // Zero alpha again, so the rarity has to be set before the card appears.
    styleName_->SetColor(WithAlpha(color, 0));
}

void CarSkinCard::CreateHaveMark(bool show) {
    showHaveMark_ = show;
    mark_.emplace(*this, "size:1px;t:0.06sh;r:0.038sh;z-index:7;");
}

void CarSkinCard::Appear() {
    CardCanvas::Appear();
    FadeToOpaque(*tierBack_);
    // This overload takes no glow argument, as a skin's glow always comes in with it.
    skinIcon_->Appear(kFadeSeconds);
    for (auto& [part, opacity] : {std::pair<Element*, float>{bottomLabelBack_.get(), 0.4f},
                                  {styleLabel_.get(), 1.0f},
                                  {nameLabelBack_.get(), 0.4f},
                                  {styleName_.get(), 1.0f}}) {
        part->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(opacity));
    }
    if (showHaveMark_ && mark_) {
        mark_->FadeIn();
    }
}

void CarSkinCard::Desappear() {
    CardCanvas::Desappear();
    DesappearAll(tierBack_, styleName_, styleLabel_, bottomLabelBack_);
    nameLabelBack_->Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0));
    skinIcon_->Desappear();
    if (mark_) {
        mark_->FadeOut();
    }
}

}  // namespace Tavro::UI::Rewards
