#pragma once

#include <string>

#include "core/callback.h"
#include "ui/unit.h"

namespace YarroSDK::Engine {
class Mesh;
}

namespace YarroSDK::UI {

/// The room that "<* e=icon;>" leaves in a line. It lives for one layout.
struct TextEmbed {
    std::string name;
    /// The pen and the line's top, in the label's pixels.
    Vector2 position;
    Unit width;
    /// Called after the alignments, when `position` is final.
    Handler<TextEmbed&> finalProcessing;
};

/// Where a layout goes.
struct TextMesh {
    Ref<Engine::Mesh> mesh;
    /// Sets the `width` of each embed, and may set its `finalProcessing`.
    Handler<TextEmbed&> embedProcess;
};

}  // namespace YarroSDK::UI
