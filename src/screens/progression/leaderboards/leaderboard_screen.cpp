/*
 * Runs the rankings screen: a category tap goes from the menu to the screen, which looks up the
 * board and hands it to the table manager. The manager shows a loaded board at once; otherwise it
 * locks the menu, starts the spinner and follows the load through callbacks and two timers, until
 * the rows are shown or a notice explains their absence. The manager draws on the screen's canvas,
 * so the canvas must exist before the manager is made, and the boards before the first one is
 * chosen.
 */
#include "screens/progression/leaderboards/leaderboard_screen.h"

#include <fmt/core.h>

#include "framework/localization.h"
#include "framework/timer.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/windows/canvas.h"
#include "screens/progression/leaderboards/filling_table.h"
#include "ui/text/label.h"

namespace Tavro::UI::Leaderboard {
namespace {

/// Between the last row and the table's coming in, and then the spinner's fade.
constexpr float kAppearDelay = 0.55f;
constexpr float kSpinnerFade = 0.5f;
constexpr Rgba kNoticeColor{0.58f, 0.58f, 0.58f, 1};

}  // namespace

TableManager::TableManager(LeaderboardScreen& ownerLead) : ownerLead_(ownerLead) {
    waitingIcon_ =
        ownerLead.tableCanvas().Add<Helpers::WaitingIcon>({{}, "c:0sh;m:-0.025sh;z-index:20;"}, 0.085f);
    notice_ = ownerLead.tableCanvas().Add<Label>({"boardNotice", "c:0sh;m:0sh;w:85%;z-index:20;opacity:0;"},
                                                 ScreenHeight(0.037f), TextAlign::center, TextVAlign::middle);
    notice_->SetColor(WithAlpha(kNoticeColor, 0));
    // Both lie over the rows, which take the touches.
    waitingIcon_->IgnoreEvents();
    notice_->IgnoreEvents();
}

void TableManager::SetBoard(Board& board) {
    // A board that came back with nothing is asked again when it is chosen again, even if it is current.
    if (currentBoard_ == &board && (board.loaded() || loading_)) {
        return;
    }
    if (currentBoard_ && currentBoard_ != &board) {
        currentBoard_->ActiveTable(false);
    }
    currentBoard_ = board;
    // Done before the split below, so that a notice left by an empty board does not stay over
    // another board's rows.
    FadeToClear(*notice_);
    if (board.loaded()) {
        board.ActiveTable(true);
        return;
    }
    // The board is current and the flag is up before StartLoad, so even an answer given within
    // that call would find the state complete.
    ownerLead_->ActivateMenu(false);
    loading_ = true;
    waitingIcon_->StartWaitingAnimation();
    // The callbacks hold the board by Ref, so it is still there if the answer comes after the
    // screen has cleared its map.
    const Ref<Board> held = board;
    board.StartLoad({this, [this, held] { BoardReady(*held); }},
                    {this, [this, held](BoardLoss loss) { BoardLost(*held, loss); }});
}

bool TableManager::ScreenGone() const {
    // The weak reference is null once the screen is destroyed; removed() covers the time before
    // that, while something still holds a removed screen.
    return !ownerLead_ || ownerLead_->removed();
}

void TableManager::Remove() {
    Object::Remove();
    currentBoard_ = {};
}

void TableManager::BoardReady(Board& board) {
    if (ScreenGone()) {
        return;
    }
    const Ref<FillingTable> table = ownerLead_->tableCanvas().Add<FillingTable>(
        {"FillingTable", fmt::format("t:0.03sh;c:0sh;w:{}%;h:94.5%;z-index:10;", kTableWidthShare * 100)});
    table->OnFillied({this, [this, held = Ref<Board>(board)] { TableFilled(*held); }});
    board.FillTable(*table);
}

void TableManager::TableFilled(Board& board) {
    // After the table's report it takes 0.55 s until the menu takes taps and the spinner stops,
    // then 0.5 s until the rows show, 1.05 s in all. The screen is checked after both waits, since
    // it can close during either.
    const auto delayed = [this, held = Ref<Board>(board)] {
        if (ScreenGone()) {
            return;
        }
        ownerLead_->ActivateMenu(true);
        StopWaiting();
        Timer::Once(kSpinnerFade, {this, [this, held] { ShowTable(*held); }}, "Leaderboard show table");
    };
    Timer::Once(kAppearDelay, {this, delayed}, "Leaderboard appear entrys delay");
}

// The menu takes taps again while the spinner fades, so another board may have been chosen by now: this
// one's rows are shown all the same, and its table only if it is still the current one.
void TableManager::ShowTable(Board& board) {
    if (ScreenGone() || !board.fillingTable()) {
        return;
    }
    if (currentBoard_ == &board) {
        board.ActiveTable(true);
    } else {
        board.ActiveTable(false);
    }
    // Needed for a board in the background too: SetBoard later only turns its table on and does
    // not call Loaded, so its rows would stay hidden.
    board.fillingTable()->Loaded();
}

void TableManager::BoardLost(Board& board, BoardLoss loss) {
    // An answer for a board that is no longer current must not unlock the menu or stop a spinner
    // that may belong to another load.
    if (ScreenGone() || currentBoard_ != &board) {
        return;
    }
    ownerLead_->ActivateMenu(true);
    StopWaiting();
    ShowNotice(loss == BoardLoss::empty ? "leaderboard.empty" : "leaderboard.failed");
}

void TableManager::StopWaiting() {
    // Clearing the flag also lets SetBoard ask again for a board that failed, and keeps Appear
    // from bringing the spinner back.
    loading_ = false;
    waitingIcon_->StopWaitingAnimation();
}

void TableManager::ShowNotice(std::string_view textKey) {
    notice_->SetTextByID(textKey);
    FadeToOpaque(*notice_);
}

LeaderboardScreen::LeaderboardScreen() : FadingScreen("LeaderboardScreen") {
    SetTopBarMode(TopBarMode::titleMode);
    transitionTime = kFadeSeconds;
    SetTransitionTimerNames("RatingScreen.Activation", "RatingScreen.Deactivation");
    background_ =
        fades.Add(container().Add<TexturedRect>({{}, "size:100%;c:0sh;m:0sh;color:#002433;opacity:0;"}));
    constexpr Rgba kGlow = WithAlpha(kWhite, 0.1f);
    backButtomGradient_ = fades.Add(
        background_->Add<TexturedRect>({"bottomGradient", "b:0sh;l:0sh;w:100%;h:35%;color:#fff0;"}));
    backButtomGradient_->VertexPaint(kClearWhite, kClearWhite, kGlow, kGlow);
    // The menu's 0.375sh and the canvas's 0.828sh make 1.203sh, so together they fill the holder's
    // 1.2sh without a gap.
    contentHolder_ = container().Add<Rect>({"contentHolder", "w:1.2sh;h:0.85sh;c:0sh;m:0.035sh;z-index:5;"});
    leaderboardMenu_ = fades.Add(contentHolder_->Add<VerticalLeaderboardMenu>(
        {}, Handler<BoardCategory>(this, &LeaderboardScreen::SetCategory)));
    tableCanvas_ =
        fades.Add(contentHolder_->Add<Canvas>({{}, "r:0sh;t:0sh;z-index:2;"}, kTableCanvasWidth, 0.8f,
                                              CanvasStyle::MonochromeCanvas, BorderStyle::defaultBorder));
}

void LeaderboardScreen::Created() {
    FadingScreen::Created();
    // Each board takes the player's values now, for the whole visit.
    using enum BoardCategory;
    boards_[playerQuarter] = Make<QuarterBoard>();
    boards_[playerRating] = Make<RatingBoard>();
    boards_[clanRating] = Make<ClanRatingBoard>();
    boards_[playerSpeed] = Make<SpeedBoard>();
    boards_[playerDonation] = Make<DonationBoard>();
    tableManager_ = Make<TableManager>(*this);
    tableManager_->SetBoard(*boards_.at(playerQuarter));
}

void LeaderboardScreen::Remove() {
    FadingScreen::Remove();
    tableManager_->Remove();
    for (const auto& [category, board] : boards_) {
        board->Remove();
    }
    // From here on GetBoard finds nothing, so SetCategory ignores a late tap on the menu.
    boards_.clear();
}

void LeaderboardScreen::SetCategory(BoardCategory category) {
    if (Board* board = GetBoard(category)) {
        tableManager_->SetBoard(*board);
    }
}

Board* LeaderboardScreen::GetBoard(BoardCategory category) const {
    const auto found = boards_.find(category);
    return found != boards_.end() ? found->second.get() : nullptr;
}

void LeaderboardScreen::ActivateMenu(bool active) {
    leaderboardMenu_->ActivateMenu(active);
}

void LeaderboardScreen::Activation(Action onComplited) {
    FadingScreen::Activation(std::move(onComplited));
    manager().SetTopBarTitle(Localization::GetString("leaderboard.label"));
}

void LeaderboardScreen::Appear() {
    FadingScreen::Appear();
    // Desappear hides the spinner but leaves the flag alone, so a load still running gets its
    // spinner back here, and a finished one does not.
    if (tableManager_->loading()) {
        tableManager_->waitingIcon().Appear();
    }
}

void LeaderboardScreen::Desappear() {
    FadingScreen::Desappear();
    tableManager_->waitingIcon().Desappear();
}

}  // namespace Tavro::UI::Leaderboard
