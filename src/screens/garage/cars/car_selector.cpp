/*
 * Builds the car picker and links its three controls: the my-cars button, the row of class buttons
 * and the car list. A tap on a class button runs SetClassActive in the menu, which moves the light
 * and then reports the class through its handler to ShowClassCars, and that changes the list's
 * mode. The my-cars button goes the other way round, putting out the lit class before the list
 * turns to the opened cars. The two paths together keep the lit button in step with what the list
 * shows.
 */
#include "screens/garage/cars/car_selector.h"

#include <fmt/core.h>

#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "screens/garage/cars/cars_list.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kLit{1, 1, 1, 1};
constexpr Rgba kUnlit{0.27f, 0.27f, 0.27f, 1};
// Slightly less than a button's width of 0.1491, so neighbours overlap by about 0.006 screen
// heights.
constexpr float kClassStep = 0.143f;

}  // namespace

// The picture starts in the grey of kUnlit with zero alpha, so nothing shows until Appear fades it
// in.
CarClassButton::CarClassButton(int carClass) {
    Style("w:0.1491sh;h:0.10185sh;").SetName("CarClassButton");
    const Atlas& main = Atlas::Get("main");
    buttonBack_ = Add<TexturedRect>({"buttonBack", "c:0sh;m:0sh;color:#45454500;"},
                                    main[fmt::format("button.car.class.{}", carClass)]);
    border_ = Add<Panel>({"button border", "w:100%;h:100%;c:0sh;m:0sh;z-index:3;opacity:0;"},
                         ScreenHeight(0.02037037f), main["button.car.class.border"], 22);
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    Own(*controller_);
}

// Stops a running fade first, as it would otherwise go on towards the old colour. The flag lets a
// later Appear pick the bright colour again.
void CarClassButton::ActivateClassButton() {
    lit_ = true;
    buttonBack_->StopAnimation().SetColor(kLit);
}

void CarClassButton::DeactivateClassButton() {
    lit_ = false;
    buttonBack_->StopAnimation().SetColor(kUnlit);
}

void CarClassButton::SetAction(Action action) {
    controller_->SetAction(std::move(action));
}

// Fades to the colour that lit_ calls for, so a class chosen earlier comes back bright.
void CarClassButton::Appear() {
    buttonBack_->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop,
                                         Anim::Color(lit_ ? kLit : kUnlit));
    FadeToOpaque(*border_);
}

void CarClassButton::Desappear() {
    FadeToClear(*buttonBack_);
    FadeToClear(*border_);
}

CarClassMenu::CarClassMenu(Handler<int> changeClassAction)
    : changeClassAction_(std::move(changeClassAction)) {
    Style("w:1.01sh;h:0.11111sh;").SetName("CarClassMenu");
    // Classes count from 1 and the array from 0: class 3 sits in element 2, at 2 * 0.143 = 0.286
    // screen heights from the left.
    for (int k = 1; k <= kClasses; ++k) {
        const Ref<CarClassButton> button = Add<CarClassButton>({}, k);
        button->Top(ScreenHeight(0.005f)).Left(ScreenHeight(static_cast<float>(k - 1) * kClassStep));
        button->SetName(fmt::format("CarClassButton.{}", k));
        button->SetAction({this, [this, k] { SetClassActive(k); }});
        carClassButtons_[static_cast<std::size_t>(k - 1)] = button;
    }
}

// Takes 1 to 7; the array's at() throws for anything else. The old button goes out before the new
// one lights, so a tap on the class already lit leaves it lit. The handler is called even then.
void CarClassMenu::SetClassActive(int classIndex) {
    if (currentActiveClass_ != 0) {
        button(currentActiveClass_).DeactivateClassButton();
    }
    currentActiveClass_ = classIndex;
    button(classIndex).ActivateClassButton();
    changeClassAction_(classIndex);
}

// Calls no handler, so the caller has to change the list itself.
void CarClassMenu::DeactiveButtons() {
    if (currentActiveClass_ != 0) {
        button(currentActiveClass_).DeactivateClassButton();
    }
    currentActiveClass_ = 0;
}

void CarClassMenu::Appear() {
    AppearAll(carClassButtons_);
}

void CarClassMenu::Desappear() {
    DesappearAll(carClassButtons_);
}

CarSelector::CarSelector()
    : CanvasScreen("CarSelector",
                   {.showBottomGradient = true, .topOffset = true, .backdrop = "cars.backdrop"}) {
    container().SetName("CarSelecor");
    myCarsButton_ =
        backCanvas().Add<LabelButton>({"myCarsButton", "w:0.33sh;h:0.102sh;c:-0.501sh;t:0.005sh;z-index:10;"},
                                      ButtonStyles::BlueButton(), 0.039f, "garage.button.mycars", true);
    myCarsButton_->SetAction({this, &CarSelector::MyCarButtonAction});
    carClassMenu_ = backCanvas().Add<CarClassMenu>({}, Handler<int>(this, &CarSelector::ShowClassCars));
    carClassMenu_->Style("t:0sh;center:0.168sh;");
    line_ = backCanvas().Add<TexturedRect>(
        {"line", "c:0sh;t:0.11111111sh;w:100%;h:0.00277777sh;pc:0,0.023#sh;color:#3C587A00;"});
    carsList_ = backCanvas().Add<CarsList>({}, false);
}

void CarSelector::MyCarButtonAction() {
    carClassMenu_->DeactiveButtons();
    carsList_->OpenMyCars();
}

// The menu's number is used unchanged as the CarClass value.
void CarSelector::ShowClassCars(int classID) {
    carsList_->ChangeListMode(static_cast<CarClass>(classID));
}

void CarSelector::Appear() {
    CanvasScreen::Appear();
    myCarsButton_->Appear();
    carClassMenu_->Appear();
    FadeToOpaque(*line_);
    carsList_->Appear();
}

void CarSelector::Desappear() {
    CanvasScreen::Desappear();
    myCarsButton_->Desappear();
    carClassMenu_->Desappear();
    FadeToClear(*line_);
    carsList_->Desappear();
}

}  // namespace Tavro::UI
