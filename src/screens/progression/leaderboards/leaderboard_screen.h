#pragma once

#include <map>

#include "game_ui/stack/screen.h"
#include "screens/progression/leaderboards/boards.h"
#include "screens/progression/leaderboards/leaderboard_menu.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {
class Canvas;
namespace Helpers {
class WaitingIcon;
}
}  // namespace Tavro::UI

namespace Tavro::UI::Leaderboard {

class LeaderboardScreen;

/// Switches the boards of the screen, and loads each the first time it is chosen. While one loads the
/// menu takes no taps.
class TableManager final : public Object {
public:
    explicit TableManager(LeaderboardScreen& ownerLead);

    void SetBoard(Board& board);
    void Remove() override;

    Board* currentBoard() const { return currentBoard_.get(); }
    Helpers::WaitingIcon& waitingIcon() const { return *waitingIcon_; }
    /// The line that says why a board shows no rows.
    Label& notice() const { return *notice_; }
    /// A request is out, or its rows are on their way in.
    bool loading() const { return loading_; }

private:
    /// The answer or the timer may outlive the screen.
    bool ScreenGone() const;
    void BoardReady(Board& board);
    void TableFilled(Board& board);
    void ShowTable(Board& board);
    /// An empty ranking, or a failed request: the spinner stops, the menu takes taps again and a line says
    /// what happened. The board asks again when it is chosen next.
    void BoardLost(Board& board, BoardLoss loss);
    void StopWaiting();
    void ShowNotice(std::string_view textKey);

    Weak<LeaderboardScreen> ownerLead_;
    Ref<Helpers::WaitingIcon> waitingIcon_;
    Ref<Label> notice_;
    Ref<Board> currentBoard_;
    bool loading_ = false;
};

/// The five rankings, one at a time: the category menu on the left, the table on the right. The player's
/// own values are read once, when the screen is built.
class LeaderboardScreen final : public FadingScreen {
public:
    LeaderboardScreen();

    void SetCategory(BoardCategory category);
    /// Null for a category without a board.
    Board* GetBoard(BoardCategory category) const;
    void ActivateMenu(bool active);

    bool StopRendering() const override { return true; }
    void Activation(Action onComplited) override;
    void Appear() override;
    void Desappear() override;
    void Remove() override;

    Rect& contentHolder() const { return *contentHolder_; }
    Canvas& tableCanvas() const { return *tableCanvas_; }
    VerticalLeaderboardMenu& leaderboardMenu() const { return *leaderboardMenu_; }
    TableManager& tableManager() const { return *tableManager_; }

private:
    void Created() override;

    std::map<BoardCategory, Ref<Board>> boards_;
    Ref<TableManager> tableManager_;
    Ref<Rect> contentHolder_;
    Ref<VerticalLeaderboardMenu> leaderboardMenu_;
    Ref<TexturedRect> background_;
    Ref<TexturedRect> backButtomGradient_;
    Ref<Canvas> tableCanvas_;
};

}  // namespace Tavro::UI::Leaderboard
