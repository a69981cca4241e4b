#pragma once

#include <array>
#include <optional>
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

    /// The buttons kept clear of a cover stay transparent.
    void Appear();
    void Desappear();
    /// Fades out the buttons that `cover` (a panel opened over the strip, in pixels) hides wholly or in part,
    /// so that none shows through its glass or is cut at its edge; with none, fades back in those it faded.
    void KeepClearOf(const std::optional<StyleRect>& cover);

    /// Left to right: shop, garage, tuning, styling, clans, events, ratings.
    const std::array<Ref<MainMenuButton>, kButtonCount>& buttons() const { return buttons_; }
    /// The lessons point at it.
    MenuTuning& button_tuning() const { return *buttonTuning_; }

private:
    template <class Kind>
    Ref<Kind> AddButton(std::size_t index, std::string_view style);

    std::array<Ref<MainMenuButton>, kButtonCount> buttons_;
    std::array<bool, kButtonCount> covered_{};
    Ref<MenuTuning> buttonTuning_;
    Ref<TexturedRect> mainMenuLine_;
    Ref<TexturedRect> mainMenuBottomGradient_;
};

}  // namespace Tavro::UI::Home
