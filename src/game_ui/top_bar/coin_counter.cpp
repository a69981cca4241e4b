#include "game_ui/top_bar/coin_counter.h"

#include <algorithm>
#include <array>

#include "core/animation_curve.h"
#include "core/numbers.h"
#include "core/random.h"
#include "engine/runtime.h"
#include "engine/time.h"
#include "framework/action_sequence.h"
#include "game/player/consumables.h"
#include "game/player/player_state.h"
#include "game_ui/widgets/fitted_label.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

struct Look {
    std::string_view name;
    std::string_view sprite;
    ColorFillingStyle filling;
    /// The widest that the number may be before it reaches what stands to its left in the bar, in screen
    /// heights. A longer balance is set smaller.
    float room;
};

// In the order of Currency.
constexpr std::array kLooks{
    Look{"SilverCoinsBlock", "icon.coin.silver", ColorFillingStyles::LightSilver, 0.12f},
    Look{"GoldCoinsBlock",
         "icon.coin.gold",
         {HexColor(0xFFF9B6), HexColor(0xD6C700), FontColorFilling::verticalGradient},
         0.12f},
    Look{"KeysBlock", "icon.keys.small", ColorFillingStyles::DefaultWhite, 0.055f},
    Look{"TicketsBlock", "icon.ticket.small", ColorFillingStyles::LightBronze, 0.12f},
};

constexpr float kNumberSize = 0.051f;

/// In screen heights, with the gaps on both sides of the number.
constexpr float kIconRoom = 0.0625f;

// Each coin takes most of what is left, so that any amount needs only a few.
constexpr float kCoinShare = 0.65f;
constexpr int kSmallestCoin = 10;
constexpr float kLaunchInterval = 0.025f;

/// The icon's top as it hops.
const AnimationCurve kCoinHitCurve{{0, 0.0095f, -0.02f, -0.02f}, {1, 0.0095f, 0.02f, 0.02f}};

/// A point that is tossed up, swerves and dives into its target, with a coin centred on it.
class FlyingCoin final : public Rect {
public:
    /// Each coin of a launch flies a little longer than the one before.
    FlyingCoin(const AtlasSprite& sprite, int index, Vector2 start, Vector2 target, Handler<> onLanded)
        : flyLength_(0.7f + 0.04f * static_cast<float>(index)), onLanded_(std::move(onLanded)) {
        const Vector2 toss = Vector2{Engine::Rng().Range(-0.5f, 0.7f), Engine::Rng().Range(-1.2f, -0.8f)} *
                             GUI::screenHeight();
        const Vector2 dive = (target - start) * Vector2(3.7f, 3.6f);
        horizontal_ = {{0, start.x, toss.x, toss.x}, {1, target.x, dive.x, dive.x}};
        vertical_ = {{0, start.y, toss.y, toss.y}, {1, target.y, dive.y, dive.y}};
        Left(start.x).Top(start.y);
        Add<TexturedRect>({"icon", "c:0px;m:0px;"}, sprite)->FadeIn(0.03f).SetOuter();
        IgnoreEvents();
    }

    void Update() override {
        Rect::Update();
        progress_ += Engine::Time::deltaTime() / flyLength_;
        Left(horizontal_.Evaluate(progress_)).Top(vertical_.Evaluate(progress_));
        if (progress_ >= 1) {
            onLanded_();
            Remove();
        }
    }

private:
    AnimationCurve horizontal_;
    AnimationCurve vertical_;
    float flyLength_;
    float progress_ = 0;
    Handler<> onLanded_;
};

}  // namespace

CoinCounter::CoinCounter(Currency currency) : currency_(currency) {
    const Look& look = kLooks.at(static_cast<std::size_t>(currency));
    coinSprite_ = Atlas::Get("main")[look.sprite];
    Style("h:0.06sh;").SetName(look.name);
    coinIcon_ = Add<TexturedRect>({"coinIcon", "r:0sh;t:0.0095sh;"}, coinSprite_);
    coinsCountLabel_ = Add<Label>({"coinsCountLabel", "t:0.002sh;r:0.052sh;w:0.15sh;"},
                                  ScreenHeight(kNumberSize), TextAlign::right);
    coinsCountLabel_->SDF_SetThreshold(0.1f, 0.52f).SetColorFilling(look.filling);
    // A long balance shrinks about its middle, so that it stays level with the one beside it.
    FitOnOneLine(*coinsCountLabel_, kNumberSize, look.room, true);
    Player().Consumables->Get(currency).BindObserver(this, &CoinCounter::UpdateText);
}

void CoinCounter::SpawnCoins(int count, Vector2 startPosition, Vector2 target) {
    if (count <= 0) {
        return;
    }
    currencyInCoins_ += count;
    const auto launches = Make<ActionSequence>();
    for (int index = 0; count > 0; ++index) {
        const int batch =
            std::min(count, std::max(kSmallestCoin, Truncate(static_cast<float>(count) * kCoinShare)));
        launches->Add(kLaunchInterval,
                      {this, [=, this] { LaunchCoin(batch, index, startPosition, target); }});
        count -= batch;
    }
}

void CoinCounter::LaunchCoin(int count, int index, Vector2 startPosition, Vector2 target) {
    if (!removed()) {
        root().Add<FlyingCoin>({"coin", "z-index:800;"}, coinSprite_, index, startPosition, target,
                               Handler<>{this, [this, count] { CoinLanded(count); }});
    }
}

void CoinCounter::CoinLanded(int count) {
    currencyInCoins_ -= count;
    coinIcon_->Animate(0.05f, Anim::TopCustom(kCoinHitCurve));
    UpdateText();
}

void CoinCounter::UpdateText() {
    // What is still in the air may have been spent, or refused by the server.
    const int visibleCount = std::max(Player().Consumables->Get(currency_) - currencyInCoins_, 0);
    if (std::exchange(lastVisibleCount_, visibleCount) != visibleCount) {
        coinsCountLabel_->SetText(std::to_string(visibleCount), true);
        Width(ScreenHeight(coinsCountLabel_->calculatedSize().x / GUI::screenHeight() + kIconRoom));
    }
}

}  // namespace Tavro::UI
