/*
 * Runs the screen on which a car collection is opened: for keys, for a video when the price is 0,
 * or not at all while the player is below its first arena. CreateButtons settles which of the
 * three applies as the screen is built. A tap on the key button, or a video watched to its end,
 * leads to StartOpen, which retires the button and sends the command; the answer arrives in
 * Opened, which starts the spin in CardsBlock. When the spin's timer runs out, ShowGetRewardButton
 * brings in the button that closes the screen.
 */
#include "screens/garage/collection/open_car_collection.h"

#include <fmt/core.h>

#include "commands/car_commands.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "framework/ads/ads_provider.h"
#include "framework/localization.h"
#include "game/player/common_data.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/commertial_video_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/garage/collection/collection_cards.h"
#include "screens/rewards/gradient_back.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

using Advertisement::AdsProvider;
using Advertisement::RewardedVideoProvider;
using Advertisement::VideoViewResult;

constexpr float kFadeTime = 0.15f;
constexpr float kBlockedFadeTime = 0.1f;
constexpr std::string_view kAdsPlacement = "collectionCarOpen";

/// What the smoke's template leaves to code: a slow, endless billow that fades over each puff's life.
Ref<Engine::Node> SmokeTemplate() {
    Engine::ParticleSettings settings{.rate = 7,
                                      .shape{.kind = Engine::EmitterKind::box},
                                      .lifetime = 3,
                                      .rotation{0, 360},
                                      .color{{0.55f, 0.8f, 1, 0.22f}, {0.8f, 0.92f, 1, 0.12f}}};
    // Alpha is 0 at birth, full at 0.3 of the life and 0 again at its end, so that no puff pops in
    // or out.
    settings.colorOverLife.keys = {{0, {1, 1, 1, 0}}, {0.3f, kWhite}, {1, {1, 1, 1, 0}}};
    const Ref<Engine::Node> node = Make<Engine::Node>("GUI/back_smoke");
    node->AddComponent<Engine::ParticleSystem>(std::move(settings));
    return node;
}

// Null while no ads provider is active, so callers check it. It is looked up anew at each use and
// not kept, as the active provider may change.
RewardedVideoProvider* Rewarded() {
    const Ref<AdsProvider>& active = AdsProvider::active();
    return active ? &active->Rewarded() : nullptr;
}

}  // namespace

OpenButton::OpenButton(int price)
    : LabelButton(ButtonStyles::BlueButton(), 0.039f, "button.open", true), price(price) {
    SetName("OpenButton").Style("w:0.445sh;h:0.154sh;");
    label().SetFontSize(ScreenHeight(0.04f));
    label().Style("b:0.051sh;");
    // Its colour starts with alpha 0, and Appear fades it in along with the button. The text puts
    // the icon after the number: a price of 5 gives "5<icon>".
    keyPriceLabel_ =
        Add<IconedLabel>({"priceLabel", "t:0.022sh;c:-0.002sh;w:100%;color:#FDEBDA00;z-index:10;"},
                         Atlas::Get("main")["icon.keys.small"], ScreenHeight(0.05f), TextAlign::center);
    keyPriceLabel_->SetIconedText(fmt::format("{}<icon>", price));
}

void OpenButton::Appear() {
    LabelButton::Appear();
    keyPriceLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    keyPriceLabel_->Appear();
}

void OpenButton::Desappear() {
    LabelButton::Desappear();
    keyPriceLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    keyPriceLabel_->Desappear();
}

Smoke::Smoke() : FadingParticles(SmokeTemplate(), "cards", "card.smoke.particle.") {
    SetName("Smoke");
    SetEmmiterSize(ScreenWidth(0.95f), ScreenHeight(0.28f));
    SetSlowMode();
}

