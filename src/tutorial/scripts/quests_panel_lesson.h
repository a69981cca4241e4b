#pragma once

#include "tutorial/tutorial_manager.h"

namespace Tavro::UI {
struct ActiveScreenChanged;
class HomeScreen;
class QuestPanel;
class Window;
struct WindowClosed;
}  // namespace Tavro::UI
namespace Tavro::UI::Tutorial {
class DialogueContinue;
class TutorialDialogue;
}  // namespace Tavro::UI::Tutorial

namespace Tavro::Tutorial {

/// After the first card: brings in the hub's quest panel, shows how to pull it open and explains it. The
/// player's last tap on the guide's next button ends it, on this client.
class QuestsPanel final : public FeatureScript {
public:
    /// Seconds on the hub before the guide speaks, the first time.
    static constexpr float kFirstShowDelay = 3;

    QuestsPanel();

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;

private:
    void ScreenChanged(const UI::ActiveScreenChanged& change);
    void WindowOpened(UI::Window& window);
    void WindowClosed(const UI::WindowClosed& closed);
    void ShowOnHome(UI::HomeScreen& home);
    void ShowDialogue();
    void PanelToggled(bool opened);
    void ShowExplanation();
    void Continue(UI::Tutorial::DialogueContinue& event);

    Weak<UI::QuestPanel> questPanel_;
    Weak<UI::HomeScreen> homeScreen_;
    Ref<UI::Tutorial::TutorialDialogue> dialogue_;
    bool mainShown_ = false;
    /// The panel has been pulled once: from then on the guide's explanation waits on the hub.
    bool toggled_ = false;
};

}  // namespace Tavro::Tutorial
