#pragma once

#include "tests/engine/support/engine_test.h"
#include "ui/gui.h"
#include "ui/sdk.h"
#include "ui/sprites/atlas.h"

namespace YarroSDK::UI {

/// The framework and the toolkit on an engine, with one GUI that every frame updates while it is active.
class Stage {
public:
    explicit Stage(Engine::HeadlessEngine& engine);
    Stage(const Stage&) = delete;
    ~Stage();

    GUI& gui() const { return *gui_; }
    /// A container that covers the screen exactly, unlike the GUI's root.
    Element& screen() const { return *screen_; }

    /// A few white sprites that need no baking, at 1080 pixels to the screen height:
    /// - "disc" and "ring", 64 pixels across;
    /// - "plate", a rounded square of 64 with a lit rim, sliced at 16;
    /// - "quarters", 64 across: red and green above, blue and white below.
    static Atlas& Sprites();

private:
    Sdk sdk_;
    Ref<GUI> gui_;
    Ref<Element> screen_;
};

}  // namespace YarroSDK::UI
