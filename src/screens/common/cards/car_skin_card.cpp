/*
 * Lays out a car's tile in two sizes from a table of measures, and gets its picture only when
 * needed. The constructor builds the layers, registers them with a fade group and leaves the
 * picture hidden. Update waits until the tile is really visible, and CheckIcon then makes the
 * renderer once and starts it. The finished texture comes back through ShowPicture. Remove ends
 * the renderer before the tile itself.
 */
#include "screens/common/cards/car_skin_card.h"

#include <stdexcept>

#include <fmt/core.h>

#include "catalogues/car_info.h"
#include "framework/dev_tools.h"
#include "framework/localization.h"
#include "game/player/cars_collection.h"
#include "game_ui/color_utils.h"
#include "game_ui/icons/car_renderers.h"
#include "rules/cars/car_prefab.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {

/// What the two sizes do differently. Lengths are in screen heights.
struct CarSkinCard::Look {
    float width;
    float height;
    float nameFontSize;
    float nameTop;
    // The text fields are views and own nothing, so they need text that outlives the Look. Both
    // tables use string literals.
    std::string_view iconStyle;
    float tierBackScale;
    float flagHeightScale;
    std::string_view cardSlotSprite;
    std::string_view cardSlotStyle;
    std::string_view slotEnabled;
    std::string_view slotDisabled;
    float slotBottom;
    // The distance between the centres of neighbouring slot marks.
    float slotStep;
    // Measured from the middle of the tile, so a negative value lies to the left.
    float firstSlotCenter;
    // Only the start of a sprite name; the constructor appends the class number.
    std::string_view classSprite;
    float classScale;
    std::string_view classStyle;
};

namespace {

// The number of marks drawn for any car. One with more slots would still show eight, all of them
// enabled.
constexpr int kSlotMarks = 8;
constexpr float kNameEdgeWidth = 1.2f;
constexpr float kNameEdgeSmooth = 0.1f;
/// The name takes its tier's colour lifted this far towards white, the least that lets every name read on its
/// tile: an epic one on its magenta is the hardest, a common one over the flag's stripes the next.
constexpr float kNameLift = 0.25f;
/// Transparent, in the colour of the tile, which the picture's edges blend towards.
constexpr IconRenderParams kPicture{340, 170, {0.007843138f, 0.15294118f, 0.20784314f, 0}};

// The constructors call this while preparing the base class, so a missing model throws before any
// part of the tile exists. The tile keeps a reference to the result, so the model must outlive it.
const CarPrefab& ModelOf(const CarInfo& carInfo) {
    if (!carInfo.carPrefab) {
        throw std::invalid_argument("A car card needs a model that the catalogue knows");
    }
    return *carInfo.carPrefab;
}

}  // namespace

const CarSkinCard::Look CarSkinSmallCard::kLook{
    .width = 0.278f,
    .height = 0.217f,
    .nameFontSize = 0.031f,
    .nameTop = 0.003f,
    .iconStyle = "m:-0.007sh;c:0sh;z-index:4;w:0.3sh;h:0.15sh;",
    .tierBackScale = 1.21f,
    .flagHeightScale = 1,
    .cardSlotSprite = "skin.cardslot.icon.small",
    .cardSlotStyle = "b:0.011sh;c:-0.08sh;z-index:4;",
    .slotEnabled = "skin.slot.enable.small",
    .slotDisabled = "skin.slot.disable.small",
    .slotBottom = 0.015f,
    .slotStep = 0.019f,
    .firstSlotCenter = -0.055f,
    .classSprite = "car.class.small.",
    .classScale = 1,
    .classStyle = "b:0.011sh;r:0.008sh;z-index:4;",
};

