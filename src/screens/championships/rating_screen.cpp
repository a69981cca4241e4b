/*
 * Shows a championship's standings as a table of rows, with a countdown below that gives way to an
 * ended status. The screen's constructor registers a request for the top list and builds the fixed
 * parts; the reply then either fills the table or puts a "no records" label in its place. Each row
 * builds its labels in Create and fades them along with its base class, and a tap on it opens a
 * profile window. Deactivation cuts the links to the command and the championship's state before
 * the screen goes.
 */
#include "screens/championships/rating_screen.h"

#include <fmt/core.h>

#include "commands/championship_commands.h"
#include "commands/meta/championship.h"
#include "framework/localization.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/icon_button.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/widgets/item_canvas.h"
#include "screens/clans/profile/player_info_window.h"
#include "ui/anim/key_frames.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Events {
namespace {

using Leaderboard::BoardEntryType;

constexpr Rgba kTableBorder{0.302f, 0.4706f, 0.6196f, 1};
constexpr Rgba kTableBack{0.0039f, 0.1608f, 0.2078f, 1};
constexpr float kTextSize = 0.037f;
/// The rank label moves right to make room for the medals.
constexpr float kRankLeft = 0.065f;
constexpr float kClanGap = 0.01f;
constexpr int kMedalPlaces = 3;

// The index counts from 0. The local player's id is tested first, so a player in the lead is
// marked as player, not as awesome.
BoardEntryType KindOf(std::size_t index, std::uint64_t playerId) {
    if (playerId == Player().Uid()) {
        return BoardEntryType::player;
    }
    switch (index) {
        case 0: return BoardEntryType::awesome;
        case 1: return BoardEntryType::best;
        case 2: return BoardEntryType::good;
        default: return BoardEntryType::common;
    }
}

// Null is accepted because medals, clan labels and the "no records" label exist only in some
// cases. Stopping the running animation first keeps an unfinished fade-out from competing with
// this one.
void EaseIn(Element* element) {
    if (element) {
        element->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStop, Anim::Opacity(1));
    }
}

void EaseOut(Element* element) {
    if (element) {
        element->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart, Anim::Opacity(0));
    }
}

}  // namespace

ChampionshipEntry::ChampionshipEntry(int trys, int maxTrys, int rankPosition, std::string name,
                                     std::uint64_t playerId, std::string clanName, BoardEntryType entryType)
    : Entry(rankPosition, std::move(name), entryType),
      playerId_(playerId),
      clanName_(std::move(clanName)),
      trysValue_(trys),
      maxTrysValue_(maxTrys) {}

// Builds the labels once; a repeated call returns the row as it is. The base part comes first,
// because the code below moves the markers and the ranking label that it reads from the base.
Leaderboard::Entry& ChampionshipEntry::Create() {
    if (created()) {
        return *this;
    }
    Entry::Create();
    // A row built while hidden starts its own labels transparent too, and Appear fades them in
    // later.
    const float opacity = hidden() ? 0 : 1;
    // Ranks count from 1 and the medal array from 0, so rank 3 reads kMedals[2]. The range check
    // also keeps the index inside the array, and from rank 4 on medalIcon_ stays null.
    if (rank() >= 1 && rank() <= kMedalPlaces) {
        static constexpr const char* kMedals[] = {"firstPlace.icon", "secondPlace.icon", "thirdPlace.icon"};
        medalIcon_ = Add<TexturedRect>({"medalIcon", "l:-0.0675sh;m:0sh;z-index:5;"},
                                       Atlas::Get("events")[kMedals[rank() - 1]] * 1.15f);
        medalIcon_->SetOuter(&root()).SetOpacity(opacity);
    }
    for (const Ref<TexturedRect>& tring : trings()) {
        // The medal takes the left edge, so the player's markers come in from both sides.
        tring->Style(tring->name() == "tringl.left" ? "l:0.01sh;" : "r:0.01sh;");
    }
    rankingLabel()->Left(ScreenHeight(kRankLeft));
    champTrysLabel_ =
        Add<Label>({"label.champ.trys", "w:40%;h:100%;r:-0.5sh;z-index:4;"}, ScreenHeight(kTextSize));
    champTrysLabel_->SetMultyline(false);
    champTrysLabel_->SetColor(entryType() == BoardEntryType::player ? Rgba{1, 0.9804f, 0.749f, 1}
                                                                    : Rgba{0.8627f, 0.8627f, 0.8627f, 1});
    // With 2 races used out of 5 allowed, the text ends in "2/5" after the localized word.
    champTrysLabel_->SetText(
        fmt::format("{}: {}/{}", Localization::GetString("events.champs.races"), trysValue_, maxTrysValue_));
    champTrysLabel_->SetOuter(parentNode()).SetOpacity(opacity);
    if (!clanName_.empty()) {
        clanLabel_ = Add<Label>({"label.clan", "w:40%;h:100%;z-index:3;"}, ScreenHeight(kTextSize));
        clanLabel_->SetMultyline(false);
        clanLabel_->SetColor({0.7686f, 0.7686f, 0.7686f, 1});
        clanLabel_->SetText("[" + LiteralText(clanName_) + "]", true);
        // The clan tag follows the ranking label, whose width depends on its text, so the offset
        // has to be computed from the measured size. On a screen 1000 high with a label 200 wide,
        // it is 0.075 * 1000 + 200 = 275.
        clanLabel_->Left(
            Unit((kRankLeft + kClanGap) * GUI::screenHeight() + rankingLabel()->calculatedSize().x));
        clanLabel_->SetOpacity(opacity);
    }
    return *this;
}

