/*
 * Shows the active car's body kits as a row of tiles and switches between them. A tap runs
 * SelectItem, which moves the highlight, raises the preview and hands the look to
 * ApplyVisualStyling, where only an opened kit is sent on as the active one. Two indices carry the
 * state: `tempItemIndex_` is the tile being previewed and `currentVariantItem_` the one last
 * applied. They differ while a locked kit is on show, and Close uses the second to get back.
 */
#include "screens/garage/styling/body_kits_section.h"

#include "catalogues/cars.h"
#include "commands/car_commands.h"
#include "engine/log.h"
#include "engine/render/texture.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/icons/car_renderers.h"
#include "ui/gui.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

/// Clear, in the colour of the list's ground.
constexpr IconRenderParams kThumbnail{297, 148, {2 / 255.0f, 39 / 255.0f, 53 / 255.0f, 0}};
// The list's tiles, in screen heights.
constexpr float kItemStep = 0.295f;
// Left margin of the row. Tiles are 0.285 wide at a step of 0.295, which leaves 0.01 between
// neighbours.
constexpr float kFirstItem = 0.03f;
constexpr float kListTail = 0.05f;

}  // namespace

BodyKitItem::BodyKitItem(const CarSkinVariant& skinVariant, bool selected)
    : StylingItem(selected, false), skinVariant_(&skinVariant) {
    SetName("BodyKitItem");
    Width(ScreenHeight(0.285f));
    const PlayerCarData& car = *Player().Cars->activeCar.value();
    variantConfig_ = car.GetByIndex(skinVariant.variantIndex);
    // A kit without a record counts as locked, just like one that is recorded but not opened. The
    // null test must come first, as the second test reads the record.
    SetBlocked(!variantConfig_ || !variantConfig_->opened());
    skinNameLabel_ = Add<Label>({"skinNameLabel", "t:0.01sh;c:0sh;w:100%;z-index:5;color:#fff0;"},
                                ScreenHeight(0.035f), TextAlign::center, TextVAlign::top);
    skinNameLabel_->SetMultyline(false).SetText(Cars::GetVariantName(car.id(), skinVariant.variantIndex));
    variantIcon_ = Add<TexturedRect>({"variantIcon", "w:0.275sh;h:0.137sh;m:0sh;c:0sh;opacity:0;z-index:7;"});
    // Kept hidden until the renderer delivers a texture, so no empty rectangle shows meanwhile.
    variantIcon_->Hide();
}

void BodyKitItem::Update() {
    StylingItem::Update();
    // Runs on each update until the tile is first visible, so tiles that are never scrolled into
    // view cost no thumbnail.
    if (!iconChecked_ && realVisible()) {
        CheckIcon();
    }
}

void BodyKitItem::CheckIcon() {
    if (std::exchange(iconChecked_, true)) {
        return;
    }
    Engine::Log::Debug("PrepareIcon ");
    const CarPrefab& prefab = Player().Cars->activeCar.value()->carPrefab;
    iconRenderer_ = Make<PlayerCashedRenderer>(prefab, skinVariant_->variantIndex, OnScreen(kThumbnail));
    // Bound before the load starts, so a texture that is set during that call is not missed. A
    // null texture leaves the icon as it is.
    iconRenderer_->icon.BindObserver(this, [this](const Ref<Engine::Texture>& texture) {
        Engine::Log::Debug(std::string("IconChanged  ") + (texture ? "True" : "False"));
        if (texture) {
            variantIcon_->SetTexture(texture).Show();
        }
    });
    iconRenderer_->LoadOrBeginRender();
}

void BodyKitItem::Remove() {
    StylingItem::Remove();
    // The renderer exists only if the tile has been visible at least once.
    if (iconRenderer_) {
        iconRenderer_->Remove();
    }
}

void BodyKitItem::Appear() {
    StylingItem::Appear();
    AppearAll(variantIcon_, skinNameLabel_);
}

void BodyKitItem::Desappear() {
    StylingItem::Desappear();
    DesappearAll(variantIcon_, skinNameLabel_);
}

BodyKitsSection::BodyKitsSection(Handler<> closeAction, const CarVisual& currentVisual)
    : StylingSection(std::move(closeAction), currentVisual, "styling.section.bodykits"),
      currentVariantIndex_(currentVisual.variant) {
    SetName("BodyKitsSection");
    // A tap applies an opened kit at once, so there is nothing left to confirm.
    applyButton().Hide();
    CreateComponents();
}

