/*
 * Builds the first settings tab and passes what the player does there on to a shared `Config`. The
 * constructor creates the controls from the config's present values; after that a tap or a slider
 * move runs a small handler, which changes the config and brings the button colour or the
 * crossline into line with it. Music and sound share one layout, made by `AddVolumeBlock`, and
 * differ in their handlers. Saving is left to the settings screen.
 */
#include "screens/home/settings/common_screen_rect.h"

#include "game/prefs/game_prefs.h"
#include "game_ui/buttons/label_button.h"
#include "screens/home/settings/choose_language_win.h"
#include "screens/home/settings/google_auth_button.h"
#include "screens/home/settings/volume_config_slider.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Settings::Rects {
namespace {

// The sliders run from 0 to this, and their values go to `ChangeMusic` and `ChangeAudio` unscaled.
constexpr std::int16_t kMaxVolume = 100;
constexpr float kCrosslineScale = 1.3f;
constexpr float kCrosslineDegrees = -20;
constexpr float kAuthBackOpacity = 1;

}  // namespace

CommonScreenRect::CommonScreenRect(Config& config) : config_(config) {
    Style("size:100%;l:0sh;b:0sh;").SetName("settings.common");
    buttonLanguage_ =
        fades_.Add(Add<LabelButton>({"common.language", "c:-0.25sh;m:-0.06sh;opacity:0;z-index:10;"},
                                    ButtonStyles::BlueButton(), 0.039f, "settings.button.language", true));
    buttonLanguage_->Width(ScreenHeight(0.44f)).Height(ScreenHeight(0.135f));
    buttonLanguage_->SetAction({this, [] { OpenWindow<ChooseLanguageWin>(); }});

    buttonVibration_ =
        fades_.Add(Add<LabelButton>({"common.vibration", "c:0.25sh;m:-0.06sh;opacity:0;z-index:10;"},
                                    ButtonStyles::GreenButton(), 0.039f, "settings.button.vibration", true));
    buttonVibration_->Width(ScreenHeight(0.44f)).Height(ScreenHeight(0.135f));
    buttonVibration_->SetAction({this, &CommonScreenRect::ToggleVibration});
    // The button is made green, so with vibration off in the config this call is what turns it red
    // at the start.
    ShowVibration();

    VolumeBlock music = AddVolumeBlock("common.music", "size:0.8sh,0.3sh;c:-0.4sh;t:0sh;", "music",
                                       "w:88%;l:0.055sh;m:0sh;", config_.musicValume(), config_.musicOff());
    musicCrossline_ = music.crossline;
    musicSlider_ = music.slider;
    // Subscribed once the slider has its starting volume, so building it does not pass through
    // `MusicVolume`, which would take the crossline off muted music.
    musicSlider_->onChange.Subscribe(this, [this](ShortSlider&, std::int16_t value) { MusicVolume(value); });

    VolumeBlock sound = AddVolumeBlock("common.sound", "size:0.8sh,0.3sh;c:0.5sh;t:0sh;", "sound",
                                       "w:88%;l:0.067sh;m:0sh;", config_.audioValume(), config_.audioOff());
    audioCrossline_ = sound.crossline;
    audioSlider_ = sound.slider;
    audioSlider_->onChange.Subscribe(this, [this](ShortSlider&, std::int16_t value) { SoundVolume(value); });

    CreateAuthorization();
}