// Replaces the template's fixed lifetime with a range, and sets force and size from the screen's
// height so that the drift looks alike on different screens: a height of 1080 gives a force of
// -45.
void Smoke::SetSlowMode() {
    Engine::ParticleSettings& settings = particles().settings;
    settings.lifetime = {2.7f, 3};
    // Upwards: the interface's y grows downward.
    settings.force = {0, -GUI::screenHeight() / 24, 0};
    settings.spin = {-7, 7};
    SetParticleSize(ScreenHeight(0.3888f), ScreenHeight(0.52778f));
}

// carsList_ is taken once, as the screen is built, and CardsBlock gets its own copy. The cards
// thus stay as they are when the won car later counts as taken. keyPrice_ is likewise fixed here,
// so the choice of button and the price on it agree.
OpenCarCollection::OpenCarCollection(GarageCollection& collection)
    : FadingScreen("OpenCarCollection"),
      garageCollection_(&collection),
      keyPrice_(collection.KeysCount),
      carsList_(collection.GetUntakedCars()) {
    solidBack_ = container().Add<TexturedRect>({"background_solid", "size:100%;c:0sh;m:0sh;color:#002433;"});
    shakableRect_ = container().Add<Rect>({"canvas.shakable", "size:100%;c:0sh;m:0sh;"});
    backGradient_ = shakableRect_->Add<Rewards::GradientBack>({"background_gradient"});
    infoLabel_ = shakableRect_->Add<IconedLabel>({"info label", "t:0.12sh;c:0sh;w:100%;color:#fff0;"},
                                                 Atlas::Get("main")["icon.info"], ScreenHeight(0.04f),
                                                 TextAlign::center);
    infoLabel_->SetIconedText("<icon> " + Localization::GetString("opencarcollection.info"));
    CreateButtons();
    cardsBlock_ = shakableRect_->Add<CardsBlock>({}, carsList_);
    backSmoke_ = container().Add<Smoke>({{}, "m:-0.07sh;c:0sh;"});
    backSmoke_->Play();
}

// Makes either the blocked label alone, or the get-reward button with one of the two opening
// buttons; the other pointers stay null, which is why later code tests them. The arena limit is
// inclusive: with MinArena 5, a player whose highest arena is 4 gets the label, and one at 5 gets
// the buttons.
void OpenCarCollection::CreateButtons() {
    if (Player().Common->maxArenaIndex.value() < garageCollection_->MinArena) {
        blockedLabel_ =
            container().Add<Label>({"blockedLabel", "width:100%;bottom:0.13sh;z-index:20;opacity:0;"},
                                   ScreenHeight(0.04f), TextAlign::center);
        blockedLabel_->SetText(
            Localization::GetFormatetString("garage.banner.minArena", garageCollection_->MinArena));
        return;
    }
    getrewardButton_ = shakableRect_->Add<LabelButton>(
        {"Get Reward Button", "w:0.43sh;h:0.14sh;c:0sh;b:0.05sh;opacity:0;z-index:10;"},
        ButtonStyles::BlueButton(), 0.039f, "button.getreward", true);
    // Built now but kept inactive and hidden; ShowGetRewardButton undoes both after the spin.
    getrewardButton_->SetActive(false, false);
    getrewardButton_->Hide();
    if (keyPrice_ != 0) {
        openButton_ = shakableRect_->Add<OpenButton>({{}, "c:0sh;b:0.05sh;opacity:0;z-index:10;"}, keyPrice_);
        // Having exactly the price is enough: 30 keys open a collection that costs 30, and 29
        // leave the button inactive. This is decided once, when the screen is built.
        openButton_->SetActive(Player().Consumables->Keys.value() >= keyPrice_, false);
        openButton_->SetAction({this, &OpenCarCollection::StartOpen}, true);
        return;
    }
    openForAds_ = shakableRect_->Add<CommertialVideoButton>(
        {"openForAds", "w:0.445sh;h:0.154sh;c:0sh;b:0.05sh;z-index:10;"}, ButtonStyles::GreenButton(),
        Localization::GetString("chest.window.adsOpen"), 0.04f, 0.9f);
    // Preparing already here gives the video time to become ready before the player taps.
    if (RewardedVideoProvider* provider = Rewarded(); provider && !provider->CheckReady()) {
        provider->Prepare();
    }
    openForAds_->SetAction({this, &OpenCarCollection::TryOpenByAds}, true);
}

