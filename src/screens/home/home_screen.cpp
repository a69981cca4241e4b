#include "screens/home/home_screen.h"

#include <algorithm>

#include "core/random.h"
#include "engine/runtime.h"
#include "framework/services/metrics_controller.h"
#include "framework/timer.h"
#include "game/game.h"
#include "game/player/common_data.h"
#include "game/player/flags.h"
#include "game/player/player_achivements.h"
#include "game/player/player_state.h"
#include "game/player/promo.h"
#include "game/player/shop_offers.h"
#include "game/player/statistic.h"
#include "game/prefs/game_prefs.h"
#include "game_ui/buttons/hub_buttons.h"
#include "game_ui/buttons/icon_button.h"
#include "game_ui/indicators/load_screen.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/window.h"
#include "race/match/match_kinds.h"
#include "race/race_env.h"
#include "screens/achievements/achievements_screen.h"
#include "screens/arena/arena_screen.h"
#include "screens/arena/change_arena.h"
#include "screens/common/main_menu_canvas.h"
#include "screens/common/special_offer_window.h"
#include "screens/home/car_view_screen.h"
#include "screens/home/chests/chests_block.h"
#include "screens/home/menu/main_menu.h"
#include "screens/home/player_info_block.h"
#include "screens/home/rate_us_window.h"
#include "screens/home/settings/settings_screen.h"
#include "screens/home/special_offer_shower.h"
#include "screens/path/path_of_champion.h"
#include "screens/promo/home_promo_icon.h"
#include "screens/rewards/quests/quest_panel.h"
#include "screens/shop/special/offer_layout.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

Weak<HomeScreen> lastMade;

}  // namespace

HomeScreen& HomeScreen::current() {
    return *lastMade;
}

bool HomeScreen::exists() {
    return lastMade.inPlay();
}

HomeScreen::HomeScreen() : FadingScreen("HomeScreen") {
    lastMade = this;
    container().SetName("MainScreen");
    // The first-chest lesson brings the menu in, with the slots.
    mainMenu_ = fades.Add(container().Add<Home::MainMenu>({{}, ""}));
    mainMenu_->SetVisible(Player().Flags->GetFlag(PlayerFlagFeature::gameFirstPersChest));
    // The widgets hang from the top bar, as the settings beside them do: on a screen taller than 16:9 the
    // room left over goes to the car, between them and the menu.
    centralRect_ = container().Add<Rect>({"centralRect", "w:100%;h:1sh;c:0sh;t:0sh;"});
    // The car stands on the right, in the middle of the screen: a touch there turns the camera round it.
    container()
        .Add<Rect>({"carViewArea", "width:50%;height:0.42sh;right:0px;middle:-0.03sh;"})
        ->OnTap({this, &HomeScreen::OpenCarView});
    raceButton_ = fades.Add(container().Add<RaceButton>({"RaceButton", "r:0.005sh;b:0.167sh;"}));
    raceButton_->SetAction({this, &HomeScreen::StartMmrRaceAction});
    playerInfo_ = fades.Add(Make<PlayerInfoBlock>());
    playerInfo_->AppendTo(*centralRect_).Style("t:0.32sh;c:-0.426sh;w:0.744sh;");
    leagueBlock_ = fades.Add(centralRect_->Add<ArenaButton>({{}, "t:0.113sh;c:0.12sh;"}));
    leagueBlock_->SetAction({this, [] { ScreenManager::TryPush<Arena::ArenaScreen>(); }});
    // Servers that count achievements leave room beside the block for their button.
    if (Game::state().serverState()->vesrion() >= kFirstVersionWithAchievements) {
        playerInfo_->Style("c:-0.5sh;w:0.596sh;");
    }
    questPanel_ = fades.Add(Make<QuestPanel>());
    questPanel_->AppendTo(*centralRect_).Style("t:0.113sh;c:-0.426sh;");
    questPanel_->SetVisible(Player().Flags->GetFlag(PlayerFlagFeature::gamePersonalQuests));
    // The first-chest lesson brings the slots in; until then they stay hidden.
    chests_ =
        fades.Add(centralRect_->Add<Home::ChestsBlock::ChestsBlock>({"ChestBlock", ""}, *Player().Chests));
    chests_->SetVisible(Player().Flags->GetFlag(PlayerFlagFeature::gameFirstPersChest));
    settingsButton_ = fades.Add(container().Add<IconButton>(
        {"SettingsButton", "size:0.135sh;t:0.113sh;r:0.02sh;"}, ButtonStyles::MainButton_Bright(),
        Atlas::Get("main")["main.icon.settings"], 0.04f));
    settingsButton_->SetAction({this, [] { ScreenManager::TryPush<Settings::SettingsScreen>(); }});
    pathButton_ =
        fades.Add(container().Add<PathOfChampionButton>({"pathButton", "size:0.135sh;t:0.258sh;r:0.02sh;"}));
    pathButton_->SetAction({this, [] { ScreenManager::TryPush<PathOfChampion::PathOfChampion>(); }});
    achievsButton_ = fades.Add(centralRect_->Add<MainIconButton>(
        {"ArchivesButton", "size:0.135sh;t:0.32sh;c:-0.12sh;"}, ButtonStyles::MainButton_Bright(),
        Atlas::Get("main")["main.icon.achievs"], 0.04f));
    achievsButton_->SetAction({this, [] { ScreenManager::TryPush<Achievements::AchievementsScreen>(); }});
    // The promotion's icon comes with a hub made while it still has chests to sell, and stays with that hub.
    if (Player().Promo->offersHubButton()) {
        promoIcon_ = centralRect_->Add<Promo::HomePromoIcon>({"PromoButton", "t:0.113sh;c:0.56sh;"});
    }
}

