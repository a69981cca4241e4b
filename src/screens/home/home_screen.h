#pragma once

#include <vector>

#include "game/game.h"
#include "game_ui/stack/screen.h"
#include "rules/meta/player_ids.h"

namespace Tavro {
class SpecialOffer;
}

namespace Tavro::UI {

class ArenaButton;
class IconButton;
class PathOfChampionButton;
template <class Button>
class Noticed;
using MainIconButton = Noticed<IconButton>;
class MainMenuCanvas;
class RaceButton;
class PlayerInfoBlock;
class QuestPanel;

namespace Home {
class MainMenu;
class SpecialOfferShower;
}  // namespace Home
namespace Promo {
class HomePromoIcon;
}
namespace Home::ChestsBlock {
class ChestsBlock;
}

/// The hub, at the bottom of the home screens, over the garage. Every other home screen is pushed from it.
/// Its blocks and buttons each come with the screens they lead to.
class HomeScreen final : public FadingScreen {
public:
    /// The one made last. Throws if there is none.
    static HomeScreen& current();
    /// Whether there is one in play.
    static bool exists();

    HomeScreen();

    bool StopRendering() const override { return false; }
    bool isHub() const override { return true; }

    /// Each time the home environment becomes current again while this is the current screen, as after a
    /// race. A rating prompt that has come due opens then.
    void HomeEnvActivation();
    void HomeEnvDeactivation() {}

    /// The race button's action: a rated race in the player's arena, behind a load screen until the server
    /// has registered the claim. Nothing while the screens may not change.
    void StartMmrRaceAction();

    Rect& CentralRect() const { return *centralRect_; }
    /// Null once the server has announced that it is going down.
    RaceButton* raceButton() const { return raceButton_.get(); }
    Home::ChestsBlock::ChestsBlock& chests() const { return *chests_; }
    QuestPanel& questPanel() const { return *questPanel_; }
    PlayerInfoBlock& playerInfo() const { return *playerInfo_; }
    Home::MainMenu& mainMenu() const { return *mainMenu_; }
    IconButton& settingsButton() const { return *settingsButton_; }
    ArenaButton& leagueBlock() const { return *leagueBlock_; }
    PathOfChampionButton& pathButton() const { return *pathButton_; }
    MainIconButton& achievsButton() const { return *achievsButton_; }
    /// Null unless the promotion still had chests to sell when the hub was made.
    Promo::HomePromoIcon* promoIcon() const { return promoIcon_.get(); }
    /// Null until the server announces that it is going down.
    MainMenuCanvas* shuttingDownWarning() const { return shuttingDownWarning_.get(); }

    /// Marks a build for testers with a red line across the hub.
    void CreateTestMark();

private:
    void Created() override;
    void OpenCarView();
    void ServerStateHandling(const ServerState::State& state);
    /// Arms the rating prompt once the player has won often enough.
    void WinCountHandling(int wins);
    void CheckReview();
    /// Arms the celebration of a new arena, which opens when the player is next back at the hub.
    void MaxArenaHandling();
    void ShowChangeArena();
    /// Brings in what a lesson has just introduced.
    void FeaturesLearnt(PlayerFlagScope scope);
    void ShowFirstOffer();
    void NewOfferAdded(SpecialOffer& offer);
    void QuestPanelToggled(bool opened);

    static constexpr int kFirstVersionWithAchievements = 16;
    /// How many changes of the win count pass between two checks; the first check waits for one more.
    static constexpr int kReviewCheckInterval = 3;
    /// Seconds on a new hub before the first special offer opens.
    static constexpr float kFirstOfferDelay = 2;

    Ref<Home::MainMenu> mainMenu_;
    Ref<IconButton> settingsButton_;
    Ref<MainIconButton> achievsButton_;
    Ref<Promo::HomePromoIcon> promoIcon_;
    Ref<Rect> centralRect_;
    Ref<RaceButton> raceButton_;
    Ref<Home::ChestsBlock::ChestsBlock> chests_;
    Ref<PlayerInfoBlock> playerInfo_;
    Ref<QuestPanel> questPanel_;
    Ref<ArenaButton> leagueBlock_;
    Ref<PathOfChampionButton> pathButton_;
    Ref<MainMenuCanvas> shuttingDownWarning_;
    std::vector<Ref<Home::SpecialOfferShower>> offerShowers_;
    int reviewDelay_ = kReviewCheckInterval + 1;
    bool needShowRateUsWindow_ = false;
    bool maxArenaIndexBound_ = false;
    bool showChangeArena_ = false;
};

}  // namespace Tavro::UI
