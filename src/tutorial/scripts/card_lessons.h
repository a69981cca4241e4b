#pragma once

#include "tutorial/scripts/hub_lesson.h"

namespace Tavro::UI {
class CardWindow;
class TuningScreen;
class Window;
struct WindowClosed;
}  // namespace Tavro::UI
namespace Tavro::UI::Home::Windows::Chests {
class SlotCrateWindow;
}

namespace Tavro::Tutorial {

/// After the first rated race: brings in the hub's chest row and points at the first chest, whose window
/// then stays open until the chest has been dealt with. The server ends it when the chest is taken.
class FirstChest final : public HubLesson {
public:
    FirstChest();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    UI::Element* PrepareHome(UI::HomeScreen& home) override;
    void WindowOpened(UI::Window& window);
    void WindowClosed(const UI::WindowClosed& closed);

    Weak<UI::Home::Windows::Chests::SlotCrateWindow> activeWindow_;
};

/// After the first chest: from the hub's tuning button to the spare cards and into a card's window, where
/// only the button that puts the card on the car is left working. It ends when that window closes.
class CardInstall final : public HubLesson {
public:
    /// Seconds on the tuning screen, the first time, before the guide speaks.
    static constexpr float kTuningShowDelay = 2;
    /// Seconds before the card window's set button works.
    static constexpr float kCardWindowDelay = 3;

    CardInstall();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    void ScreenChanged(const UI::ActiveScreenChanged& change) override;
    UI::Element* PrepareHome(UI::HomeScreen& home) override;
    void ShowOnTuning(UI::TuningScreen& tuning);
    void ShowTuningDialogue();
    void WindowOpened(UI::Window& window);
    void ShowOnCardWindow(UI::CardWindow& window);
    void FreeSetButton(const Weak<UI::CardWindow>& opened);
    void CardWindowClosed(const UI::WindowClosed& closed);
    bool Started() const;

    Weak<UI::TuningScreen> tuningScreen_;
    Weak<UI::CardWindow> cardWindow_;
    bool tuningShown_ = false;
    /// The card window's set button works again, so its closing ends the lesson.
    bool setButtonFreed_ = false;
};

}  // namespace Tavro::Tutorial