void HomeScreen::Created() {
    FadingScreen::Created();
    Game::state().serverState()->state.BindObserver(this, &HomeScreen::ServerStateHandling);
    Player().Flags->onFlagChanged.Subscribe(this, &HomeScreen::FeaturesLearnt);
    Player().Statistic->winsCount.BindObserver(this, &HomeScreen::WinCountHandling);
    Player().Common->maxArenaIndex.BindObserver(this, &HomeScreen::MaxArenaHandling);
    Player().Achivements->readyStagesCount.BindObserver(achievsButton_, &MainIconButton::SetNoticeCount);
    SpecialOffers& offers = Player().Shop->specialOffers;
    if (!offers.offers().empty()) {
        Timer::Once(kFirstOfferDelay, {this, &HomeScreen::ShowFirstOffer}, "show offer timer");
    }
    offers.onOfferAdded.Subscribe(this, &HomeScreen::NewOfferAdded);
    questPanel_->onToggle.Subscribe(this, &HomeScreen::QuestPanelToggled);
}

// The opened panel grows down over the menu's left end.
void HomeScreen::QuestPanelToggled(bool opened) {
    if (!opened) {
        return mainMenu_->KeepClearOf(std::nullopt);
    }
    StyleRect cover = questPanel_->clientRect();
    cover.bottom = cover.top + QuestPanel::kOpenedHeight * GUI::screenHeight();
    mainMenu_->KeepClearOf(cover);
}

// Only over the hub itself, with no race on its way and no other window open: the offer stays in the shop.
// The server keeps a bought offer in the list until its time is up; there is nothing left in it to offer.
void HomeScreen::ShowFirstOffer() {
    const auto& offers = Player().Shop->specialOffers.offers();
    const auto open = std::ranges::find_if(
        offers, [](const Ref<SpecialOffer>& offer) { return !offer->complited() && !offer->expired(); });
    if (!removed() && open != offers.end() && ScreenManager::AllowChange() &&
        ScreenManager::Current<HomeScreen>() == this && !Window::windowOpenned) {
        Make<SpecialOfferWindow>(Shop::Special::OfferLayout::Create(**open));
    }
}

// A new offer waits for four or five returns to the hub, so that it does not come on top of what brought it.
void HomeScreen::NewOfferAdded(SpecialOffer& offer) {
    std::erase_if(offerShowers_, [](const Ref<Home::SpecialOfferShower>& each) { return each->finished(); });
    offerShowers_.push_back(Make<Home::SpecialOfferShower>(offer, Engine::Rng().Range(4, 6)));
}

void HomeScreen::HomeEnvActivation() {
    questPanel_->Activation();
    ShowChangeArena();
    CheckReview();
}