// Makes one volume row: a crossline, an icon that mutes and a slider. The caller stores the
// crossline and the slider and subscribes to the slider itself. `off` decides only whether the
// crossline shows at first; the slider stands at `volume` even when muted.
CommonScreenRect::VolumeBlock CommonScreenRect::AddVolumeBlock(std::string_view name, std::string_view style,
                                                               std::string_view iconName,
                                                               std::string_view sliderStyle, int volume,
                                                               bool off) {
    const Ref<Rect> block = Add<Rect>({name, style});
    VolumeBlock made;
    made.crossline = fades_.Add(block->Add<TexturedRect>(
        {std::string(iconName) + ".crossline", "l:-0.02sh;m:0.02sh;z-index:5;opacity:0;"},
        Atlas::Get("shop")["shop.specialoffer.crossline"] * kCrosslineScale));
    made.crossline->SetRotation(kCrosslineDegrees);
    // The crossline lies over the icon; ignoring events lets a tap on it reach the icon, so that
    // what is muted can be turned on again.
    made.crossline->IgnoreEvents().SetVisible(off);
    const std::string icon = std::string(iconName) + ".icon";
    const Ref<TexturedRect> iconRect = fades_.Add(block->Add<TexturedRect>(
        {icon, "m:0sh;l:0sh;opacity:0;"}, Atlas::Get("main")["settings.icon." + std::string(iconName)]));
    // `iconName` is captured as a view and read at each tap, so it has to be text that lives on,
    // such as the literals the constructor passes. Any name but "music" toggles the sound.
    iconRect->OnTap({this, [this, iconName] { iconName == "music" ? ToggleMusic() : ToggleSound(); }});
    made.slider =
        fades_.Add(block->Add<VolumeConfigSlider>({std::string(iconName) + ".slider", sliderStyle}, 0,
                                                  kMaxVolume, static_cast<std::int16_t>(volume), 1));
    return made;
}

void CommonScreenRect::CreateAuthorization() {
    const Ref<Rect> authRect = Add<Rect>({"common.authorization", "size:85%,0.3sh;c:0sh;m:0.18sh;"});
    const Ref<TexturedRect> authBack = authRect->Add<TexturedRect>(
        {"authorization.back", "size:100%,77%;c:0sh;b:0sh;color:#0d4154;opacity:0;"});
    fades_.AddOpacity(*authBack, kAuthBackOpacity);
    fades_
        .Add(authRect->Add<Label>({"authorization.label", "w:100%;c:0sh;color:#acacac;opacity:0;"},
                                  ScreenHeight(0.0525f), TextAlign::center))
        ->SetTextByID("settings.authorization");
    fades_
        .Add(authBack->Add<Label>({"authorization.label.google", "w:100%;c:0sh;m:-0.09sh;opacity:0;"},
                                  ScreenHeight(0.04f), TextAlign::center))
        ->SetTextByID("settings.authorization.services");
    buttonGoogle_ = fades_.Add(authBack->Add<GoogleAuthButton>({{}, "c:0sh;m:0.025sh"}));
}

void CommonScreenRect::ShowVibration() {
    buttonVibration_->SetNewButtonStyle(config_.vibration() ? ButtonStyles::GreenButton()
                                                            : ButtonStyles::RedButton());
}

void CommonScreenRect::ToggleVibration() {
    config_.ChangeVibration(!config_.vibration());
    ShowVibration();
}

// Turning the music on hands the config's own stored volume back through `ChangeMusic`. The slider
// is not touched in either direction, so it keeps its place while the music is off.
void CommonScreenRect::ToggleMusic() {
    if (config_.musicOff()) {
        config_.ChangeMusic(config_.musicValume());
        musicCrossline_->Hide();
    } else {
        musicCrossline_->Show();
        config_.OffMusic();
    }
}

// Moving the slider also takes the crossline away, whatever the new value, 0 included.
void CommonScreenRect::MusicVolume(int volume) {
    musicCrossline_->Hide();
    config_.ChangeMusic(volume);
}

// The same steps as `ToggleMusic`, on the config's audio values.
void CommonScreenRect::ToggleSound() {
    if (config_.audioOff()) {
        config_.ChangeAudio(config_.audioValume());
        audioCrossline_->Hide();
    } else {
        audioCrossline_->Show();
        config_.OffAudio();
    }
}

void CommonScreenRect::SoundVolume(int volume) {
    audioCrossline_->Hide();
    config_.ChangeAudio(volume);
}

}  // namespace Tavro::UI::Settings::Rects
