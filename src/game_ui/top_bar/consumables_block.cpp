/*
 * Lays out the balance counters with their buttons, and changes the block's width as the rarer
 * two, keys and tickets, come and go. Two things drive that width: a lasting expansion through
 * Expand, and a brief showing of one rare counter, which Spawn starts and a repeating timer ends.
 * Expand drops a brief showing before it sets its own layout, so a leftover timer can't collapse
 * the block later. Counters are looked up by the value of their currency.
 */
#include "game_ui/top_bar/consumables_block.h"

#include "engine/log.h"
#include "framework/timer.h"
#include "game/player/consumables.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/navigator.h"
#include "ui/gui.h"

namespace Tavro::UI::Top {
namespace {

// In screen heights. The keys' place counts from the right.
constexpr float kCollapsedWidth = 0.565f;
constexpr float kKeysPlace = 0.5f;
constexpr float kRoomForOneCounter = 0.135f;
constexpr float kRoomForExpandButton = 0.085f;
/// From a counter's right edge, and from the top of the screen.
constexpr Vector2 kIconCenter{-0.022f, 0.05f};

constexpr float kResizeSeconds = 0.1f;
constexpr float kShowSeconds = 2.5f;

}  // namespace

ConsumablesBlock::ConsumablesBlock(Action expandBtnAction) {
    Style("h:100%;").Width(ScreenHeight(kCollapsedWidth));
    Add<Buttons::SpriteButton>({"button.addcoins", "t:0.009sh;r:0.025sh;color:#fff;z-index:10;"},
                               ButtonStyles::AddCoinsButton(), HoveringType::sizeAndColor)
        ->SetAction({this, [] { Navigator::OpenShop(ShopSectionID::goldSection); }});

    // The order has to follow the values of Currency, because counter() uses them as indexes.
    counters_ = {
        Add<CoinCounter>({"", "r:0.3sh;m:0sh;"}, Currency::silver),
        Add<CoinCounter>({"", "r:0.12sh;m:0sh;"}, Currency::gold),
        Add<CoinCounter>({"", "r:0.5sh;m:0sh;"}, Currency::keys),
        Add<CoinCounter>({"", "r:0.61sh;m:0sh;"}, Currency::tickets),
    };
    // Comes after the counters are stored, since it looks them up.
    ShowRareCounters(false, false);

    Add<TexturedRect>({"defLine", "m:0sh;l:0.08sh;w:0.002sh;h:0.05sh;color:#9CF0F8;z-index:10;"});
    expandButton_ =
        Add<Buttons::SpriteButton>({"button.expand", "m:0sh;l:0.015sh;color:#fff;z-index:10;"},
                                   ButtonStyles::TopExpandButton(), HoveringType::colorOnly, 0.812f);
    expandButton_->SetAction(std::move(expandBtnAction));
}

CoinCounter& ConsumablesBlock::counter(Currency currency) const {
    return *counters_.at(static_cast<std::size_t>(currency));
}

void ConsumablesBlock::Expand(bool expand) {
    if (std::exchange(expanded_, expand) == expand) {
        return;
    }
    ForgetShownComponent();
    ShowRareCounters(expand, expand);
    expandButton_->SetNewButtonStyle(expand ? ButtonStyles::TopExpandRightButton()
                                            : ButtonStyles::TopExpandButton());

    const CoinCounter& tickets = counter(Currency::tickets);
    // ShowRareCounters has to run first, because it sets the tickets' right offset that is read
    // here. With keys 0.1 wide and tickets 0.15, that offset is 0.5 + 0.1 = 0.6, and the block
    // becomes 0.6 + 0.15 + 0.085 = 0.835 screen heights wide.
    Resize(expand ? tickets.right().value + tickets.width().value + kRoomForExpandButton : kCollapsedWidth);
}

void ConsumablesBlock::Spawn(Currency currency, int count, Vector2 startPosition) {
    if (static_cast<std::size_t>(currency) >= counters_.size()) {
        Engine::Log::Error("Unknown consumables type spawn request");
        return;
    }
    // Done before the target is worked out, as it may move the tickets to the keys' place.
    if (!expanded_ && (currency == Currency::keys || currency == Currency::tickets)) {
        ShowComponent(currency);
    }
    // Worked out rather than measured, because a hidden counter is not laid out.
    const Vector2 icon = kIconCenter - Vector2(counter(currency).right().value, 0);
    // For gold, 0.12 from the right, the icon is at (-0.142, 0.05) screen heights from the top
    // right corner. On a 1920 by 1080 screen that is about (1767, 54) in pixels.
    counter(currency).SpawnCoins(count, startPosition,
                                 Vector2(GUI::screenWidth(), 0) + icon * GUI::screenHeight());
}

// While one rare counter is out, the other doesn't replace it. More of the same currency keeps it
// out for another period.
void ConsumablesBlock::ShowComponent(Currency currency) {
    if (showedComponent_) {
        moreArrived_ |= showedComponent_ == currency;
        return;
    }
    showedComponent_ = currency;
    const bool keys = currency == Currency::keys;
    ShowRareCounters(keys, !keys);
    Resize(kCollapsedWidth + kRoomForOneCounter);
    showTimer_ = Timer::Repeat(kShowSeconds, {this, &ConsumablesBlock::CheckShownComponent},
                               keys ? "HideKeysTimer" : "HideTicketsTimer");
}

// Runs every 2.5 seconds while a counter is out. If keys arrive at 0 and again at 1 second, the
// check at 2.5 clears the flag and the one at 5 collapses the block.
void ConsumablesBlock::CheckShownComponent() {
    if (!std::exchange(moreArrived_, false)) {
        ForgetShownComponent();
        // The counter is hidden when the shrinking ends, so it doesn't vanish from a block that is
        // still wide.
        Resize(kCollapsedWidth, {this, [this] { ShowRareCounters(false, false); }});
    }
}

void ConsumablesBlock::ForgetShownComponent() {
    Timer::Cancel(showTimer_);
    showedComponent_.reset();
    moreArrived_ = false;
}

void ConsumablesBlock::ShowRareCounters(bool keys, bool tickets) {
    // Tickets that are out alone take the keys' place.
    const float keysWidth = tickets && !keys ? 0 : counter(Currency::keys).width().value;
    counter(Currency::keys).SetVisible(keys);
    counter(Currency::tickets).SetVisible(tickets).Right(ScreenHeight(kKeysPlace + keysWidth));
}

void ConsumablesBlock::Resize(float width, Action done) {
    StopAnimation().Animate(kResizeSeconds, std::move(done), Anim::Width(width));
}

}  // namespace Tavro::UI::Top
