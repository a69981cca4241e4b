/*
 * Runs the screen on which a car's look is changed: a bottom menu, one open section at a time, and
 * a 3D car that shows the result. OpenSectionAction hides the menu and adopts the chosen section.
 * Looks that the section raises go through UpdateVisual into currentVisual_ and on to the garage.
 * CloseSection hands the section's lock state to its menu button and brings the menu back.
 * currentVisual_ outlives the sections, so the next one starts from whatever was previewed last.
 */
#include "screens/garage/styling/styling_screen.h"

#include <algorithm>

#include "framework/localization.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/player/cars_collection.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/fades.h"
#include "game_ui/icons/car_renderers.h"
#include "race/cameras/garage_controllers.h"
#include "race/cars/player_garage.h"
#include "screens/common/orbit_drag_area.h"
#include "screens/garage/styling/body_kits_section.h"
#include "screens/garage/styling/disks_section.h"
#include "screens/garage/styling/painting_section.h"
#include "screens/garage/styling/styling_stage.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

using Camera::Garage::CarOrbitCC;

/// The shares of the screen's height by which the car is framed higher than the orbit aims it, close up (as
/// the rims are shown) and from afar.
constexpr float kCarFrameShiftNear = 0.22f;
constexpr float kCarFrameShiftFar = 0.04f;

constexpr float kHideMenuDelay = 0.15f;
constexpr Rgba kPressedTint{0.8f, 0.8f, 0.8f, 1};

}  // namespace

StylingMenuButton::StylingMenuButton(std::string_view itemName) {
    const Atlas& styling = Atlas::Get("styling");
    Style("w:0.23sh;h:0.21sh;z-index:5;").SetName(Localization::GetString(itemName));
    // Icon and label start fully transparent and show only once Appear has run.
    itemIcon_ = Add<TexturedRect>({"itemIcon", "m:-0.02sh;c:0sh;color:#fff0;"}, styling[itemName]);
    itemLabel_ = Add<Label>({"itemLabel", "t:0.155sh;c:0sh;width:100%;color:#fff0;"}, ScreenHeight(0.047f),
                            TextAlign::center, TextVAlign::top);
    itemLabel_->SetMultyline(false).SDF_Effect_Stroke(Rgba(0, 0, 0, 1), 0.1f, 0.8f);
    itemLabel_->SetTextByID(itemName);
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    Own(*controller_);
}

StylingMenuButton& StylingMenuButton::SetAction(Action action) {
    controller_->SetAction(std::move(action));
    return *this;
}

void StylingMenuButton::MarkWarning(bool warning) {
    if (std::exchange(haveWarning_, warning) == warning) {
        return;
    }
    if (warning) {
        warningIcon_ = Add<TexturedRect>({"warningIcon", "r:0sh;t:0.025sh;z-index:5;"},
                                         Atlas::Get("styling")["styling.item.lock"] * 1.2f);
        warningIcon_->SetOuter();
        return;
    }
    // The member is emptied at once, so a new mark during the fade gets an icon of its own. The
    // callback's Ref keeps the old one alive until it is removed.
    const Ref<TexturedRect> icon = std::exchange(warningIcon_, nullptr);
    icon->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart, {icon, [icon] { icon->Remove(); }},
                                  Anim::Opacity(0));
}

void StylingMenuButton::Appear() {
    // warningIcon_ is null while there is no mark, so AppearAll is handed a null Ref then.
    AppearAll(itemIcon_, itemLabel_, warningIcon_);
}

void StylingMenuButton::Desappear() {
    DesappearAll(itemIcon_, itemLabel_, warningIcon_);
}

void StylingMenuButton::Hover() {
    // Keeping the current alpha lets a press during a fade change the tint without making the
    // button jump to full opacity.
    itemIcon_->SetColor(WithAlpha(kPressedTint, itemIcon_->color().a));
    itemLabel_->SetColor(WithAlpha(kPressedTint, itemLabel_->color().a));
}

void StylingMenuButton::Out() {
    itemIcon_->SetColor(WithAlpha(kWhite, itemIcon_->color().a));
    itemLabel_->SetColor(WithAlpha(kWhite, itemLabel_->color().a));
}

StylingMenu::StylingMenu(Handler<SectionType> changeSectionAction)
    : changeSectionAction_(std::move(changeSectionAction)) {
    SetName("StylingMenu");
    const auto make = [this](std::string_view key, std::string_view placement, SectionType type) {
        const Ref<StylingMenuButton> button = Add<StylingMenuButton>({}, key);
        // Placement is applied after the button's own style, so the 0.4sh of body kits replaces
        // the usual width of 0.23sh.
        button->Style(placement);
        button->SetAction({this, [this, type] { changeSectionAction_(type); }});
        return button;
    };
    bodyKitsButton_ = make("styling.section.bodykits", "w:0.4sh;c:-0.3sh;t:0sh;", SectionType::bodyKits);
    paintingButton_ = make("styling.section.painting", "c:0sh;t:0sh;", SectionType::painting);
    discsButton_ = make("styling.section.disks", "c:0.25sh;t:0sh;", SectionType::discs);
}