// The first call comes as the observer is bound, and only tells the arena that the player already has.
void HomeScreen::MaxArenaHandling() {
    if (!maxArenaIndexBound_) {
        maxArenaIndexBound_ = true;
        return;
    }
    showChangeArena_ = true;
}

// A promotion waits for the player to come back to the hub, as after the race that earned it.
void HomeScreen::ShowChangeArena() {
    if (!showChangeArena_ || !ScreenManager::AllowChange()) {
        return;
    }
    container().Hide();
    ScreenManager::instance().PushScreen(Make<Arena::ChangeArena>(Player().Common->maxArenaIndex.value()));
    showChangeArena_ = false;
}

// The count is checked only every few changes, so that a prompt never follows straight on another.
void HomeScreen::WinCountHandling(int wins) {
    if (--reviewDelay_ > 0) {
        return;
    }
    const Rate& rate = Game::prefs().rate;
    if (!rate.Rated && wins >= rate.triggeredBattle) {
        reviewDelay_ = kReviewCheckInterval;
        needShowRateUsWindow_ = true;
    }
}

void HomeScreen::CheckReview() {
    if (!needShowRateUsWindow_ || !ScreenManager::AllowChange()) {
        return;
    }
    needShowRateUsWindow_ = false;
    MetricsController::LogCustomEvent(CustomEventsNames::debug, {"newReviewRequest"});
    OpenWindow<Home::RateUsWindow>();
}

// The server sets a lesson's flag when the lesson ends, and the hub then shows what it has introduced.
void HomeScreen::FeaturesLearnt(PlayerFlagScope scope) {
    if (scope != PlayerFlagScope::feature) {
        return;
    }
    const Flags& flags = *Player().Flags;
    // The chest lesson may have brought the slots in already.
    if (!mainMenu_->bVisible() && flags.GetFlag(PlayerFlagFeature::gameFirstPersChest)) {
        mainMenu_->Show();
        mainMenu_->Appear();
    }
    if (!chests_->bVisible() && flags.GetFlag(PlayerFlagFeature::gameFirstPersChest)) {
        chests_->Show();
        chests_->Appear();
    }
    if (!questPanel_->bVisible() && flags.GetFlag(PlayerFlagFeature::gamePersonalQuests)) {
        questPanel_->Show();
        questPanel_->Appear();
    }
}

void HomeScreen::OpenCarView() {
    ScreenManager::TryPush<CarViewScreen>();
}

void HomeScreen::StartMmrRaceAction() {
    if (!ScreenManager::AllowChange()) {
        return;
    }
    const Ref<RaceEnv> race = Make<RaceEnv>(Make<MMR_Match>());
    Environment::PushEnvironment(race);
    // On the race's GUI, which is the active one from now on, so it goes with the race.
    const Ref<Load::LoadScreen> loadScreen = Make<Load::LoadScreen>(false);
    loadScreen->ShowAdvice();
    race->onClaimReady.Subscribe(loadScreen,
                                 [screen = loadScreen.get()](MatchData&) { screen->Desappear(); });
}

void HomeScreen::CreateTestMark() {
    container()
        .Add<Label>({"testMark", "c:0sh;t:0.02sh;z-index:20;color:#FF0000;"}, ScreenHeight(0.05f),
                    TextAlign::center, TextVAlign::top)
        ->SetText("!! DEVELOPMENT BUILD !!");
}

void HomeScreen::ServerStateHandling(const ServerState::State& state) {
    if (state != ServerState::State::shuttingDown) {
        return;
    }
    Element::Release(raceButton_);
    if (shuttingDownWarning_) {
        return;
    }
    shuttingDownWarning_ = Make<MainMenuCanvas>(MainMenuCanvas::CanvasStyle::largeBlack);
    shuttingDownWarning_->AppendTo(container())
        .Style("r:0.1sh;b:0.2sh;width:0.7sh;height:0.2sh;z-index:10;")
        .SetName("canvas");
    shuttingDownWarning_->fades
        .Add(shuttingDownWarning_->Add<Label>({"warning", "size:100%;pixel-correction:0.04#sh;"},
                                              ScreenHeight(0.035f), TextAlign::center, TextVAlign::middle))
        ->SetTextByID("garage.shuttingDown.warning");
    shuttingDownWarning_->Appear();
}

}  // namespace Tavro::UI
