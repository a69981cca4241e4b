#pragma once

#include "tutorial/tutorial_manager.h"

namespace Tavro::UI {
struct ActiveScreenChanged;
class LabelButton;
class Window;
struct WindowClosed;
}  // namespace Tavro::UI
namespace Tavro::UI::Tutorial {
class TutorialDialogue;
}

namespace Tavro::Tutorial {

/// Once a player who still has the name given at sign-up has reached the second arena, points at the
/// player block and waits for a new name. It ends when the name window closes, on this client.
class NamePlayer final : public FeatureScript {
public:
    static constexpr int kTargetArena = 2;
    static constexpr float kDialogueDelay = 1;

    NamePlayer();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    void WinsCountChanged(const int& wins);
    void ScreenChanged(const UI::ActiveScreenChanged& change);
    void ShowHint();
    void ShowDialogue();
    void WindowOpened(UI::Window& window);
    void NameWindowClosed(const UI::WindowClosed& closed);
    void OtherWindowClosed(const UI::WindowClosed& closed);
    void Finish();

    int prevArena_ = 0;
    bool mainShown_ = false;
    bool needShowHint_ = false;
    bool listening_ = false;
    Ref<UI::Tutorial::TutorialDialogue> dialogue_;
};

/// Once the rating reaches 250, offers to sign in to the platform's game services and bind the account.
/// The offer holds the hub until its button is tapped, which ends the lesson whatever the sign-in does.
class BindGoogleAccount final : public FeatureScript {
public:
    static constexpr int targetRating = 250;
    static constexpr float kDialogueDelay = 1;

    BindGoogleAccount();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    void RatingChanged(const int& rating);
    void ScreenChanged(const UI::ActiveScreenChanged& change);
    void ShowOffer();
    void ShowDialogue();
    void WindowOpened(UI::Window& window);
    void WindowClosed(const UI::WindowClosed& closed);
    void SignIn();

    bool mainShown_ = false;
    bool needShowDialogue_ = false;
    bool listening_ = false;
    /// Windows open over the hub while the offer holds it: the offer waits for the last to close.
    int windowsAside_ = 0;
    Ref<UI::Tutorial::TutorialDialogue> dialogue_;
    Ref<UI::LabelButton> accountButton_;
};

}  // namespace Tavro::Tutorial
