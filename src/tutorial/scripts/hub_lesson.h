#pragma once

#include <optional>
#include <string_view>

#include "tutorial/overlays/dialogues.h"
#include "tutorial/overlays/tutorial_hint.h"
#include "tutorial/tutorial_manager.h"

namespace Tavro::UI {
struct ActiveScreenChanged;
class HomeScreen;
class IconButton;
}  // namespace Tavro::UI

namespace Tavro::Tutorial {

/// How a lesson of the hub shows itself: a hint on one control of the home screen that swallows every touch
/// for a few seconds before the guide speaks, the settings button kept reachable above it, and a skip link.
/// Back from the settings the guide speaks again at once; back from anywhere else only the hint shows.
class HubLesson : public FeatureScript {
public:
    /// Seconds on the hub before the guide speaks, the first time.
    static constexpr float kFirstShowDelay = 3;
    /// Above the hint's 680.
    static constexpr int kLiftedSettingsZIndex = 690;

    /// The fixed look of one lesson. Styles are the dialogue's and the finger's.
    struct Look {
        float padding;
        std::string_view hintKey;
        UI::Tutorial::HintPosition hintPosition;
        UI::Tutorial::SkipTutorialLink::Align skipAlign;
        std::string_view dialogueKey;
        UI::Tutorial::CharacterPosition side;
        std::string_view dialogueStyle;
        std::string_view tapStyle;
        float tapScale = 1;
        std::string_view timerName;
    };

    void BindEvents(GameState& gameState) override;
    void UnbindEvents() override;
    /// Also puts back what the lesson changed on the hub.
    void Remove() override;

protected:
    HubLesson(PlayerFlagFeature flag, const Look& look);

    /// Home, settings or anything else.
    virtual void ScreenChanged(const UI::ActiveScreenChanged& change);
    void ShowOnHome(UI::HomeScreen& home);
    /// Checks the lesson's own conditions and makes its changes to the hub; gives the control to point at,
    /// or null to show nothing.
    virtual UI::Element* PrepareHome(UI::HomeScreen& home) = 0;
    /// Puts back the lesson's own changes to the hub.
    virtual void RestoreHome() {}

    UI::HomeScreen* homeScreen() const { return homeScreen_.get(); }
    /// The settings count as a visit that makes the guide speak again.
    void NoteSettingsVisit();

private:
    void ShowDialogue();
    void RestoreSettingsButton();

    const Look& look_;
    Weak<UI::HomeScreen> homeScreen_;
    Weak<UI::Element> target_;
    Weak<UI::IconButton> settingsButton_;
    /// What the settings button had before the lesson lifted it.
    int settingsZIndex_ = 0;
    bool mainShown_ = false;
    bool fromSettings_ = false;
};

}  // namespace Tavro::Tutorial
