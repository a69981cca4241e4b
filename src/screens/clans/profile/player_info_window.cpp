/*
 * Shows another player's profile in a window that opens at once and fills in when the data comes.
 * The constructor builds the frame with placeholder values, and `Created` makes the window appear
 * and sends the request. `DataReady` then writes title, clan and statistics into the existing
 * labels and adds the parts that depend on the answer: the car with its deck, and the member menu
 * if the viewer may have it. Statistic rows are tied together by position alone, across the keys,
 * the labels and the texts.
 */
#include "screens/clans/profile/player_info_window.h"

#include <algorithm>

#include <fmt/core.h>

#include "commands/plain_requests.h"
#include "framework/dev_tools.h"
#include "framework/localization.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "rules/race/race_info.h"
#include "screens/clans/profile/participant_settings_menu.h"
#include "screens/common/cards/car_skin_card.h"
#include "screens/common/deck/snapshot_sections.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Clans {
namespace {

// Row tops are `kRowTop + kRowPitch * row`: row 0 at 0.24, row 9 at 0.24 + 0.468 = 0.708 screen
// heights. The pitch equals the 0.052sh height in the row's style, so the stripes touch without a
// gap; change both together.
constexpr float kRowTop = 0.24f;
constexpr float kRowPitch = 0.052f;
constexpr Rgba kEvenRow{0.0392f, 0.1922f, 0.2510f, 1};
constexpr Rgba kOddRow{0.0588f, 0.2471f, 0.3176f, 1};
constexpr Rgba kDividerColor{0.115f, 0.2812f, 0.5188f, 1};
constexpr Rgba kNoClanColor{0.7333f, 0.7333f, 0.7333f, 1};

// Titles of the rows, in the same order as the values from `StatisticTexts`. An entry moved in one
// list must move in the other, or figures appear under the wrong title.
constexpr std::string_view kStatisticKeys[PlayerInfoWindow::kStatisticRows] = {
    "player.info.rating",         "player.info.maxLeague",       "player.info.raceCount",
    "player.info.winsCount",      "player.info.winRate",         "player.info.bestQuarterTime",
    "player.info.bestSpeed",      "player.info.questsComplited", "player.info.chestsOpen",
    "player.info.totalDonations",
};

// Share of races won, with two decimals: 37 wins in 120 races give "30.83%". Without races there
// is a dash, which also avoids a division by zero. Should the wins exceed the races, the result is
// held at 100.
std::string WinRate(const PlayerStatistic& statistic) {
    if (statistic.raceCount <= 0) {
        return "-";
    }
    const float rate = std::min(
        100.0f, static_cast<float>(statistic.winsCount) * 100.0f / static_cast<float>(statistic.raceCount));
    return fmt::format("{:.2f}%", rate);
}

}  // namespace

// The base class is initialized before the members, so the title reads `name` while it is still
// whole; the move into `name_` comes afterwards.
PlayerInfoWindow::PlayerInfoWindow(std::uint64_t uid, std::optional<std::string> name)
    : LargeTitledWindow("PlayerInfoWindow", LiteralText(name.value_or("load")), 1.55f, 0.94f),
      userID_(uid),
      name_(std::move(name)) {
    screenShader().SetName("PlayerInfoWindow");
    CreateComponents();
}

// The window appears before the request goes out, so the player sees the frame while the data is
// loading. If the request fails, a log entry is made, the placeholders stay and `loaded_` remains
// false.
void PlayerInfoWindow::Created() {
    LargeTitledWindow::Created();
    Appear();
    PlayerData::GetPlayerFullData(userID_)->Then(
        {this, &PlayerInfoWindow::DataReady},
        {this, [] { DevTools::Report("PlayerInfoWindow", "Player data failed", ReportLevel::log); }});
}

void PlayerInfoWindow::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    clanNameBack_ = Add<Panel>({"clanNameBack", "t:0.121sh;l:0.05sh;size:0.39sh,0.105sh;z-index:15;"},
                               ScreenHeight(0.0454f), main["panel.darkblue"], 49);
    clanNameLabel_ = fades.Add(clanNameBack_->Add<Label>({"clanName", "t:0.028sh;l:0.063sh;w:0.5sh;"},
                                                         ScreenHeight(0.042f), TextAlign::left));
    emblemBack_ = Add<Panel>({"emblemBack", "l:0.02sh;t:0.13sh;size:0.076sh,0.087sh;z-index:16;"},
                             ScreenHeight(0.00833f), main["clan.emblem.back"], 9);
    emblem_ = fades.Add(emblemBack_->Add<TexturedRect>({"emblem", "c:0sh;m:0sh;"}, main["clan.emblem.1"]));
    CreateStatistics();
    verticalDividerLine_ =
        Add<TexturedRect>({"verticalDividerLine", "b:0.027sh;c:0sh;size:0.002sh,0.8sh;z-index:5;"});
    verticalDividerLine_->SetColor(kDividerColor);
    deckHolder_ = Add<Rect>({"deckHolder", "c:0.385sh;b:0.017sh;size:0.755sh,0.5sh;"});
}

