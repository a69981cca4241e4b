#include "tests/journeys/support/still_to_come.h"

#include <algorithm>

namespace Tavro {
namespace {

/// Parts of the complaints about them: a sprite by its name, a texture by its path.
constexpr std::string_view kToCome[]{
    // Windows, in "main".
    "window.canvas.back.monochrome",
    "window.canvas.border",
    "window.overlay.title.gradient.back",
    "window.overlay.title.back",
    "window.overlay.title.underline",
    // Buttons, in "buttons".
    "button.inactive",
    "button.blue",
    "button.green",
    "button.red",
    "button.cross.red",
    // The load screen's pictures.
    "textures/gui/others/preloader",
    "textures/gui/others/loading.whitespot",
    "textures/gui/others/loading.car",
    "textures/gui/others/logo",
    // The hub.
    "canvas.large.black",
    // The top bar, with its one text.
    "topbar.",
    "icon.coin.gold",
    "icon.coin.silver",
    "icon.keys.small",
    "icon.ticket.small",
    "rating.icon.large",
    "exp.brogress.",
    "main/:attention",
    "sprite attention",
    "battlepass.stage",
};

}  // namespace

bool IsStillToCome(std::string_view complaint) {
    return std::ranges::any_of(kToCome, [complaint](std::string_view part) {
        return complaint.find(part) != std::string_view::npos;
    });
}

}  // namespace Tavro
