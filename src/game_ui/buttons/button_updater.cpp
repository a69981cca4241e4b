/*
 * Steps the listed button controllers once per update, holding them weakly so that the list keeps
 * none alive.
 */
#include "game_ui/buttons/button_updater.h"

#include "game_ui/buttons/button_controller.h"

namespace Tavro::UI {

Ref<IButtonUpdater> ButtonUpdater::Create() {
    return Make<ButtonUpdater>();
}

void ButtonUpdater::AddButton(ButtonController& button) {
    buttons_.emplace_back(button);
}

void ButtonUpdater::Update() {
    // Dropped before the loop, which dereferences every entry left.
    std::erase_if(buttons_, [](const Weak<ButtonController>& button) { return !button.inPlay(); });
    for (const Weak<ButtonController>& button : buttons_) {
        if (button->active && button->element().realVisible()) {
            button->StateCheck();
        }
    }
}

}  // namespace Tavro::UI