// The state is checked again, since it may have changed since the screen was built. Without a
// ready video this tap only asks the provider to prepare one.
void OpenCarCollection::TryOpenByAds() {
    RewardedVideoProvider* provider = Rewarded();
    if (!provider) {
        return;
    }
    if (!provider->CheckReady()) {
        provider->Prepare();
        return;
    }
    provider->Start({this,
                     [this](VideoViewResult result) {
                         // Any other result leaves the collection unopened and the button in
                         // place.
                         if (result == VideoViewResult::Complited) {
                             StartOpen();
                         }
                     }},
                    std::string(kAdsPlacement));
}

void OpenCarCollection::StartOpen() {
    // Faded out, a spent button still lies over the get-reward button, later made at the same depth: it must
    // take no touch, or it would swallow that button's.
    if (openButton_) {
        openButton_->Desappear();
        openButton_->SetActive(false, false);
    }
    if (openForAds_) {
        openForAds_->Desappear();
        openForAds_->SetActive(false, false);
    }
    // The buttons are switched off before this, so no second tap can send the command again while
    // the answer is awaited.
    Send<OpenGarageCollection>(*garageCollection_)->OnResult = {this, &OpenCarCollection::Opened};
}

void OpenCarCollection::Opened(const CarCollectionItem* item) {
    // A car outside the collection starts no spin.
    if (!item) {
        return;
    }
    // The end action runs from a timer, seconds later, and the player may have left the screen by
    // then; the removed() test keeps it from touching the elements of a closed screen.
    cardsBlock_->StartOpen(item->PrefabID, Engine::Rng(), {this, [this] {
                                                               if (!removed()) {
                                                                   ShowGetRewardButton();
                                                                   backSmoke_->SetSlowMode();
                                                               }
                                                           }});
}

// Called once the spin has ended. At most one of the two released buttons was made, so at least
// one of the references is null.
void OpenCarCollection::ShowGetRewardButton() {
    Element::Release(openButton_);
    Element::Release(openForAds_);
    // Show has to undo the Hide from CreateButtons, or the fade-in would play on a hidden button.
    getrewardButton_->Show();
    getrewardButton_->SetAction({this, &OpenCarCollection::Close}, true);
    getrewardButton_->SetActive(true, false);
    getrewardButton_->Appear();
}

// While the screen manager allows no change the tap does nothing, and the screen stays.
void OpenCarCollection::Close() {
    if (ScreenManager::AllowChange()) {
        ScreenManager::instance().PopCurrentScreen(this);
    }
}

// The get-reward button is left out, as it comes in by itself after the spin. The smoke needs no
// call either: it has been playing since the constructor.
void OpenCarCollection::Appear() {
    FadingScreen::Appear();
    backGradient_->Appear();
    infoLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStop, Anim::Opacity(1));
    infoLabel_->Appear();
    if (openButton_) {
        openButton_->Appear();
    }
    if (openForAds_) {
        openForAds_->Appear();
    }
    if (blockedLabel_) {
        blockedLabel_->StopAnimation().Animate(kBlockedFadeTime, Anim::Opacity(1));
    }
}

// The opening buttons may already be gone, as ShowGetRewardButton releases them, or may never have
// been made, hence the tests.
void OpenCarCollection::Desappear() {
    FadingScreen::Desappear();
    backGradient_->Desappear();
    infoLabel_->StopAnimation().Animate(kFadeTime, CurvePrefab::smoothStart, Anim::Opacity(0));
    infoLabel_->Desappear();
    if (openButton_) {
        openButton_->Desappear();
    }
    if (openForAds_) {
        openForAds_->Desappear();
    }
    backSmoke_->Desappear();
    if (blockedLabel_) {
        blockedLabel_->StopAnimation().Animate(kBlockedFadeTime, Anim::Opacity(0));
    }
}

}  // namespace Tavro::UI