// Fills `statLabel_` with pairs: the title of row r sits at 2r and its value at 2r + 1, so row 3
// owns entries 6 and 7. `statValue` and `DataReady` rely on this, so nothing else may be pushed
// into the vector.
void PlayerInfoWindow::CreateStatistics() {
    const Ref<Font> roboto = Font::Get("Roboto");
    for (int row = 0; row < kStatisticRows; ++row) {
        const Ref<TexturedRect> back = Add<TexturedRect>({"statBack", "l:0.025sh;size:0.73sh,0.052sh;"});
        back->Top(ScreenHeight(kRowTop + kRowPitch * static_cast<float>(row)));
        back->SetColor(row % 2 == 0 ? kEvenRow : kOddRow);
        statBack_.push_back(back);
        const Ref<Label> title = fades.Add(back->Add<Label>({"statName", "t:0.009sh;l:0.015sh;w:100%;"},
                                                            roboto, ScreenHeight(0.028f), TextAlign::left));
        title->SetTextByID(kStatisticKeys[row]);
        const Ref<Label> value = fades.Add(back->Add<Label>({"statValue", "t:0.009sh;r:0.015sh;w:0.5sh;"},
                                                            roboto, ScreenHeight(0.028f), TextAlign::right));
        value->SetText("-");
        statLabel_.push_back(title);
        statLabel_.push_back(value);
    }
}

// Must return exactly `kStatisticRows` texts, because `DataReady` reads that many without a bounds
// check. The best speed is converted to miles per hour for display; the quarter time is printed
// without fixed decimals.
std::vector<std::string> PlayerInfoWindow::StatisticTexts(const FullPlayerData& data) {
    const PlayerStatistic& statistic = data.statistic;
    return {
        std::to_string(data.mmr),
        std::to_string(data.maxArena),
        std::to_string(statistic.raceCount),
        std::to_string(statistic.winsCount),
        WinRate(statistic),
        fmt::format("{}", statistic.bestQuarter),
        fmt::format("{:.2f} {}", statistic.bestSpeed * kMphPerMetrePerSecond,
                    Localization::GetString("common.units.mph")),
        std::to_string(statistic.quests),
        std::to_string(statistic.chestOpened),
        std::to_string(data.totalDonation),
    };
}

bool PlayerInfoWindow::OffersMemberMenu(const FullPlayerData& data) {
    const PlayerClan& viewer = *Player().ClanInfo;
    const std::optional<ParticipantDesc>& record = viewer.participant.value();
    // The menu is refused for a member of another clan, for a viewer without a participant record,
    // and for the viewer's own profile. Testing `record` here is what allows it to be dereferenced
    // below.
    if (viewer.current.value().clanID != data.playerClanData.clanID || !record ||
        data.uid == Player().Uid()) {
        return false;
    }
    // Any one of the three rights is enough for the menu to exist. Its items are then checked one
    // by one, rank included, so it can open with the kick switched off.
    return record->Can(ClanPermission::kick) || record->Can(ClanPermission::admin) ||
           record->Can(ClanPermission::grandPermissions);
}

void PlayerInfoWindow::DataReady(const FullPlayerData& data) {
    // The player has closed the window meanwhile: nobody would see what the answer builds.
    if (closed()) {
        return;
    }
    loaded_ = true;
    name_ = data.name;
    SetTitle(LiteralText(data.name));
    ShowClan(data);
    ShowCar(data);
    const std::vector<std::string> texts = StatisticTexts(data);
    for (int row = 0; row < kStatisticRows; ++row) {
        // The odd entries are the values: row 9 writes label 19. The titles at the even entries
        // stay as they were built.
        statLabel_[2 * row + 1]->SetText(texts[row]);
    }
    // Asked right before the menu is built, since `CreateMemberMenu` dereferences the viewer's
    // participant record without a test of its own.
    if (OffersMemberMenu(data)) {
        CreateMemberMenu(data);
    }
}

void PlayerInfoWindow::ShowClan(const FullPlayerData& data) {
    if (data.playerClanData.isEmpty()) {
        clanNameLabel_->SetTextByID("clan.noClan");
        // Takes the grey but keeps the label's present alpha, so a fade that is under way does not
        // jump.
        clanNameLabel_->SetColor(WithAlpha(kNoClanColor, clanNameLabel_->color().a));
        return;
    }
    clanNameLabel_->SetText(LiteralText(data.playerClanData.name));
}

void PlayerInfoWindow::ShowCar(const FullPlayerData& data) {
    // A model that this build does not know has no card to show.
    if (!data.activeCar.carPrefab) {
        return;
    }
    playerCar_ = fades.Add(Add<CarSkinLargeCard>({"playerCar", "c:0.39sh;t:0.12sh;"}, data.activeCar));
    // The deck is built after the same test as the card because the number of slots is read from
    // the car's prefab.
    smallTuningInfo_ =
        fades.Add(Make<SmallTuningInfo>(data.activeDeck, data.activeCar.carPrefab->slotsCount, *deckHolder_));
}

void PlayerInfoWindow::CreateMemberMenu(const FullPlayerData& data) {
    participantSettings_ =
        fades.Add(Add<ParticipantSettingsMenu>({"participantSettings", "t:0.12sh;l:0.427sh;z-index:90;"},
                                               *this, *Player().ClanInfo->participant.value(), data));
    // While the menu is open the window behind it is inactive; closing the menu gives the window
    // back. The two subscriptions belong together: without the second the window would stay
    // inactive.
    participantSettings_->onMenuOpen.Subscribe(this, [this] { ActiveWindow(false); });
    participantSettings_->onMenuClose.Subscribe(this, [this] { ActiveWindow(true); });
    // A tap on the window's border closes an open menu. The test of `showMenu` keeps other taps
    // from closing one that is not showing.
    windowCanvas().canvasBorder().OnTap({this, [this] {
                                             if (participantSettings_ &&
                                                 participantSettings_->menuBlock().showMenu()) {
                                                 participantSettings_->CloseMenu();
                                             }
                                         }});
}

// `Created` calls this itself, so the flag is already set when the request is sent.
void PlayerInfoWindow::Appear() {
    LargeTitledWindow::Appear();
    arreared_ = true;
}

void PlayerInfoWindow::Desappear() {
    LargeTitledWindow::Desappear();
    arreared_ = false;
}

}  // namespace Tavro::UI::Clans
