#pragma once

#include "game_ui/stack/screen.h"

namespace YarroSDK::UI {
class ScrollingZoneHorizontal;
class StretchHorizontal;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class Config;
}

namespace Tavro::UI {
class LabelButton;
namespace Buttons {
class SpriteButton;
}
}  // namespace Tavro::UI

namespace Tavro::UI::Settings {

namespace Rects {
class CommonScreenRect;
class InfoScreenRect;
}  // namespace Rects

enum class SettingsCategory { Common = 0, Graphics = 1, Info = 2 };

/// The settings of the device, in two tabs that slide side by side. They take effect at once, and reach the
/// disk when the screen is left or the game ends on it; the language is saved as soon as it is chosen.
class SettingsScreen final : public FadingScreen {
public:
    SettingsScreen();

    bool StopRendering() const override { return true; }
    /// Saves the preferences.
    bool TryDeactivate() override;

    SettingsCategory category() const { return category_; }
    void ChangeCategory(SettingsCategory category);

    Rects::CommonScreenRect& rectCommon() const { return *rectCommon_; }
    Rects::InfoScreenRect& rectInfo() const { return *rectInfo_; }
    ScrollingZoneHorizontal& wrapper() const { return *wrapper_; }

private:
    void Created() override;
    void CreateHeader();
    void Close();
    void SaveSettings();

    Config& config_;
    SettingsCategory category_ = SettingsCategory::Common;
    Ref<ScrollingZoneHorizontal> wrapper_;
    Ref<Rects::InfoScreenRect> rectInfo_;
    Ref<Rects::CommonScreenRect> rectCommon_;
    Ref<LabelButton> headCommon_;
    Ref<LabelButton> headInfo_;
    Ref<StretchHorizontal> headButtonsLine_;
};

}  // namespace Tavro::UI::Settings
