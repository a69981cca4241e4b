/*
 * Builds the bar's buttons and blocks, and shows or hides the blocks by the bits of the current
 * mode. ExpandConsumables goes through SetTopBarMode too, and remembers the mode to come back to.
 * The buttons stay outside the modes: they have their own methods, and take touches through larger
 * areas laid over the bar. An observer of the server's state adds a countdown when a shutdown
 * begins.
 */
#include "game_ui/top_bar/top_bar.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/application.h"
#include "game/game.h"
#include "game/player/common_data.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/top_bar/battle_pass_block.h"
#include "game_ui/top_bar/consumables_block.h"
#include "game_ui/widgets/fitted_label.h"
#include "ui/environment.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Top {
namespace {

// Shows the player's rating beside an icon and rewrites it whenever the observed value changes.
// The label is made before the observer is bound, because the callback writes to it.
class RatingBlock final : public Rect {
public:
    RatingBlock() {
        Style("w:0.7sh;h:0.08sh;");
        Add<TexturedRect>({"ratingIcon", "t:0.019sh;l:0.02sh;"}, Atlas::Get("main")["rating.icon.large"]);
        ratingLabel_ = Add<Label>({"ratingLabel", "t:0.012sh;l:0.08sh;w:100%;"}, ScreenHeight(0.041f));
        Player().Common->rating.BindObserver(
            this, [this](int rating) { ratingLabel_->SetText(std::to_string(rating)); });
    }

private:
    Ref<Label> ratingLabel_;
};

/// Counts down to the moment at which the server stops.
class ShuttingdownWarning final : public TexturedRect {
    /// Its title, on one line within the block's 0.25 screen heights.
    static constexpr float kTitleSize = 0.024f;
    // Leaves 0.01 screen heights free on each side of the centred title.
    static constexpr float kTitleRoom = 0.23f;

public:
    explicit ShuttingdownWarning(int shutdownTime) : shutdownTime_(shutdownTime) {
        Style("h:100%;w:0.25sh;color:#9F0404;");
        const Ref<Label> title =
            Add<Label>({"title", "w:100%;t:0.01sh;"}, ScreenHeight(kTitleSize), TextAlign::center);
        title->SetTextByID("garage.shuttingDown.timerTitle");
        // "Перезапуск сервера через" would wrap onto the countdown.
        FitOnOneLine(*title, kTitleSize, kTitleRoom, true);
        timerLabel_ = Add<Label>({"timerLabel", "w:100%;t:0.035sh;"}, ScreenHeight(0.05f), TextAlign::center);
    }

    // Sets the text only when the number of whole seconds changes, not on each frame. 125 seconds
    // left read "2 : 05", and a moment already past stays at "0 : 00".
    void Update() override {
        const int delta = std::max(shutdownTime_ - Application::serverTime(), 0);
        if (std::exchange(lastDelta_, delta) != delta) {
            timerLabel_->SetText(fmt::format("{} : {:02}", delta / 60, delta % 60));
        }
        TexturedRect::Update();
    }

private:
    Ref<Label> timerLabel_;
    int shutdownTime_;
    // No clamped difference can equal -1, so the first update writes the text even when no time is
    // left.
    int lastDelta_ = -1;
};

}  // namespace

TopBar::TopBar() {
    Style("w:100%;h:0.0962963sh;z-index:40;").SetName("TopBar").SetColor(WithAlpha(kBlack, 0.8f));
    CreateButtons();
    CreateBlocks();
    // Observed rather than read once, so that a shutdown which begins while the bar exists is
    // noticed.
    Game::state().serverState()->state.BindObserver(this, [this](ServerState::State state) {
        if (state == ServerState::State::shuttingDown) {
            WarnOfShutdown();
        }
    });
}

void TopBar::CreateButtons() {
    backButton_ =
        Add<Buttons::SpriteButton>({"button.back", "w:0.1611sh;h:0.096sh;t:0sh;l:0sh;color:#fff;z-index:5;"},
                                   ButtonStyles::TopBackButton(), HoveringType::colorOnly);
    backButton_->SetAction({this, [] { Environment::current()->Escape(); }});
    backButtonAdapter_ = Add<Rect>({"backButtonAdapter", "h:0.16sh;z-index:300;"});
    // Clipped by the root and not by the bar: the area is 0.16 screen heights tall, the bar about
    // 0.096.
    backButtonAdapter_->SetOuter(root());
    backButton_->BindEventAdapter(*backButtonAdapter_);

    homeButton_ = Add<Buttons::SpriteButton>(
        {"button.home", "w:0.1685sh;h:0.096sh;t:0sh;l:0.171sh;color:#fff;z-index:5;"},
        ButtonStyles::TopHomeButton(), HoveringType::colorOnly);
    homeButton_->SetAction({this, [] { ScreenManager::instance().EscapeHomeScreen(); }});
    homeButtonAdapter_ = Add<Rect>({"homeButtonAdapter", "w:0.2sh;h:0.16sh;l:0.171sh;z-index:300;"});
    homeButtonAdapter_->SetOuter(root());
    homeButton_->BindEventAdapter(*homeButtonAdapter_);
    // Needs both touch areas to exist. It also gives the back button's area its first width, which
    // the style above leaves out.
    DisableHomeButton();
}

