#include "screens/common/main_menu_canvas.h"

#include <array>

#include "ui/sprites/atlas.h"

namespace Tavro::UI {
namespace {

struct Look {
    /// Empty keeps the element's name.
    std::string_view name;
    std::string_view sprite;
    ScreenHeight border;
    float slice;
};

// In the order of MainMenuCanvas::CanvasStyle.
constexpr std::array kLooks{
    Look{"mmCanvas small black", "main.canvas.small.black", ScreenHeight(10.0f / 1080), 10},
    Look{"mmCanvas large black", "main.canvas.large.black", ScreenHeight(14.0f / 1080), 14},
    Look{"mmCanvas large blue", "main.canvas.large.blue", ScreenHeight(14.0f / 1080), 14},
    Look{"", "main.canvas.chest", ScreenHeight(0.02f), 25},
    Look{"", "main.canvas.chest.opened", ScreenHeight(0.02f), 25},
    Look{"mmCanvas chestPopup", "main.popup.chest", ScreenHeight(0.176f), 190},
};

}  // namespace

MainMenuCanvas::MainMenuCanvas(CanvasStyle style) : Panel(ScreenHeight(0)) {
    Style("t:0sh;l:0sh;").SetName("Canvas").AppendToRoot();
    SetStyle(style);
}

void MainMenuCanvas::SetStyle(CanvasStyle style) {
    // A look that the table lacks, as from a number read elsewhere, shows no sprite and no border.
    static constexpr Look kNone{"", "", ScreenHeight(0), 0};
    const auto index = static_cast<std::size_t>(style);
    const Look& look = index < kLooks.size() ? kLooks[index] : kNone;
    if (!look.name.empty()) {
        SetName(look.name);
    }
    SetBordrSize(look.border).SetSprite(Atlas::Get("main")[look.sprite], look.slice);
}

void MainMenuCanvas::Appear() {
    TintIn(*this);
    fades.Appear();
}

void MainMenuCanvas::Desappear() {
    TintOut(*this);
    fades.Desappear();
}

}  // namespace Tavro::UI
