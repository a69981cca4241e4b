#pragma once

#include "game_ui/stack/screen.h"
#include "game_ui/windows/large_titled_window.h"

namespace YarroSDK {
class Timer;
}

namespace Tavro {
class Championship;
enum class ChampinshipState;
}  // namespace Tavro

namespace Tavro::UI {
class IconButton;
class LabelButton;
namespace Helpers {
class WaitingIcon;
}
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

class ChampionshipRatingScreen;
class ChampionshipTabCanvas;
class ChampionshipTimerTile;
class LobbyReglamentCanvas;
class RequestCanvas;
class RewardsCanvas;

/// One championship, in two tabs: its main tab follows the championship's state and the player's part in it,
/// and the other lists its prizes. From the start on it also opens the standings.
class ChampionshipScreen final : public CanvasScreen {
public:
    /// How long a tab takes to change, in seconds.
    static constexpr float kTabSwitchTime = 0.25f;

    explicit ChampionshipScreen(Championship& championship);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    /// Both act on every tap. A new switch cancels one that is still on its way.
    void ShowMainTab();
    void ShowRewardsTab();

    Championship& championship() const { return *championship_; }
    /// Null before the first valid state.
    ChampionshipTabCanvas* currentTabCanvas() const { return currentTabCanvas_.get(); }
    RewardsCanvas& rewardsCanvas() const { return *rewardsCanvas_; }
    ChampionshipTimerTile& timerTile() const { return *timerTile_; }
    LabelButton& mainBtn() const { return *mainBtn_; }
    /// Null before the start.
    IconButton* tableBtn() const { return tableBtn_.get(); }

private:
    void Created() override;
    void CreateComponents();
    Ref<LabelButton> AddTabButton(std::string_view name, float center, std::string_view key);
    void ChangeState(const ChampinshipState& state);
    /// Whether the state has a main tab of its own.
    bool SetCanvas(ChampinshipState state);
    void ReplaceCanvas(ChampinshipState state);
    void CreateTableButton();
    void OpenRating();
    void Preregistred(const bool& preregistred);
    void RenameMainButton();
    void ChampionatForcedEnded();
    void MoveLine(const LabelButton& button);
    void ShowLoading();
    void HideLoading(Action afterAnim = {});
    void UnbindEvents();

    template <class T>
    Ref<T> MakeHidden();

    Ref<Championship> championship_;
    Ref<Timer> waitingTimer_;
    Ref<Timer> stateTimer_;
    Ref<ChampionshipTimerTile> timerTile_;
    Ref<IconButton> tableBtn_;
    Ref<LabelButton> mainBtn_;
    Ref<LabelButton> rewardsBtn_;
    Ref<StretchHorizontal> headButtonsLine_;
    Ref<Helpers::WaitingIcon> loading_;
    Ref<ChampionshipTabCanvas> currentTabCanvas_;
    Ref<LobbyReglamentCanvas> lobbyReglamentCanvas_;
    Ref<RequestCanvas> requestCanvas_;
    Ref<ChampionshipTabCanvas> madeCanvas_;
    Ref<RewardsCanvas> rewardsCanvas_;
    Weak<ChampionshipRatingScreen> rating_;
    bool rewardsShown_ = false;
};

/// Says that the championship was ended early.
class ChampionshipForcedEndedWindow final : public LargeTitledWindow {
public:
    ChampionshipForcedEndedWindow();

private:
    Ref<Label> label_;
};

}  // namespace Tavro::UI::Events
