#pragma once

#include <array>
#include <string_view>

#include "game_ui/windows/large_titled_window.h"

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Settings {

/// One button for each language of the game. A tap switches the texts at once and remembers the choice;
/// the window stays open.
class ChooseLanguageWin final : public LargeTitledWindow {
public:
    struct LocalBinding {
        std::string_view title;
        std::string_view local;
    };

    static constexpr std::array<LocalBinding, 6> kLanguages{
        {{"DE", "de"}, {"EN", "en"}, {"ES-es", "es-es"}, {"FR", "fr"}, {"PT-br", "pt-br"}, {"RU", "ru"}}};
    /// In screen heights.
    static constexpr float buttonsWidth = 0.3f;
    static constexpr float buttonsHeight = 0.125f;
    static constexpr float buttonsLabelSize = 0.039f;

    ChooseLanguageWin();

    /// Nothing for the language that is shown already.
    static void ChangeLanguage(std::string_view local);
};

}  // namespace Tavro::UI::Settings