StylingMenuButton* StylingMenu::button(SectionType type) const {
    switch (type) {
        case SectionType::bodyKits: return bodyKitsButton_.get();
        case SectionType::painting: return paintingButton_.get();
        case SectionType::discs: return discsButton_.get();
        // The menu and vinyls types have no button, and SetWarning then does nothing.
        default: return nullptr;
    }
}

void StylingMenu::SetWarning(SectionType type, bool warning) {
    if (StylingMenuButton* menuButton = button(type)) {
        menuButton->MarkWarning(warning);
    }
}

void StylingMenu::UnmarkWarningAll() {
    for (const SectionType type : {SectionType::bodyKits, SectionType::painting, SectionType::discs}) {
        UnmarkWarning(type);
    }
}

void StylingMenu::Appear() {
    AppearAll(bodyKitsButton_, paintingButton_, discsButton_);
}

void StylingMenu::Desappear() {
    DesappearAll(bodyKitsButton_, paintingButton_, discsButton_);
}

StylingScreen::StylingScreen() : StylingScreen(Player().Cars->activeCar.value()->id()) {}

StylingScreen::StylingScreen(CarPrefabID prefabID) : Screen("StylingScreen") {
    PlayerCarData* car = Player().Cars->GetCar(prefabID);
    if (!car) {
        throw std::invalid_argument("The styling screen needs a car of the player's list");
    }
    carData_ = car;
    // This is a copy: previews change it and leave the player's car alone. UpdateDefaultVisual
    // reads it, so it must be filled first.
    currentVisual_ = carData_->GetCarData().visualData;
    UpdateDefaultVisual();
    InitOrbitCameraView();
    CreateComponents();
}

// Rebuilds the default look for the car's active variant and fills the gaps in currentVisual_ from
// it. An active variant that is not among the configs counts as index 0.
void StylingScreen::UpdateDefaultVisual() {
    const auto& configs = carData_->variantsConfig();
    const auto active = std::find(configs.begin(), configs.end(), carData_->activeVariant.value());
    activeCarVariantIndex_ = active == configs.end() ? 0 : static_cast<int>(active - configs.begin());
    const std::vector<CarSkinVariant>& variants = carData_->carPrefab.skinVariants;
    if (variants.empty()) {
        defaultCarVisual_ = currentVisual_;
        return;
    }
    // There may be fewer skin variants than configs: index 2 with two variants gives min(2, 1) =
    // 1, the last one.
    const CarVisual& skinDefault =
        variants[std::min(static_cast<std::size_t>(activeCarVariantIndex_), variants.size() - 1)]
            .defaultVisual;
    defaultCarVisual_ = skinDefault;
    // Variant and aerography follow the current look, so the default look never differs from it in
    // these two.
    defaultCarVisual_.variant = currentVisual_.variant;
    defaultCarVisual_.aerography = currentVisual_.aerography;
    // A paint of missed or a disc of 0 counts as unset. Each is filled on its own, so a look with
    // only discRear at 0 keeps its front disc and both paints.
    if (currentVisual_.paintBody == PaintID::missed) {
        currentVisual_.paintBody = skinDefault.paintBody;
    }
    if (currentVisual_.paintWheels == PaintID::missed) {
        currentVisual_.paintWheels = skinDefault.paintWheels;
    }
    if (currentVisual_.discFront == 0) {
        currentVisual_.discFront = skinDefault.discFront;
    }
    if (currentVisual_.discRear == 0) {
        currentVisual_.discRear = skinDefault.discRear;
    }
}

void StylingScreen::InitOrbitCameraView() {
    orbitController_ =
        Make<CarOrbitCC>(OrbitDragArea::kAnchor, OrbitDragArea::kBaseRotation, OrbitDragArea::kCarLength);
    // The sections' bands, their chips and Apply take the lower part of the screen: the car stands above
    // them.
    orbitController_->SetFrameShift(kCarFrameShiftNear, kCarFrameShiftFar);
    // A z-index of 2 puts the drag area under the menu at 5 and an open section at 10.
    container().Add<OrbitDragArea>(
        {"touchArea", "size:100%;color:#fff4;pixel-correction:0.1,0,0,0#sh;z-index:2;"}, *orbitController_);
}