void TopBar::CreateBlocks() {
    consumables_ =
        Add<ConsumablesBlock>({"ConsumablesBlock", "r:0sh;"}, Action{this, &TopBar::ExpandConsumables});
    seasonBlock_ = Add<BattlePassBlock>({"", "t:0sh;c:0sh;"});
    ratingBlock_ = Add<RatingBlock>({"RatingBlock", "t:0.013sh;l:0.18sh;"});
    // The initial mode, 7, is 1 + 2 + 4 and has no bit for the rating or the title. Both are
    // hidden by hand here, because SetTopBarMode returns early when asked for the mode it already
    // has.
    ratingBlock_->Hide();
    titleLabel_ = Add<Label>({"Top Bar Title Label", "t:0.019sh;c:0sh;w:100%;"}, ScreenHeight(0.051f),
                             TextAlign::center);
    titleLabel_->SDF_SetThreshold(0.2f, 0.52f).SetColorFilling(kWhite, HexColor(0x82E0F8)).Hide();
}

// Applies the mode's bits to the bar and its blocks. For example, arenaMode is 37 = 32 + 4 + 1:
// the rating, the balances and the bar itself. A change of mode also empties the title, so
// SetTitle has to be called after it.
void TopBar::SetTopBarMode(TopBarMode mode) {
    if (std::exchange(mode_, mode) == mode) {
        return;
    }
    SetVisible(Shows(mode, TopBarElements::topBar));
    seasonBlock_->SetVisible(Shows(mode, TopBarElements::seasonBlock));
    consumables_->SetVisible(Shows(mode, TopBarElements::consumablesBlock));
    if (customContent_) {
        customContent_->SetVisible(Shows(mode, TopBarElements::customContent));
    }
    ratingBlock_->SetVisible(Shows(mode, TopBarElements::ratingBlock));
    titleLabel_->SetText("").SetVisible(Shows(mode, TopBarElements::titleLabel));
}

bool TopBar::consumablesExpanded() const {
    return consumables_->expanded();
}

// The block is toggled first, so the later checks see its new state. The mode is saved before
// SetTopBarMode overwrites it: from arenaMode the bar goes to consumablesOnly, and the next call
// brings arenaMode back.
void TopBar::ExpandConsumables() {
    consumables_->Expand(!consumablesExpanded());
    if (consumablesExpanded()) {
        prevMode_ = mode_;
    }
    SetTopBarMode(consumablesExpanded() ? TopBarMode::consumablesOnly : prevMode_);
}

void TopBar::SpawnConsumable(Currency currency, int count, Vector2 startPosition) {
    consumables_->Spawn(currency, count, startPosition);
}

void TopBar::SetTitle(std::string_view titleText) {
    if (mode_ == TopBarMode::titleMode) {
        titleLabel_->SetText(titleText);
    }
}

void TopBar::SetCustomContent(Element& content) {
    // Setting the same element again must not release it just before it is appended.
    if (customContent_ != &content) {
        Release(customContent_);
    }
    customContent_ = content;
    Append(content);
}

void TopBar::EnableBackButton() {
    backButton_->SetActive(true, false);
}

void TopBar::DesableBackButton() {
    backButton_->SetActive(false, false);
}

// With the home button shown, the back area ends at 0.17, just short of the home area's left edge
// at 0.171. The wider 0.225 would overlap it. The home area is hidden along with its button, so
// that it takes no touches meant for the back button.
void TopBar::ShowHomeButton(bool shown) {
    // The back button's area gives way to the home button's.
    backButtonAdapter_->Width(ScreenHeight(shown ? 0.17f : 0.225f));
    homeButton_->SetVisible(shown);
    homeButtonAdapter_->SetVisible(shown);
}

void TopBar::WarnOfShutdown() {
    // A repeated announcement replaces the countdown instead of stacking a second one on it.
    Release(shuttingdownWarning_);
    shuttingdownWarning_ = Add<ShuttingdownWarning>({"ShuttingdownWarning", "l:0.165sh;"},
                                                    Game::state().serverState()->shuttingDownTime());
    // The warning covers 0.165 to 0.415 screen heights from the left, where the rating normally
    // starts at 0.18, so the rating moves clear of it.
    ratingBlock_->Left(ScreenHeight(0.45f));
}

}  // namespace Tavro::UI::Top