void BodyKitsSection::CreateComponents() {
    const std::vector<CarSkinVariant>& variants = carData().carPrefab.skinVariants;
    scrollingZone_ =
        Add<ScrollingZoneHorizontal>({"scrollingZone", "b:0sh;c:0sh;w:100%;h:0.22sh;z-index:2;"});
    // Four kits give 4 * 0.295 + 0.05 = 1.23 screen heights. The last tile starts at 0.915 and
    // ends at 1.2, so the right margin comes out at 0.03, the same as the left.
    scrollingZone_->SetScrollingZoneSize((static_cast<float>(variants.size()) * kItemStep + kListTail) *
                                         GUI::screenHeight());
    for (std::size_t index = 0; index < variants.size(); ++index) {
        const bool applied = variants[index].variantIndex == currentVariantIndex_;
        const Ref<BodyKitItem> item = Make<BodyKitItem>(variants[index], applied);
        scrollingZone_->Append(*item);
        item->Left(ScreenHeight(static_cast<float>(index) * kItemStep + kFirstItem))
            .Bottom(ScreenHeight(0.005f));
        // Both indices start on the applied kit; if no variant matches, they stay at 0.
        if (applied) {
            currentVariantItem_ = static_cast<int>(index);
            tempItemIndex_ = currentVariantItem_;
        }
        item->SetAction({this, [this, index] { SelectItem(static_cast<int>(index)); }});
        bodyKitItems_.push_back(item);
    }
}

// Gives null for an index out of range, which the callers treat as a kit that cannot be used. The
// sign is tested before the cast, since -1 would turn into a huge unsigned number.
CarVariantConfig* BodyKitsSection::ConfigAt(int itemIndex) const {
    const std::vector<Ref<CarVariantConfig>>& configs = carData().variantsConfig();
    return itemIndex >= 0 && static_cast<std::size_t>(itemIndex) < configs.size()
               ? configs[static_cast<std::size_t>(itemIndex)].get()
               : nullptr;
}

// Without a record the tap is dropped before anything changes: no highlight, no preview. Otherwise
// the old tile is cleared before the new one is set, so a second tap on the same tile leaves it
// highlighted.
void BodyKitsSection::SelectItem(int itemIndex) {
    const CarVariantConfig* config = ConfigAt(itemIndex);
    if (!config) {
        return;
    }
    bodyKitItems_.at(static_cast<std::size_t>(tempItemIndex_))->SetSelected(false);
    tempItemIndex_ = itemIndex;
    bodyKitItems_.at(static_cast<std::size_t>(itemIndex))->SetSelected(true);
    const CarVisual visual = config->GetVisualData();
    onVisualAttributeChange.Raise(visual);
    // Needs `tempItemIndex_` to be set already, because the check for an opened kit reads that
    // index and not the look passed in.
    ApplyVisualStyling(visual);
}

// For a locked kit it returns before touching `currentVisual_` and `currentVariantItem_`, so these
// two keep describing the applied kit while another one is previewed.
void BodyKitsSection::ApplyVisualStyling(const CarVisual& newVisual) {
    const CarVariantConfig* config = ConfigAt(tempItemIndex_);
    if (!config || !config->opened()) {
        return;
    }
    Send<SetActiveVariant>(carData().id(), newVisual.variant);
    currentVisual_ = newVisual;
    currentVariantItem_ = tempItemIndex_;
}

// Goes through SelectItem, so the preview is raised again and, for an opened kit, SetActiveVariant
// is sent again. In that case `currentVisual_` ends up as the kit's stored look rather than the
// one passed in.
void BodyKitsSection::UpdateOwnedVisual(const CarVisual& visual) {
    currentVisual_ = visual;
    SelectItem(currentVariantItem_);
}

void BodyKitsSection::UpdateApplyButtonActive(const CarVisual& visual) {
    const CarVariantConfig* config = ConfigAt(visual.variant);
    applyButton().SetActive(config && config->opened(), false);
}

void BodyKitsSection::Close() {
    if (closing()) {
        return;
    }
    StylingSection::Close();
    // With kit 0 applied and locked kit 2 on show, this selects tile 0 again and raises its look,
    // so the preview does not outlive the section.
    UpdateOwnedVisual(currentVisual_);
}

void BodyKitsSection::Appear() {
    StylingSection::Appear();
    AppearAll(bodyKitItems_);
}

void BodyKitsSection::Desappear() {
    StylingSection::Desappear();
    DesappearAll(bodyKitItems_);
}

Vinyls::Vinyls(Handler<> closeAction, const CarVisual& currentVisual)
    : StylingSection(std::move(closeAction), currentVisual, "styling.section.vinyls") {
    SetName("Vinyls");
}

}  // namespace Tavro::UI