void StylingScreen::CreateComponents() {
    stylingMenu_ =
        container().Add<StylingMenu>({"StylingMenu", "w:100%;h:0.2176sh;b:0sh;c:0sh;z-index:5;"},
                                     Handler<SectionType>(this, &StylingScreen::OpenSectionAction));
    bottomBack_ =
        container().Add<TexturedRect>({"bottomBack", "b:0sh;c:0sh;w:100%;h:0.2176sh;color:#000000BF;"});
    // Starts invisible; Appear raises it to 0.75, about the alpha that BF gives in its colour (191
    // / 255).
    bottomBack_->SetOpacity(0);
}

void StylingScreen::Appear() {
    stylingMenu_->Appear();
    bottomBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(0.75f));
}

void StylingScreen::Activation(Action onComplited) {
    Appear();
    Screen::Activation({});
    PushCameraController(orbitController_);
    onComplited();
    // The garage may be absent, and the screen then runs without its car. The view mode is
    // switched on first, as it names the car that the look is meant for.
    if (PlayerGarage* garage = StylingStage::Garage()) {
        garage->SetStylingCarViewMode(true, carData_->id());
        garage->ChangeStylingCarVisual(currentVisual_);
    }
}

void StylingScreen::Deactivation(Action onComplited) {
    Screen::Deactivation({});
    // Takes off the controller that Activation pushed; the two calls must stay paired.
    PopCameraController();
    onComplited();
    if (PlayerGarage* garage = StylingStage::Garage()) {
        garage->SetStylingCarViewMode(false, CarPrefabID{});
    }
}

void StylingScreen::Remove() {
    Screen::Remove();
    // With the section let go, a HideMenu timer that still fires finds nothing to do.
    currentStylingSection_ = nullptr;
}

void StylingScreen::HideMenu() {
    stylingMenu_->Desappear();
    Timer::Once(kHideMenuDelay,
                {this,
                 [this] {
                     // A section closed quickly brings the menu back before this runs.
                     if (currentStylingSection_) {
                         stylingMenu_->Hide();
                     }
                 }},
                "HideMenu Timer");
}

void StylingScreen::OpenSectionAction(SectionType type) {
    // One section at a time: another opened here would replace the Ref to the first, which
    // CloseSection could then no longer reach.
    if (currentStylingSection_) {
        return;
    }
    HideMenu();
    const Handler<> close{this, &StylingScreen::CloseSection};
    Ref<StylingSection> section;
    switch (type) {
        case SectionType::bodyKits: {
            const Ref<BodyKitsSection> kits = Make<BodyKitsSection>(close, currentVisual_);
            // Any body kit change lifts the lock marks from all three buttons, not just its own.
            // CloseSection later sets the mark only for the section being closed.
            kits->onVisualAttributeChange.Subscribe(
                this, [this](const CarVisual& /*visual*/) { stylingMenu_->UnmarkWarningAll(); });
            section = kits;
            break;
        }
        case SectionType::painting:
            section = Make<PaintingSection>(close, currentVisual_, defaultCarVisual_);
            break;
        // The menu has no button for this type, so only a direct call gets here.
        case SectionType::vinyls: section = Make<Vinyls>(close, currentVisual_); break;
        case SectionType::discs:
            section = Make<DisksSection>(close, currentVisual_, defaultCarVisual_, *orbitController_);
            break;
        case SectionType::menu: return;
    }
    currentSectionType_ = type;
    currentStylingSection_ = section;
    section->onVisualAttributeChange.Subscribe(this, &StylingScreen::UpdateVisual);
    container().Adopt(*section, {"section", "size:100%;z-index:10;"});
}

void StylingScreen::UpdateVisual(const CarVisual& visual) {
    currentVisual_ = visual;
    // Runs before the garage gets the look, so that unset paints and discs are already filled in.
    UpdateDefaultVisual();
    if (PlayerGarage* garage = StylingStage::Garage()) {
        garage->ChangeStylingCarVisual(currentVisual_);
    }
    // The cached file may show an earlier look of this prefab and variant, so it is dropped on
    // every change, previews included.
    PlayerCashedRenderer::RemoveCashedFile(carData_->carPrefab, currentVisual_.variant);
}

void StylingScreen::CloseSection() {
    StylingSection* section = currentStylingSection_.get();
    if (!section) {
        return;
    }
    // The warning is read while the section is still held, because clearing the Ref below may
    // destroy it.
    section->haveWarning() ? stylingMenu_->MarkWarning(currentSectionType_)
                           : stylingMenu_->UnmarkWarning(currentSectionType_);
    section->onVisualAttributeChange.Unsubscribe(this, &StylingScreen::UpdateVisual);
    currentStylingSection_ = nullptr;
    // The HideMenu timer may have hidden the whole menu, which has to be undone before its buttons
    // fade in.
    stylingMenu_->Show();
    stylingMenu_->Appear();
}

}  // namespace Tavro::UI