// The flag's scale follows the ratio of the two widths, 0.3735 / 0.278, or about 1.34. The marks
// end at -0.074 + 7 * 0.027 = 0.115, inside the half width of about 0.187.
const CarSkinCard::Look CarSkinLargeCard::kLook{
    .width = 0.3735f,
    .height = 0.293f,
    .nameFontSize = 0.036f,
    .nameTop = 0.002f,
    .iconStyle = "m:0.01sh;c:0sh;z-index:4;w:0.3148sh;h:0.1574sh;",
    .tierBackScale = 1.65f,
    .flagHeightScale = 1.34f,
    .cardSlotSprite = "skin.cardslot.icon",
    .cardSlotStyle = "b:0.0115sh;c:-0.108sh;z-index:4;",
    .slotEnabled = "skin.slot.enable",
    .slotDisabled = "skin.slot.disable",
    .slotBottom = 0.017f,
    .slotStep = 0.027f,
    .firstSlotCenter = -0.074f,
    .classSprite = "car.class.",
    .classScale = 0.9f,
    .classStyle = "b:0.011sh;r:0.009sh;z-index:4;",
};

CarSkinCard::CarSkinCard(const Look& look, const CarPrefab& prefab, int variant)
    : ItemCanvas(look.width, look.height, ColorUtils::GetCarTierColor(prefab.tier)),
      carPrefab(prefab),
      variantIndex(variant) {
    const Atlas& cards = Atlas::Get("cards");
    back_ = fades_.Add(
        Add<Panel>({"button back", "w:100%;h:100%;c:0sh;m:0sh;pixel-correction:0.001#sh;z-index:2;"},
                   ScreenHeight(0.02962963f), Atlas::Get("cars")["skin.block.back"], 32));

    const Ref<Label> name = back_->Add<Label>(
        {"titleLabel", fmt::format("t:{}sh;l:0.015sh;w:100%;h:0.06sh;z-index:3;", look.nameTop)},
        ScreenHeight(look.nameFontSize), TextAlign::left, TextVAlign::top);
    // The mix keeps three quarters of the tier's colour and adds a quarter of white, so a channel
    // of 0.4 becomes 0.4 * 0.75 + 0.25 = 0.55.
    name->SetTextByID(fmt::format("car.model_{}.name", static_cast<int>(prefab.prefabID)))
        .SetColor(glm::mix(ColorUtils::GetCarTierColor(prefab.tier), kWhite, kNameLift));
    // The flag's stripes and the tier's rays run behind the name: an edge as heavy as the letters, the widest
    // that the text draws, is the ground that keeps it legible on any of them.
    name->SDF_Effect_Stroke(kBlack, kNameEdgeWidth, kNameEdgeSmooth);
    fades_.AddOpacity(*name);

    const AtlasSprite tier = cards[fmt::format("card.tier.back.{}", static_cast<int>(prefab.tier))];
    fades_.AddOpacity(
        *back_->Add<TexturedRect>({"tierBack", "m:0sh;c:0sh;z-index:3;"}, tier * look.tierBackScale));
    carIcon_ = back_->Add<TexturedRect>({"carIcon", look.iconStyle});
    // Nothing to draw until the picture arrives.
    carIcon_->Hide();
    fades_.AddOpacity(*carIcon_);
    CreateFlag(look);
    CreateSlotIcons(look);
    // Classes are numbered from zero by slot count: a car with 3 slots gets `car.class.small.2` on
    // the small tile and `car.class.2` on the large one.
    const AtlasSprite classIcon =
        Atlas::Get("main")[fmt::format("{}{}", look.classSprite, prefab.slotsCount - 1)];
    fades_.AddOpacity(
        *back_->Add<TexturedRect>({"carClassIcon", look.classStyle}, classIcon * look.classScale));
}

void CarSkinCard::CreateFlag(const Look& look) {
    const std::string country = EnumName(carPrefab.country);
    const Atlas& cars = Atlas::Get("cars");
    const std::string sprite = "flag." + country;
    // The atlas is asked first, so a country without a flag sprite costs a warning and the tile is
    // built without that layer.
    if (!cars.ContainsSprite(sprite)) {
        DevTools::Report("No flag", "Нету флага для '" + country + "'", ReportLevel::warning);
        return;
    }
    // As wide as the tile, whatever the scale does to its width.
    fades_.AddOpacity(*back_->Add<TexturedRect>({"stateFlag", "t:0.003sh;l:0sh;w:100%;z-index:2;"},
                                                cars[sprite] * look.flagHeightScale));
}

