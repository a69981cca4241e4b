#pragma once

#include <string>

#include "core/signal.h"
#include "framework/updatable_object.h"

namespace YarroSDK::Engine {
class TextEntry;
}

namespace YarroSDK::UI {

/// Opens the on-screen keyboard and tells, once, how it was closed. The frame cycle holds it until then.
///
///     Make<SimpleKeyboardController>(name)->onEnter.Subscribe(this, &NameWindow::Rename);
class SimpleKeyboardController final : public Object, public IUpdatableObject {
public:
    explicit SimpleKeyboardController(std::string defaultValue);

    /// Opens the keyboard anew.
    void BaseInit(std::string defaultValue);
    void BeforeUpdate(float deltaTime) override;
    /// Closes the keyboard, if it is still open, and raises `onClosed`.
    void Remove() override;

    Signal<const std::string&> onEnter;
    Signal<> onCanceled;
    /// After either of the two.
    Signal<> onClosed;

private:
    Ref<Engine::TextEntry> keybardState_;
};

}  // namespace YarroSDK::UI
