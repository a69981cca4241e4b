#pragma once

#include <array>

#include "framework/observable_value.h"
#include "ui/camera/camera_controller.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/namespaces.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class Label;
}
namespace Tavro {
class Car;
}
namespace Tavro::UI {
class LabelButton;
}
namespace Tavro::UI::Tutorial {
class Action_Drag;
class TutorialCharacterDialogue;
}  // namespace Tavro::UI::Tutorial

namespace Tavro::Tutorial {

class CarSelect;

/// Looks at a target from a position, leaning with the device as the garage's camera does.
class SwipeCC final : public CameraController {
public:
    SwipeCC();

    void Update() override;

    Vector3 targetPosition{};
    Vector3 cameraPosition{};
    Vector3 cameraUp{0, 1, 0};
};

/// The showroom's interface: the guide's greeting, the swipe between the cars, the take button and the
/// guide's farewell.
class CarSelectGUI final : public UI::GUI {
public:
    explicit CarSelectGUI(CarSelect& environment);

    SwipeCC& swipeCC() const { return *swipeCC_; }

private:
    void Created() override;
    void CarsReady();
    void ShowFirstDialogue();
    void ShowChoice();
    void DragStarted(UI::Element& element, UI::UIEvent& event);
    void TakeSelectedCar();
    void CarTaken();
    void CarRefused(const std::string& error);
    void ShowTakeButton();
    /// The swipe's hint and its hand, while the player may still swipe.
    void ShowSwipeHints(bool shown);

    Weak<CarSelect> carsEnv_;
    Ref<SwipeCC> swipeCC_;
    Ref<UI::LabelButton> takeButton_;
    Ref<UI::Rect> swipeHolder_;
    Ref<UI::Label> swipeHint_;
    Ref<UI::Tutorial::Action_Drag> actionIcon_;
    bool requestSended_ = false;
};

/// The showroom where a new player chooses the first car, out of four, by swiping between them. Taking one
/// asks the server; then the game goes on to the garage.
class CarSelect final : public Environment {
public:
    static constexpr int kCarCount = 4;
    /// Seconds of the camera's glide from one car to the next.
    static constexpr float kSwipeTime = 0.75f;
    static constexpr float kReadyDelay = 0.6f;

    explicit CarSelect(bool isStartup);

    void MoveNext();
    void MovePrev();
    /// Pops this environment and goes to a new garage behind a load screen.
    void GoToGarage();

    void Update() override;
    void Remove() override;
    void SceneReady() override;

    bool isStartup() const { return isStartup_; }
    int selectedCarIndex() const { return selectedCarIndex_; }
    bool ready() const { return ready_; }

    Observable<Ref<Car>, CarSelect> activeCar{"select.ActiveCar"};
    /// Once, a little after every car's model is ready.
    Signal<> onReady;

private:
    enum class Routine { idle, swipe };

    void Created() override;
    void CreateCar(int index);
    void CheckReady();
    void MoveTo(int index);
    void UpdateSwipe();
    void PlaceCamera(int index);

    bool isStartup_;
    Ref<CarSelectGUI> selectGUI_;
    std::array<Ref<Car>, kCarCount> activeCars_;
    std::array<Vector3, kCarCount> cameraPosition_{};
    std::array<Vector3, kCarCount> cameraTarget_{};
    std::array<Vector3, kCarCount> cameraUp_{};
    int selectedCarIndex_ = 0;
    Routine routine_ = Routine::idle;
    float routineProgress_ = 0;
    Vector3 startPosition_{}, endPosition_{}, startTarget_{}, endTarget_{}, startUp_{}, endUp_{};
    bool ready_ = false;
};

}  // namespace Tavro::Tutorial
