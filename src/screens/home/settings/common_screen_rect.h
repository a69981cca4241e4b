/*
 * Declares a tab that edits a `Config` it does not own and keeps hold of the controls whose look
 * changes later. The private toggle and volume methods are the handlers of those controls, and
 * each changes the config and the look together. `Appear` and `Desappear` go straight to the fade
 * group that the constructor fills.
 */
#pragma once

#include "game_ui/fade_group.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class TexturedRect;
}

namespace Tavro {
class Config;
}

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Settings {
class VolumeConfigSlider;
}

namespace Tavro::UI::Settings::Rects {

class GoogleAuthButton;

/// The settings' first tab: the language, vibration, the music and sound volumes, and the game-services
/// account. Each change takes effect at once; the screen saves them when it is left.
class CommonScreenRect final : public Rect {
public:
    // The config is kept by reference, so it must outlive the tab.
    explicit CommonScreenRect(Config& config);

    void Appear() { fades_.Appear(); }
    void Desappear() { fades_.Desappear(); }

    // These accessors dereference without a check; the constructor fills each of the fields they
    // use.
    LabelButton& buttonVibration() const { return *buttonVibration_; }
    VolumeConfigSlider& musicSlider() const { return *musicSlider_; }
    VolumeConfigSlider& audioSlider() const { return *audioSlider_; }
    TexturedRect& musicCrossline() const { return *musicCrossline_; }
    TexturedRect& audioCrossline() const { return *audioCrossline_; }

private:
    // What `AddVolumeBlock` hands back of a row, for the caller to store as music or as audio.
    struct VolumeBlock {
        Ref<TexturedRect> crossline;
        Ref<VolumeConfigSlider> slider;
    };

    VolumeBlock AddVolumeBlock(std::string_view name, std::string_view style, std::string_view iconName,
                               std::string_view sliderStyle, int volume, bool off);
    void CreateAuthorization();
    // Reads the config for the button's colour, so it has to come after a change, as in
    // `ToggleVibration`.
    void ShowVibration();
    void ToggleVibration();
    void ToggleMusic();
    void MusicVolume(int volume);
    void ToggleSound();
    void SoundVolume(int volume);

    Config& config_;
    FadeGroup fades_;
    Ref<LabelButton> buttonLanguage_;
    Ref<LabelButton> buttonVibration_;
    Ref<VolumeConfigSlider> musicSlider_;
    Ref<TexturedRect> musicCrossline_;
    Ref<VolumeConfigSlider> audioSlider_;
    Ref<TexturedRect> audioCrossline_;
    Ref<GoogleAuthButton> buttonGoogle_;
};

}  // namespace Tavro::UI::Settings::Rects
