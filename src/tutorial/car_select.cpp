/*
 * Loads the showroom scene, puts the starter cars in it and lets the player swipe between them
 * until the server grants one. CarSelect owns the cars, the selection and the glide; CarSelectGUI
 * turns drags and button presses into calls on it; SwipeCC holds the view that CarSelect writes
 * and turns it into the real camera's pose. Control runs from SceneReady through CheckReady and
 * onReady to the greeting, then to the choice, the command and GoToGarage. The GUI must exist
 * before the scene is ready, because the camera is placed through its controller.
 */
#include "tutorial/car_select.h"

#include <cmath>

#include "catalogues/car_info.h"
#include "catalogues/cars.h"
#include "commands/player_commands.h"
#include "core/numbers.h"
#include "engine/log.h"
#include "engine/scene/node.h"
#include "engine/scene/space.h"
#include "engine/time.h"
#include "framework/assets/bundle_manager.h"
#include "framework/localization.h"
#include "framework/services/gyro_offset_controller.h"
#include "framework/timer.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/indicators/load_screen.h"
#include "race/cameras/effect_camera.h"
#include "race/cars/car.h"
#include "race/cars/car_skin.h"
#include "screens/home/home_environment.h"
#include "tutorial/overlays/dialogues.h"
#include "ui/anim/key_frames.h"
#include "ui/input/finger_touch_state.h"
#include "ui/text/label.h"

