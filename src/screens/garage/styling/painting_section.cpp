/*
 * Fits the general pooled list to paints, for the body and for the wheels. Paints travel through
 * the base class as plain integers, so the overrides cast to PaintID or PaintPool on the way in
 * and back on the way out. Each tile gets its picture from a renderer of its own, which is made
 * when the tile is first visible and removed together with it.
 */
#include "screens/garage/styling/painting_section.h"

#include "commands/car_commands.h"
#include "engine/render/texture.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/collectables.h"
#include "game/player/player_state.h"
#include "game_ui/fades.h"
#include "game_ui/icons/sample_renderers.h"
#include "race/cars/paint.h"
#include "screens/garage/styling/area_selector.h"
#include "screens/garage/styling/rubricator_menu.h"
#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

/// Clear, in the colour of the list's ground.
constexpr IconRenderParams kSample{155, 155, {2 / 255.0f, 39 / 255.0f, 53 / 255.0f, 0}};

}  // namespace

PaintItem::PaintItem(PaintID paint, bool selected, bool def)
    : PooledItem(static_cast<int>(paint), selected, def) {
    SetName("PaintItem");
    // The default paint stays available even when the player has not opened it.
    if (!def && !Player().Collectables->paints.IsOpened(paint)) {
        SetBlocked(true);
    }
    roundShadow_ = Add<TexturedRect>({"roundShadow", "m:0sh;c:0sh;opacity:0;z-index:7;"},
                                     Atlas::Get("styling")["styling.item.pain.shadow"]);
    roundShadow_->Style("size:0.170370370370sh;");
    paintIcon_ = Add<TexturedRect>({"paintIcon", "w:0.1436sh;h:0.1436sh;m:0sh;c:0sh;opacity:0;z-index:8;"});
    // Hidden until a texture arrives; until then only the round shadow can be seen.
    paintIcon_->Hide();
}

void PaintItem::Update() {
    PooledItem::Update();
    // The flag is tested first, so once the picture has been asked for, later updates skip the
    // visibility check.
    if (!iconChecked_ && realVisible()) {
        CheckIcon();
    }
}

void PaintItem::CheckIcon() {
    // Sets the flag and tests its old value in one step, so a second call cannot make another
    // renderer and lose hold of the first.
    if (std::exchange(iconChecked_, true)) {
        return;
    }
    iconRenderer_ = Make<PaintRenderer>(paint(), kSample);
    iconRenderer_->RenderSample();
    iconRenderer_->icon.BindObserver(this, [this](const Ref<Engine::Texture>& texture) {
        // The observer may be handed a null texture; the icon is shown only for a real one.
        if (texture) {
            paintIcon_->SetTexture(texture).Show();
        }
    });
}

void PaintItem::Remove() {
    PooledItem::Remove();
    // A tile that was never visible has no renderer to remove.
    if (iconRenderer_) {
        iconRenderer_->Remove();
    }
}

void PaintItem::Appear() {
    PooledItem::Appear();
    AppearAll(roundShadow_, paintIcon_);
}

void PaintItem::Desappear() {
    PooledItem::Desappear();
    DesappearAll(roundShadow_, paintIcon_);
}

PaintingSection::PaintingSection(Handler<> closeAction, const CarVisual& currentVisual,
                                 const CarVisual& defaultVisual)
    : PooledSection(std::move(closeAction), currentVisual, defaultVisual, "styling.section.painting") {
    SetName("PaintingSection");
    // Waits until the base is built, as virtual calls from the base constructor would not reach
    // the overrides below.
    CreateComponents(Make<PaintingMenu>(), Make<PaintingAreaSelector>());
}

std::vector<int> PaintingSection::PoolValues(int pool) const {
    std::vector<int> values;
    // The pool number is cast straight to PaintPool, so the numbers handed in must match the
    // values of that enum.
    for (const PaintID paint : Paint::GetByPool(static_cast<PaintPool>(pool))) {
        values.push_back(static_cast<int>(paint));
    }
    return values;
}

int PaintingSection::PoolOf(int value) const {
    // The namespace must be spelled out: a bare PoolOf would find this member, which hides the
    // free function of the same name.
    return static_cast<int>(Tavro::PoolOf(static_cast<PaintID>(value)));
}

bool PaintingSection::Owns(int value) const {
    return Player().Collectables->paints.IsOpened(value);
}

// An unknown area reads as 0, which looks the same as a paint whose value is 0.
int PaintingSection::ValueOf(const CarVisual& visual, int area) const {
    switch (area) {
        case 0: return static_cast<int>(visual.paintBody);
        case 1: return static_cast<int>(visual.paintWheels);
        default: return 0;
    }
}

// Only area 1 goes to the wheels; any other number changes the body paint.
void PaintingSection::SetValue(CarVisual& visual, int area, int value) const {
    (area == 1 ? visual.paintWheels : visual.paintBody) = static_cast<PaintID>(value);
}

// Tiles are made unselected, so the highlight has to be set afterwards.
Ref<PooledItem> PaintingSection::MakeItem(int value, bool def) const {
    return Make<PaintItem>(static_cast<PaintID>(value), false, def);
}

// Sends body and wheel paint as a pair for the variant named in the look, even if only one of them
// has changed.
void PaintingSection::Commit(const CarVisual& visual) const {
    Send<SetPaints>(carData().id(), visual.variant, visual.paintBody, visual.paintWheels);
}

}  // namespace Tavro::UI
