/*
 * Polls a text entry once a frame and turns its end into signals, after which the controller
 * removes itself and leaves the update cycle.
 */
#include "ui/text/simple_keyboard_controller.h"

#include "engine/input/text_entry.h"
#include "framework/application.h"

namespace YarroSDK::UI {

using Engine::TextEntry;

SimpleKeyboardController::SimpleKeyboardController(std::string defaultValue) {
    BaseInit(std::move(defaultValue));
    Application::RegisterUpdatableObject(this);
}

void SimpleKeyboardController::BaseInit(std::string defaultValue) {
    keybardState_ = TextEntry::Open(std::move(defaultValue));
}

void SimpleKeyboardController::BeforeUpdate(float /*deltaTime*/) {
    if (keybardState_->status() == TextEntry::Status::done) {
        onEnter.Raise(keybardState_->text());
        Remove();
    } else if (keybardState_->status() == TextEntry::Status::canceled) {
        onCanceled.Raise();
        Remove();
    }
}

void SimpleKeyboardController::Remove() {
    // A handler of `onEnter` or `onCanceled` may remove the controller itself; the second call
    // from BeforeUpdate then stops here, and `onClosed` is not raised twice.
    if (removed()) {
        return;
    }
    Object::Remove();
    Application::RemoveUpdatableObject(this);
    keybardState_->Cancel();
    onEnter.Clear();
    onCanceled.Clear();
    onClosed.Raise();
}

}  // namespace YarroSDK::UI
