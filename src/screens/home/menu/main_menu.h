#pragma once

#include <array>
#include <string_view>

#include "ui/rect.h"

namespace YarroSDK::UI {
class TexturedRect;
}

namespace Tavro::UI::Home {

class MainMenuButton;
class MenuTuning;

/// The hub's bottom strip: a dark gradient, a line and the seven menu buttons. Transparent until `Appear`.
class MainMenu final : public Rect {
public:
    static constexpr std::size_t kButtonCount = 7;

    MainMenu();

    void Appear();
    void Desappear();

    /// Left to right: shop, garage, tuning, styling, clans, events, ratings.
    const std::array<Ref<MainMenuButton>, kButtonCount>& buttons() const { return buttons_; }
    /// The lessons point at it.
    MenuTuning& button_tuning() const { return *buttonTuning_; }

private:
    template <class Kind>
    Ref<Kind> AddButton(std::size_t index, std::string_view style);

    std::array<Ref<MainMenuButton>, kButtonCount> buttons_;
    Ref<MenuTuning> buttonTuning_;
    Ref<TexturedRect> mainMenuLine_;
    Ref<TexturedRect> mainMenuBottomGradient_;
};

}  // namespace Tavro::UI::Home