void CarSkinCard::CreateSlotIcons(const Look& look) {
    const Atlas& cards = Atlas::Get("cards");
    fades_.AddOpacity(
        *back_->Add<TexturedRect>({"cardSlotIcon", look.cardSlotStyle}, cards[look.cardSlotSprite]));
    for (int i = 0; i < kSlotMarks; ++i) {
        // On the large tile the first mark sits at -0.074 and the fourth at 3 * 0.027 - 0.074 =
        // 0.007, just right of the middle.
        const float center = static_cast<float>(i) * look.slotStep + look.firstSlotCenter;
        // With 3 slots, marks 0 to 2 take the enabled sprite and marks 3 to 7 the disabled one.
        const Ref<TexturedRect> mark = back_->Add<TexturedRect>(
            {"slot icon", fmt::format("b:{}sh;c:{}sh;z-index:4;", look.slotBottom, center)},
            cards[i < carPrefab.slotsCount ? look.slotEnabled : look.slotDisabled]);
        fades_.AddOpacity(*mark);
    }
}

void CarSkinCard::CheckIcon() {
    // The exchange sets the flag and returns its old value in one step, so later calls leave here
    // and there is never a second renderer.
    if (std::exchange(iconChecked_, true)) {
        return;
    }
    iconRenderer_ = Make<PlayerCashedRenderer>(carPrefab, variantIndex, OnScreen(kPicture));
    // The observer is bound before the loading starts, so that a picture which is ready at once
    // still reaches ShowPicture.
    iconRenderer_->icon.BindObserver(this, &CarSkinCard::ShowPicture);
    iconRenderer_->LoadOrBeginRender();
}

void CarSkinCard::ShowPicture(const Ref<Engine::Texture>& texture) {
    // An empty texture is ignored, and the tile stays as it was.
    if (texture) {
        carIcon_->SetTexture(texture).Show();
    }
}

void CarSkinCard::Update() {
    ItemCanvas::Update();
    // Only now, so that a long list renders the cars that are seen.
    if (!iconChecked_ && realVisible()) {
        CheckIcon();
    }
}

void CarSkinCard::Remove() {
    // The renderer is null if the tile was never seen, and it may already have been removed on its
    // own. Both cases skip the call.
    if (iconRenderer_ && !iconRenderer_->removed()) {
        iconRenderer_->Remove();
    }
    ItemCanvas::Remove();
}

void CarSkinCard::Appear() {
    ItemCanvas::Appear();
    // The layers made by this class are faded by its own group, in addition to what the base does
    // for the canvas.
    fades_.Appear();
}

void CarSkinCard::Desappear() {
    ItemCanvas::Desappear();
    fades_.Desappear();
}

// The active variant is read once and kept as a constant, so a later change of the player's choice
// needs a new tile.
CarSkinSmallCard::CarSkinSmallCard(const PlayerCarData& playerCarData)
    : CarSkinCard(kLook, playerCarData.carPrefab, playerCarData.activeVariantIndex.value()) {}

// The variant comes from the visual data of the `CarInfo`, not from a player's active choice.
CarSkinSmallCard::CarSkinSmallCard(const CarInfo& carInfo)
    : CarSkinCard(kLook, ModelOf(carInfo), carInfo.visualData.variant) {}

CarSkinLargeCard::CarSkinLargeCard(const PlayerCarData& playerCarData)
    : CarSkinCard(kLook, playerCarData.carPrefab, playerCarData.activeVariantIndex.value()) {}

CarSkinLargeCard::CarSkinLargeCard(const CarInfo& carInfo)
    : CarSkinCard(kLook, ModelOf(carInfo), carInfo.visualData.variant) {}

}  // namespace Tavro::UI