namespace Tavro::Tutorial {
namespace {

using namespace UI;
using namespace UI::Tutorial;

constexpr float kFov = 50;
constexpr float kDialogueDelay = 0.7f;
constexpr float kHintFade = 0.3f;
// Shorter than CarSelect::kSwipeTime (0.5 s against 0.75 s), so the button is back before the
// glide ends. A press at that moment takes the car being approached, since MoveTo sets activeCar
// at the start.
constexpr float kTakeButtonReturn = 0.5f;
/// The load screen on the way to the garage stays at least this long.
constexpr float kGarageLoadMinimum = 3;
/// Of the cover on the way to the garage: above the guide's dimmed layer and the settings cog that the hub's
/// first lesson lifts over it, both of which are built while the garage still loads.
constexpr int kGarageCoverZIndex = 1000;
constexpr const char* kDialogueStyle = "c:0sh;m:0sh;z-index:10;";

struct StarterCar {
    CarPrefabID model;
    Vector3 cameraPosition;
    Vector3 cameraTarget;
};

// The index is the link between everything: entry 2 stands at the scene node "cars/2" and fills
// slot 2 of each array in CarSelect. Reordering the entries moves the cars to other slots.
constexpr std::array<StarterCar, CarSelect::kCarCount> kStarterCars{{
    {CarPrefabID::VwGolfGT6, {2.88f, 1.03f, -4.86f}, {1.202901f, 0.5526071f, -6.761536f}},
    {CarPrefabID::CobraMustang, {2.24f, 1.04f, -0.02f}, {-0.3345611f, 0.5422539f, -0.6199865f}},
    {CarPrefabID::Mazda3, {2.05f, 1.11f, 5.41f}, {-0.1778109f, 0.6613876f, 5.594408f}},
    {CarPrefabID::Bmw3E30, {3.72f, 1.02f, 17.68f}, {0.963845f, 0.4963481f, 17.30812f}},
}};

// Variant 0 supplies the look; a prefab without one gets a default CarVisual instead of a null
// dereference.
CarVisual DefaultLook(const CarPrefab& prefab) {
    const CarSkinVariant* stock = prefab.GetVariantDesc(0);
    return stock ? stock->defaultVisual : CarVisual{};
}

Vector3 Between(Vector3 from, Vector3 to, float a) {
    return from + (to - from) * a;
}

}  // namespace

SwipeCC::SwipeCC() {
    SetFov(kFov);
}

// The lean goes into a copy, so cameraPosition keeps the view that CarSelect set and the offset
// does not add up from frame to frame. The rotation is worked out from the shifted point, which
// keeps the target in the centre.
void SwipeCC::Update() {
    CameraController::Update();
    const Vector2 offset = Device::GyroOffsetController::offset();
    Vector3 p = cameraPosition;
    if (offset.x != 0) {
        // The cross product is not normalised, so the sideways shift grows with the distance to
        // the target. The first car is about 2.58 units away, so an offset of 1 shifts the camera
        // by about 0.26.
        p += glm::cross(targetPosition - cameraPosition, cameraUp) * (offset.x * 0.1f);
    }
    if (offset.y != 0) {
        p += cameraUp * (offset.y * 0.2f);
    }
    if (camera()) {
        camera()->SetPosition(p);
        camera()->SetRotation(LookRotation(targetPosition - p, cameraUp));
    }
}

CarSelectGUI::CarSelectGUI(CarSelect& environment) : GUI(environment), carsEnv_(environment) {}

void CarSelectGUI::Created() {
    GUI::Created();
    swipeCC_ = Make<SwipeCC>();
    carsEnv_->SetCameraController(swipeCC_);
    carsEnv_->onReady.Subscribe(this, &CarSelectGUI::CarsReady);
}

// Together with CarSelect::kReadyDelay, the greeting comes about 1.3 s after the last model is
// ready (0.6 + 0.7).
void CarSelectGUI::CarsReady() {
    Timer::Once(kDialogueDelay, {this, &CarSelectGUI::ShowFirstDialogue}, "CarSelectGUI.CarsReady");
}

// The swipe area and the take button are not built until the player continues, so no car can be
// chosen during the greeting. The handler leaves the event's action enabled, so the dialogue then
// removes itself.
void CarSelectGUI::ShowFirstDialogue() {
    const Ref<TutorialCharacterDialogue> dialogue = Make<TutorialCharacterDialogue>(
        CharacterID::redHairGirl, Localization::GetString("tutorial.carSelect.dialogue.1"),
        CharacterPosition::left);
    rootNode().Adopt(*dialogue, {"tutorialDialogue", kDialogueStyle});
    dialogue->onContinue.Subscribe(this, [this](DialogueContinue&) { ShowChoice(); });
    dialogue->Appear();
}

// A full-screen holder catches the drags. The button lies above it (z-index 12 over 10) to get its
// own presses, while the hint ignores events so that a drag begun on it still reaches the holder.
void CarSelectGUI::ShowChoice() {
    swipeHolder_ = rootNode().Add<Rect>({"swipeHolder", "width:100%;height:100%;z-index:10;"});
    swipeHolder_->OnFingerDrag({this, &CarSelectGUI::DragStarted});
    swipeHint_ = rootNode().Add<Label>({"swipeHint", "width:100%;height:0.06sh;bottom:0.2sh;z-index:11;"},
                                       ScreenHeight(0.05f), TextAlign::center, TextVAlign::top);
    // The showroom's floor is pale, so the white line has a thin dark edge.
    swipeHint_->SDF_SetThreshold(0.1f, 0.58f).SDF_Effect_Stroke(Rgba(0, 0.06f, 0.09f, 0.85f), 0.3f, 0.9f);
    swipeHint_->SetTextByID("tutorial.carSelect.hint");
    swipeHint_->IgnoreEvents();
    // With `right` the finger glides to the left, which is the drag that DragStarted answers with
    // MoveNext.
    actionIcon_ = rootNode().Add<Action_Drag>({"actionDrag", "center:0.5sh;bottom:0.41sh;z-index:11;"},
                                              Action_Drag::DragDirection::right);
    takeButton_ =
        rootNode().Add<LabelButton>({"takeButton", "c:0sh;b:0.037sh;z-index:12;width:0.6sh;height:0.14sh;"},
                                    ButtonStyles::GreenButton(), 0.052f, "tutorial.carSelect.button", true);
    takeButton_->SetAction({this, &CarSelectGUI::TakeSelectedCar});
    takeButton_->Appear();
}

void CarSelectGUI::DragStarted(Element& /*element*/, UIEvent& event) {
    const FingerTouchState* finger = event.touchState();
    if (!finger || !carsEnv_.inPlay()) {
        return;
    }
    const Vector2 travel = finger->position - finger->startPosition;
    // A mostly vertical drag is ignored: a travel of (10, 40) does nothing, while (40, 10) goes to
    // the previous car and (-40, 10) to the next.
    if (std::abs(travel.y) > std::abs(travel.x)) {
        return;
    }
    travel.x > 0 ? carsEnv_->MovePrev() : carsEnv_->MoveNext();
    takeButton_->Desappear();
    // Only the first accepted swipe finds the hint here. The lambda captures the pointer itself,
    // because the member is cleared below, before the fade is over.
    if (swipeHint_.inPlay()) {
        swipeHint_->Animate(kHintFade, Anim::Opacity(0));
        Timer::Once(kHintFade, {swipeHint_, [hint = swipeHint_.get()] { hint->Remove(); }});
        swipeHint_ = nullptr;
    }
    Element::Release(actionIcon_);
    Timer::Once(kTakeButtonReturn, {this, &CarSelectGUI::ShowTakeButton}, "TakeCarApper");
}

// A timer from an earlier swipe may fire after the car was requested; the flag keeps it from
// bringing the button back.
void CarSelectGUI::ShowTakeButton() {
    if (!requestSended_ && takeButton_.inPlay()) {
        takeButton_->Appear();
    }
}

// Once a car is taken there is nothing to swipe, and the guide's translucent farewell would show the hint
// beneath it; a refusal gives the choice, and the hint, back.
void CarSelectGUI::ShowSwipeHints(bool shown) {
    for (Element* hint :
         {static_cast<Element*>(swipeHint_.get()), static_cast<Element*>(actionIcon_.get())}) {
        // Either pointer may be null: swipeHint_ is cleared by the first swipe.
        if (hint && !hint->removed()) {
            hint->SetVisible(shown);
        }
    }
}

void CarSelectGUI::TakeSelectedCar() {
    takeButton_->Desappear();
    swipeHolder_->Hide();
    ShowSwipeHints(false);
    // The exchange sets the flag and tests its old value in one step, so a second press sends no
    // second command. The flag stays set after a success and is cleared by a refusal.
    if (std::exchange(requestSended_, true) || !carsEnv_->activeCar.value()) {
        return;
    }
    const Ref<TakeFirstCar> command = Send<TakeFirstCar>(carsEnv_->activeCar.value()->prefab.prefabID);
    command->onSuccess = {this, &CarSelectGUI::CarTaken};
    command->onFailure = {this, &CarSelectGUI::CarRefused};
    // A command that the server could not run is undone without an answer; the choice comes back as after
    // a refusal.
    command->onUndo.Subscribe(this, [this] { CarRefused("notAllowed"); });
}

// The garage waits for the player to continue. The environment is held weakly, so it is checked
// again when the handler runs.
void CarSelectGUI::CarTaken() {
    const Ref<TutorialCharacterDialogue> dialogue = Make<TutorialCharacterDialogue>(
        CharacterID::redHairGirl, Localization::GetString("tutorial.carSelect.dialogue.2"),
        CharacterPosition::left);
    rootNode().Adopt(*dialogue, {"tutorialDialogue", kDialogueStyle});
    dialogue->onContinue.Subscribe(this, [this](DialogueContinue&) {
        if (carsEnv_.inPlay()) {
            carsEnv_->GoToGarage();
        }
    });
    dialogue->Appear();
}

void CarSelectGUI::CarRefused(const std::string& error) {
    // The player already has a first car, so there is nothing left to choose and the farewell is
    // skipped.
    if (error == "alreadyTaked") {
        carsEnv_->GoToGarage();
        return;
    }
    // Any other refusal gives the choice back, or the take button would stay hidden for good.
    Engine::Log::Debug("The first car was refused: " + error);
    // Both onFailure and onUndo lead here. The first call clears the flag, so a second one for the
    // same command stops at this test.
    if (!requestSended_) {
        return;
    }
    swipeHolder_->Show();
    ShowSwipeHints(true);
    requestSended_ = false;
    takeButton_->Appear();
}

CarSelect::CarSelect(bool isStartup) : isStartup_(isStartup) {}

void CarSelect::Created() {
    Environment::Created();
    SetCamera(Make<UI::Camera::GarageCamera>());
    selectGUI_ = Make<CarSelectGUI>(*this);
    SetGui(selectGUI_);
    // The environment may be removed before the bundle arrives; the bundle is then unloaded
    // instead of becoming the scene of a removed environment.
    const auto install = [this](BundleDescriptor& bundle) {
        !removed() ? SetScene(bundle) : BundleManager::UnloadBundle(bundle);
    };
    BundleManager::LoadBundle("locations/car_choose", "car_choose", {this, install});
}

void CarSelect::SceneReady() {
    Environment::SceneReady();
    for (int index = 0; index < kCarCount; ++index) {
        CreateCar(index);
    }
    selectedCarIndex_ = 0;
    activeCar.SetValue(activeCars_[0]);
    PlaceCamera(0);
    // If a model reports ready inside InitModel, its car is not yet in activeCars_ and that check
    // gives up. This call, made once all the slots are filled, catches the case.
    CheckReady();
}

void CarSelect::CreateCar(int index) {
    const StarterCar& starter = kStarterCars.at(static_cast<std::size_t>(index));
    const CarPrefab* prefab = Cars::GetPrefab(starter.model);
    if (!prefab) {
        throw std::runtime_error("No starter car " + EnumName(starter.model));
    }
    Ref<Car> car = Make<Car>(CarInfo{prefab, DefaultLook(*prefab)});
    Engine::Node* slot = sceneGO() ? sceneGO()->Find("cars/" + std::to_string(index)) : nullptr;
    car->GetSkin().Configure({.steerEnabled = true});
    // Subscribed before InitModel, so that a model that is ready at once is not missed.
    car->GetSkin().onReady.Subscribe(this, &CarSelect::CheckReady);
    car->GetSkin().InitModel(false);
    // Without a matching node in the scene the car is still created and keeps its initial
    // transform.
    if (slot) {
        car->GetSkin().SetTransform(slot->position(), slot->rotation());
    }
    activeCars_.at(static_cast<std::size_t>(index)) = car;
    cameraPosition_.at(static_cast<std::size_t>(index)) = starter.cameraPosition;
    cameraTarget_.at(static_cast<std::size_t>(index)) = starter.cameraTarget;
    // A roll of zero: the world's up, turned only by the look from the camera to its car.
    cameraUp_.at(static_cast<std::size_t>(index)) =
        LookRotation(starter.cameraTarget - starter.cameraPosition, kUp) * kUp;
}

// Runs after each model and passes once, when no slot is empty and all models are ready. `ready_`
// is set before the delay, so ready() turns true 0.6 s before onReady fires.
void CarSelect::CheckReady() {
    if (ready_) {
        return;
    }
    for (const Ref<Car>& car : activeCars_) {
        if (!car || !car->GetSkin().modelReady()) {
            return;
        }
    }
    ready_ = true;
    Timer::Once(kReadyDelay, {this, [this] { EvensManager::Execute(onReady, "CarSelect.onReady"); }},
                "CarSelect.CarsReady");
}

void CarSelect::MoveNext() {
    MoveTo((selectedCarIndex_ + 1) % kCarCount);
}

void CarSelect::MovePrev() {
    // Adding kCarCount first keeps the remainder from going negative: from car 0, (0 + 4 - 1) % 4
    // = 3, whereas -1 % 4 is -1 in C++.
    MoveTo((selectedCarIndex_ + kCarCount - 1) % kCarCount);
}

// The glide starts from the stored view of the car selected until now, not from the point an
// unfinished glide has reached. The index and activeCar change at once; only the camera takes
// time.
void CarSelect::MoveTo(int index) {
    const auto from = static_cast<std::size_t>(selectedCarIndex_);
    const auto to = static_cast<std::size_t>(index);
    startPosition_ = cameraPosition_.at(from);
    startTarget_ = cameraTarget_.at(from);
    startUp_ = cameraUp_.at(from);
    endPosition_ = cameraPosition_.at(to);
    endTarget_ = cameraTarget_.at(to);
    endUp_ = cameraUp_.at(to);
    selectedCarIndex_ = index;
    routine_ = Routine::swipe;
    routineProgress_ = 0;
    activeCar.SetValue(activeCars_.at(to));
}

void CarSelect::PlaceCamera(int index) {
    SwipeCC& camera = selectGUI_->swipeCC();
    camera.cameraPosition = cameraPosition_.at(static_cast<std::size_t>(index));
    camera.targetPosition = cameraTarget_.at(static_cast<std::size_t>(index));
    camera.cameraUp = cameraUp_.at(static_cast<std::size_t>(index));
}

void CarSelect::Update() {
    Environment::Update();
    // The clock also runs while idle, which does no harm because MoveTo sets it to zero before
    // each swipe.
    routineProgress_ += Engine::Time::deltaTime();
    if (routine_ == Routine::swipe) {
        UpdateSwipe();
    }
}

// Blends position, target and up by the same eased share; 0.3 s into the glide, t is 0.3 / 0.75 =
// 0.4. The frame that reaches the end sets t to 1 and still writes the camera, so the glide is not
// left short of its last step.
void CarSelect::UpdateSwipe() {
    float t = routineProgress_ / kSwipeTime;
    if (t >= 1) {
        routine_ = Routine::idle;
        routineProgress_ = 0;
        t = 1;
    }
    const float a = Clamp01(UI::CurvePrefab::inertial.Evaluate(t));
    SwipeCC& camera = selectGUI_->swipeCC();
    camera.targetPosition = Between(startTarget_, endTarget_, a);
    camera.cameraPosition = Between(startPosition_, endPosition_, a);
    camera.cameraUp = Between(startUp_, endUp_, a);
}

void CarSelect::GoToGarage() {
    PopCurrentEnvironment(this);
    const Ref<HomeEnvironment> home = Make<HomeEnvironment>();
    const Ref<UI::Load::LoadScreen> loadScreen = Make<UI::Load::LoadScreen>(false);
    loadScreen->SetZIndex(kGarageCoverZIndex);
    loadScreen->ShowAdvice();
    // Subscribed before the push, so the garage's ready event cannot come before there is a
    // listener to lift the cover.
    home->onSceneReady.Subscribe(loadScreen, [screen = loadScreen.get()](const Environment_SceneReady&) {
        screen->Desappear(kGarageLoadMinimum);
    });
    PushEnvironment(home);
}

void CarSelect::Remove() {
    Environment::Remove();
    for (Ref<Car>& car : activeCars_) {
        if (car) {
            // The slot is emptied before the car is removed, so a repeated Remove, or a CheckReady
            // in the meantime, finds null and not a removed car.
            std::exchange(car, nullptr)->Remove();
        }
    }
}

}  // namespace Tavro::Tutorial
