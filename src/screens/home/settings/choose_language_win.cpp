/*
 * Lays out a grid of buttons from `kLanguages` with a hint beneath, and carries out the change of
 * language. Each button holds its own language code and hands it to `ChangeLanguage`, which stores
 * the choice and then reloads the strings from that language's folder.
 */
#include "screens/home/settings/choose_language_win.h"

#include <fmt/core.h>

#include "engine/platform/player_prefs.h"
#include "framework/localization.h"
#include "game_ui/buttons/label_button.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/text/label.h"

namespace Tavro::UI::Settings {
namespace {

// The constructor subtracts 1 from the column as the middle of three, so another number here needs
// another offset there.
constexpr int kPerRow = 3;
/// From one row to the next, and above the first, in screen heights.
constexpr float kRowPitch = 0.13f;
constexpr float kFirstRowTop = 0.09f;

}  // namespace

ChooseLanguageWin::ChooseLanguageWin()
    : LargeTitledWindow("ChooseLanguageWin", Localization::GetString("settings.chooseLanguage.title"), 1.225f,
                        0.5f) {
    int index = 0;
    for (const LocalBinding& binding : kLanguages) {
        const Ref<LabelButton> button =
            Add<LabelButton>({fmt::format("button.{}", binding.local), "z-index:10;"},
                             ButtonStyles::BlueButton(), buttonsLabelSize, binding.title, false);
        button->Width(ScreenHeight(buttonsWidth));
        button->Height(ScreenHeight(buttonsHeight));
        // Columns 0 to 2 become -1, 0 and 1 button widths from the middle: index 4 (PT-br) gives 4
        // % 3 - 1 = 0, the middle column.
        button->Center(ScreenHeight(static_cast<float>(index % kPerRow - 1) * buttonsWidth));
        // The whole-number division gives the row: index 4 is in row 1, so its top is 0.13 + 0.09
        // = 0.22.
        button->Top(ScreenHeight(static_cast<float>(index / kPerRow) * kRowPitch + kFirstRowTop));
        // The code is captured as a view, which stays valid because `kLanguages` is a static
        // constant.
        button->SetAction({this, [local = binding.local] { ChangeLanguage(local); }});
        ++index;
    }
    // A darker well beneath the hint, so that its blue reads on the window.
    Add<StretchHorizontal>({"recomendBack", "c:0sh;b:0.07sh;w:94%;h:0.07sh;"}, ScreenHeight(0.035f),
                           Atlas::Get("main")["window.hint.back"], Unit(24));
    Add<Label>({"recomendLabel", "c:0sh;b:0.08sh;w:100%;h:0.05sh;color:#008CAE;"}, Font::Get("Roboto"),
               ScreenHeight(0.032f), TextAlign::center, TextVAlign::middle)
        ->SetTextByID("settings.language.recomend");
}

void ChooseLanguageWin::ChangeLanguage(std::string_view local) {
    if (local == Localization::prefix()) {
        return;
    }
    Engine::PlayerPrefs::SetString("language", local);
    Engine::PlayerPrefs::Save();
    Localization::ReloadLocalization(std::string(local), fmt::format("local/{}/strings/", local));
}

}  // namespace Tavro::UI::Settings