void ChampionshipEntry::Appear() {
    Entry::Appear();
    EaseIn(medalIcon_.get());
    EaseIn(clanLabel_.get());
    EaseIn(champTrysLabel_.get());
}

void ChampionshipEntry::Desappear() {
    Entry::Desappear();
    EaseOut(medalIcon_.get());
    EaseOut(clanLabel_.get());
    EaseOut(champTrysLabel_.get());
}

// The flag is static, so an open profile blocks taps on every row, not just on the one that opened
// it.
void ChampionshipEntry::TapAction() {
    if (windowOpenned) {
        return;
    }
    const Ref<Clans::PlayerInfoWindow> window = Make<Clans::PlayerInfoWindow>(playerId_, std::nullopt);
    // The window's own handler, so that the flag is cleared even when the rows have gone first.
    window->onClosed.Subscribe(window, [](const WindowClosed&) { windowOpenned = false; });
    windowOpenned = true;
}

ChampionshipRatingScreen::ChampionshipRatingScreen(Championship& championship)
    : CanvasScreen("championshipRatingScreen", {.showBottomGradient = true, .topOffset = true}),
      championship_(championship) {
    SetTransitionTimerNames("Championship Screen.Activation TIMER", "Championship Screen.Deactivation TIMER");
    // Asks for as many places as there are reward lists, while the table shows at most kTableRows.
    // With 15 lists, 15 places are requested and the first 10 shown.
    commad_ = Make<GetTopList>(championship, static_cast<int>(championship.rewardsList.size()));
    // Both handlers are set before Register, so the command has somewhere to report once it runs.
    // Both work on the canvas that CreateComponents builds.
    commad_->onSuccess = {this, &ChampionshipRatingScreen::FillTableAfterLoad};
    commad_->onFailed = {this, &ChampionshipRatingScreen::CreateNoPlayerLabel};
    commad_->Register();
    CreateComponents();
}

void ChampionshipRatingScreen::CreateComponents() {
    titleLabel_ = backCanvas().Add<Label>({"titleLabel", "w:100%;t:0.05sh;z-index:2;opacity:0;"},
                                          ScreenHeight(0.05f), TextAlign::center, TextVAlign::middle);
    titleLabel_->SetTextByID("events.champs.table");
    headEndLine_ = backCanvas().Add<StretchHorizontal>(
        {"header.underline", "w:97.5%;h:0.015sh;t:0.11sh;c:0sh;opacity:0;"}, ScreenHeight(0.01f),
        Atlas::Get("main")["button.underline"], 24);
    headEndLine_->SetColor(WithAlpha(Rgba{0.4275f, 0.4784f, 0.5843f, 1}, 0));
    infoBtn_ =
        backCanvas().Add<IconButton>({"infoBtn", "t:0.135sh;r:0.02sh;w:0.115sh;h:0.115sh;z-index:10;"},
                                     ButtonStyles::BlueButton(), Atlas::Get("events")["i.icon"], 0.04f);
    tableCanvas_ =
        backCanvas().Add<CustomItemCanvas>({"tableCanvas", "t:0.15sh;c:0sh;"}, 1.45f, 0.585f, kTableBorder);
    tableCanvas_->SetBackColor(kTableBack);
    fillingTable_ = tableCanvas_->Add<Leaderboard::FillingTable>(
        {"fillingTable", "t:0.03sh;c:0sh;w:95%;h:94.5%;z-index:10;"});
    fillingTable_->SetRange(kTableRows);
    timerRect_ = backCanvas().Add<Rect>({"timerRect", "w:0.5sh;h:0.15sh;b:0sh;c:0sh;"});
    statusLabel_ =
        timerRect_->Add<Label>({"statusLabel", "t:0.01sh;h:50%;w:100%;color:#39C2EB00;z-index:10;"},
                               ScreenHeight(0.038f), TextAlign::center);
    statusLabel_->SetTextByID("events.champs.status.finishedin");
    timer_ = timerRect_->Add<ExpireTimer>({"timer", "b:0sh;c:0sh;w:0.2sh;h:0.1sh;z-index:10;"},
                                          Atlas::Get("events")["championship.timer.icon"]);
    timer_->StartTimer(championship_->endTime());
}

