/*
 * Builds a full-screen cover from pictures, a loading word with dots and an advice line, and takes
 * it away again. The constructor attaches the screen; `Created` adds the pictures and, except at
 * start-up, the word. `ShowLabel` starts `AnimateDot`, which then keeps itself going through the
 * end callback of each dot's fade. `animateLoading_` is the switch that ends this chain, and
 * `Desappear` turns it off before fading parts out and removing the screen.
 */
#include "game_ui/indicators/load_screen.h"

#include <fmt/core.h>

#include "core/random.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "framework/dev_tools.h"
#include "framework/timer.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "race/client/race_client.h"
#include "race/client/race_state.h"
#include "race/race_env.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro::UI::Load {
namespace {

// Also the number range of the `loading.test_arena.advice` texts, so the two have to change
// together.
constexpr int kAdviceCount = 5;
/// Pixels between two dots.
constexpr float kDotSpacing = 10;
constexpr float kLabelFadeSeconds = 2;
constexpr float kSpotFadeSeconds = 1;
constexpr float kSpotDimmed = 0.8f;

}  // namespace

// `Desappear(float)` counts from this moment, not from when the word or the advice comes.
LoadScreen::LoadScreen(bool gameStart)
    : gameStart_(gameStart), showTime_(Engine::Time::realtimeSinceStartup()) {
    Style("size:100%;z-index:100;").SetName("LoadingScreen").AppendToRoot();
}

void LoadScreen::Created() {
    Rect::Created();
    background_ =
        AddPicture({"backPicture", "width:100%;height:100%;middle:0sh;center:0sh;z-index:10;color:#fff"},
                   "textures/gui/others/preloader");
    spot_ = AddPicture({"whiteSpot", "w:0.5sh;h:0.145sh;c:0sh;bottom:0.06sh;z-index:12;opacity:0;"},
                       "textures/gui/others/loading.whitespot");
    car_ = AddPicture({"car", "w:1.7sh;h:1sh;c:-0.13sh;m:-0.07sh;z-index:11;"},
                      "textures/gui/others/loading.car");
    logo_ =
        AddPicture({"logo", "w:0.32sh;h:0.18sh;m:0.03sh;c:0.4sh;z-index:12;"}, "textures/gui/others/logo");
    if (!gameStart_) {
        // Higher up than at start-up, where nothing else shares the picture.
        car_->Middle(ScreenHeight(-0.14f));
        logo_->Middle(ScreenHeight(-0.04f));
        ShowLabel();
    }
}

// A missing texture is only reported: the element is returned without one, so that `Created` can
// go on placing it.
Ref<TexturedRect> LoadScreen::AddPicture(Placement placement, std::string_view texture) {
    Ref<TexturedRect> picture = Add<TexturedRect>(placement);
    if (Ref<Engine::Texture> loaded = Engine::Resources::Load<Engine::Texture>(texture)) {
        picture->SetTexture(std::move(loaded));
    } else {
        DevTools::Report(fmt::format("Texture {} is missing", texture), "Build the game's assets again.",
                         ReportLevel::warning);
    }
    return picture;
}

