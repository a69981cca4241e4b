#pragma once

#include <ostream>

#include "engine/render/graphics.h"
#include "tests/engine/support/pictures.h"
#include "tests/framework/support/framework_test.h"
#include "tests/ui/support/hands.h"
#include "tests/ui/support/stage.h"
#include "ui/rect.h"

namespace YarroSDK::UI {

/// A GUI on a headless engine, hands to touch it with, and its picture. Fails on any report that the test
/// does not expect.
class UiTest : public WatchedTest, public Stage, public Hands {
protected:
    explicit UiTest(int width = 1280, int height = 720)
        : WatchedTest(width, height),
          Stage(static_cast<HeadlessEngine&>(*this)),
          Hands(static_cast<HeadlessEngine&>(*this)) {}

    /// Adds an element to the screen.
    template <class T = Rect, class... Args>
    Ref<T> Add(Placement placement, Args&&... args) {
        return screen().Add<T>(placement, std::forward<Args>(args)...);
    }

    /// Runs a frame and draws it.
    Engine::Image Picture() {
        Draw();
        return Engine::Graphics::ReadScreen();
    }
};

inline void PrintTo(const Unit& unit, std::ostream* out) {
    *out << unit.value << ' ' << EnumName(unit.type);
}

inline void PrintTo(const StyleRect& rect, std::ostream* out) {
    *out << rect.ToString() << ' ' << EnumName(rect.unitType);
}

}  // namespace YarroSDK::UI
