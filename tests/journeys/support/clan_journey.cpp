/*
 * Moves through the clan screens by taps and virtual keys, pausing after each step so that the
 * interface can settle before the next one.
 */
#include "tests/journeys/support/clan_journey.h"

#include "engine/input/virtual_input.h"
#include "game_ui/stack/screen_manager.h"
#include "ui/text/label.h"

namespace Tavro {

void ClanJourney::OpenClans(std::string_view screen) {
    Tap("buttonClans");
    WaitUntil(
        [screen] {
            const UI::Screen& current = UI::ScreenManager::instance().currentScreen();
            return current.name() == screen && current.activated();
        },
        screen);
    Pass(0.5);
}

void ClanJourney::TypeInto(std::string_view box, std::string_view text) {
    Tap(box);
    Pass(0.3);
    Engine::VirtualInput::Type(text);
    Engine::VirtualInput::PressKey(Engine::Key::enter);
    Pass(0.2);
}

std::string ClanJourney::LabelText(std::string_view name) {
    // The cast turns both a missing element and one that is not a label into null, so either gives
    // an empty string.
    const auto* label = dynamic_cast<const UI::Label*>(Find(name));
    return label ? label->text() : std::string();
}

}  // namespace Tavro