void LoadScreen::ShowLabel() {
    // A second call would make a second set of dots and start a second chain of `AnimateDot`.
    if (loadingLabel_) {
        return;
    }
    loadingLabel_ = Add<Label>({"loadingLabel", "b:0.155sh;c:-0.02sh;z-index:410;color:#fff0"},
                               ScreenHeight(0.055f), TextAlign::center, TextVAlign::bottom);
    loadingLabel_->SetMultyline(false).SetAutosize(true, true).SetTextByID("loading.load", true);
    if (gameStart_) {
        for (Element* part :
             {static_cast<Element*>(spot_.get()), static_cast<Element*>(loadingLabel_.get())}) {
            part->Animate(kLabelFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
        }
    } else {
        spot_->SetColor(kWhite);
        loadingLabel_->SetColor(kWhite);
    }
    // The dots follow the word, which is centred a little left of the middle.
    float offset = loadingLabel_->calculatedSize().x / 2 - 0.006f * GUI::screenWidth();
    // With a word 200 pixels wide on a screen 1000 wide, the dots stand 94, 104 and 114 pixels
    // from the centre. The text has to be set before this, as its measured width is the base.
    for (Ref<TexturedRect>& dot : loadingRects_) {
        dot = Add<TexturedRect>({"loadingDot", "size:0.0075sh;b:0.156sh;z-index:410;color:#fff"});
        dot->Center(Unit(offset));
        offset += kDotSpacing;
    }
    AnimateDot();
}

// Starts one dot's fade and moves on to the next; the end of the fade calls it again. The dots
// begin opaque, so with `vis_` false all three go out in turn, then `vis_` flips and they come
// back, a round of 6 times 0.5, or 3 seconds.
void LoadScreen::AnimateDot() {
    if (!animateLoading_ || removed()) {
        return;
    }
    TexturedRect& dot = *loadingRects_.at(static_cast<std::size_t>(i_));
    if (vis_) {
        dot.Animate(kAnimTime, CurvePrefab::smoothStart, {this, &LoadScreen::AnimateDot}, Anim::Opacity(1));
        spot_->Animate(kSpotFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(1));
    } else {
        dot.Animate(kAnimTime, CurvePrefab::smoothStop, {this, &LoadScreen::AnimateDot}, Anim::Opacity(0));
        spot_->Animate(kSpotFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(kSpotDimmed));
    }
    if (++i_ == static_cast<int>(loadingRects_.size())) {
        i_ = 0;
        vis_ = !vis_;
    }
}

Ref<LoadScreen> LoadScreen::CoverRace(RaceEnv& race) {
    const Ref<LoadScreen> loadScreen = Make<LoadScreen>(false);
    loadScreen->ShowAdvice();
    race.onRaceCreated.Subscribe(loadScreen, [screen = loadScreen.get()](RaceClient& client) {
        // The states can be watched only once the client exists, hence the nested subscription.
        client.onStateChanged.Subscribe(screen, [screen, &client](RaceState& state) {
            if (LiftsAt(state.id)) {
                // Later states satisfy `LiftsAt` too, and would start the fade again.
                client.onStateChanged.Unsubscribe(screen);
                screen->Desappear();
            }
        });
    });
    return loadScreen;
}

void LoadScreen::ShowAdvice() {
    const int n = Engine::Rng().Range(0, kAdviceCount);
    randomAdvice_ =
        Add<Label>({fmt::format("RAdvice#{}", n), "width:100%;height:0.045sh;z-index:410;middle:0.18sh;"},
                   ScreenHeight(0.045f), TextAlign::center, TextVAlign::middle);
    randomAdvice_->SetTextByID(fmt::format("loading.test_arena.advice.{}", n));
}

void LoadScreen::Desappear() {
    // Comes first, so that a dot's fade ending meanwhile does not start another one over the
    // fade-out.
    animateLoading_ = false;
    background_->Animate(kFadeSeconds, CurvePrefab::smoothStart, {this, [this] { Remove(); }},
                         Anim::Color(kClearWhite));
    for (Element* part :
         {static_cast<Element*>(loadingLabel_.get()), static_cast<Element*>(randomAdvice_.get())}) {
        // Empty if `ShowLabel` or `ShowAdvice` was not called.
        if (part) {
            part->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
        }
    }
    for (const Ref<TexturedRect>& dot : loadingRects_) {
        if (dot) {
            dot->Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Color(kClearWhite));
        }
    }
}

void LoadScreen::Desappear(float minShowTime) {
    // With a minimum of 3 seconds, a call 1.2 seconds in waits another 1.8, and a call after 4
    // fades at once.
    const double remaining = minShowTime - (Engine::Time::realtimeSinceStartup() - showTime_);
    if (remaining < 0) {
        Desappear();
    } else {
        Timer::Once(static_cast<float>(remaining), {this, [this] { Desappear(); }}, "LoaderDessapear");
    }
}

void LoadScreen::Appear() {
    for (Element* part :
         {static_cast<Element*>(background_.get()), static_cast<Element*>(loadingLabel_.get()),
          static_cast<Element*>(randomAdvice_.get())}) {
        if (part) {
            TintIn(*part);
        }
    }
    for (const Ref<TexturedRect>& dot : loadingRects_) {
        if (dot) {
            TintIn(*dot);
        }
    }
}

}  // namespace Tavro::UI::Load
