#pragma once

#include "game_ui/fade_group.h"
#include "ui/sprites/sliced_images.h"

namespace Tavro::UI {

/// The ground of the hub's blocks. It starts on the GUI's root, in whatever colour its owner styles it.
class MainMenuCanvas : public Panel {
public:
    enum class CanvasStyle { smallBlack, largeBlack, largeBlue, chestSlot, chestSlotOpened, chestPopup };

    explicit MainMenuCanvas(CanvasStyle style);

    void SetStyle(CanvasStyle style);

    virtual void Appear();
    virtual void Desappear();

    /// What fades with the canvas.
    FadeGroup fades;
};

}  // namespace Tavro::UI