// By now the constructor has built statusLabel_ and timer_, which ChangeState uses without a null
// check. UnbindEvents removes this observer.
void ChampionshipRatingScreen::Created() {
    CanvasScreen::Created();
    championship_->state.BindObserver(this, &ChampionshipRatingScreen::ChangeState);
}

// Only the ended state changes anything. With the timer hidden, the status line moves to the
// vertical middle of their shared rectangle.
void ChampionshipRatingScreen::ChangeState(const ChampinshipState& state) {
    if (state == ChampinshipState::ended) {
        statusLabel_->SetTextByID("events.champs.status.ended");
        statusLabel_->Middle(ScreenHeight(0));
        timer_->Hide();
    }
}

void ChampionshipRatingScreen::FillTableAfterLoad(const std::vector<DragParticipant>& participants) {
    // An empty reply ends up with the same label as a failed request.
    if (participants.empty()) {
        return CreateNoPlayerLabel();
    }
    const std::size_t rows = std::min(participants.size(), static_cast<std::size_t>(kTableRows));
    for (std::size_t i = 0; i < rows; ++i) {
        const DragParticipant& each = participants[i];
        // The shown rank is i + 1, but KindOf takes the index from 0. For i = 0 the row has rank 1
        // and, unless it is the local player's, the kind awesome.
        const Ref<ChampionshipEntry> entry = Make<ChampionshipEntry>(
            each.tryCont, championship_->allowedRacesCount, static_cast<int>(i + 1), each.playerName,
            each.playerID, each.playerClanName, KindOf(i, each.playerID));
        entry->SetValue(each.bestTime, 3);
        entry->Style("l:0.055sh;h:0.042sh;w:75%;");
        // Create reads root() and parentNode() to set the labels' outer element, so the row is
        // handed to the table before it is built.
        fillingTable_->AddEntry(*entry);
        entry->Create();
    }
    fillingTable_->Loaded();
}

void ChampionshipRatingScreen::CreateNoPlayerLabel() {
    // Both callbacks can lead here; the check keeps a second label from being laid over the first.
    if (noRecordsLabel_) {
        return;
    }
    noRecordsLabel_ = tableCanvas_->Add<Label>({"noRecordsLabel", "w:100%;c:0sh;m:0sh;z-index:5;"},
                                               ScreenHeight(0.05f), TextAlign::center, TextVAlign::middle);
    noRecordsLabel_->SetText("NO PLAYERS RECORDS");
}

// noRecordsLabel_ may still be null here, which EaseIn allows. The other members used are built in
// the constructor.
void ChampionshipRatingScreen::Appear() {
    CanvasScreen::Appear();
    EaseIn(noRecordsLabel_.get());
    EaseIn(titleLabel_.get());
    EaseIn(headEndLine_.get());
    infoBtn_->Appear();
    tableCanvas_->Appear();
    EaseIn(statusLabel_.get());
    timer_->Appear();
}

void ChampionshipRatingScreen::Desappear() {
    CanvasScreen::Desappear();
    EaseOut(noRecordsLabel_.get());
    EaseOut(titleLabel_.get());
    EaseOut(headEndLine_.get());
    infoBtn_->Desappear();
    tableCanvas_->Desappear();
    EaseOut(statusLabel_.get());
    timer_->Desappear();
}

void ChampionshipRatingScreen::Deactivation(Action onComplited) {
    // Unbinding comes before the base deactivation, so neither a late reply nor a state change
    // alters the screen while it is closing.
    UnbindEvents();
    CanvasScreen::Deactivation(std::move(onComplited));
}

// The command and the championship are held by references that others may share, so they could
// outlive the screen; the callbacks and the observer all point to this object.
void ChampionshipRatingScreen::UnbindEvents() {
    commad_->onSuccess = {};
    commad_->onFailed = {};
    championship_->state.RemoveObserver(this, &ChampionshipRatingScreen::ChangeState);
}

}  // namespace Tavro::UI::Events
