/*
 * Builds the events screen, a horizontal row of tiles that lead to the career and the
 * championships. EventsScreen passes its appearing and disappearing on to EventsMenu, which passes
 * them to its tiles, and they to their reward badges. The tiles draw on the events atlas, so the
 * menu creates them at once if it is ready, or otherwise from a callback, with a waiting icon
 * shown until then.
 */
#include "screens/events/events_screen.h"

#include "game_ui/fades.h"
#include "game_ui/indicators/waiting_icon.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/backgrounds.h"
#include "game_ui/widgets/fitted_label.h"
#include "game_ui/widgets/scroll_bars.h"
#include "screens/championships/championships_screen.h"
#include "screens/progression/career/career_screen.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Events {
namespace {

// Of the row, in screen heights.
constexpr float kRowWidth = 1.551f;
// The distance from one tile's left edge to the next; it matches the offsets in CreateButtons,
// where 0.405 + 0.385 = 0.79.
constexpr float kTileStep = 0.385f;
constexpr float kRowMargins = 0.04f - 0.029f;
/// From this many tiles on, the row has a scroll bar.
constexpr std::size_t kTilesForScrollBar = 5;
/// A tile's title, and the width that it may take of the tile's name strip.
constexpr float kTitleSize = 0.045f;
constexpr float kTitleRoom = 0.32f;

}  // namespace

EventRevard::EventRevard(std::string_view name, std::string_view iconSprite, float spriteScale,
                         std::string_view textKey) {
    Style("w:0.185sh;h:0.16sh;").SetName(name);
    // The icon and the label start with zero alpha, so a badge stays invisible until Appear is
    // called.
    revardIcon_ = Add<TexturedRect>({"revardIcon", "m:-0.024sh;c:0sh;color:#fff0;"},
                                    Atlas::Get("main")[iconSprite] * spriteScale);
    revardLabel_ = Add<Label>({"revardLabel", "m:0.015sh;c:0sh;w:100%;color:#fff0;"}, ScreenHeight(0.033f),
                              TextAlign::center);
    revardLabel_->SetTextByID(textKey);
}

void EventRevard::Appear() {
    AppearAll(revardIcon_, revardLabel_);
}

void EventRevard::Desappear() {
    DesappearAll(revardIcon_, revardLabel_);
}

ChestEventReward::ChestEventReward()
    : EventRevard("ChestEventReward", "icon.chest", 1, "events.reward.type.chests") {
    PaintBlue(revardLabel());
}

SilverEventReward::SilverEventReward()
    : EventRevard("SilverEventReward", "icon.coin.silver.large", 0.7f, "events.reward.type.silver") {}

GoldEventReward::GoldEventReward()
    : EventRevard("GoldEventReward", "icon.coin.gold.large", 0.7f, "events.reward.type.gold") {
    PaintGold(revardLabel());
}

EventButton::EventButton(std::string_view backSprite, std::string_view nameKey) : EventTile("priceLabel") {
    SetBackgroundImage(Atlas::Get("events")[backSprite]);
    nameLabel().SetTextByID(nameKey);
    // "Championships" is a long word in German.
    FitOnOneLine(nameLabel(), kTitleSize, kTitleRoom, true);
}

// The badges fade apart from the tile's own parts, so both calls are needed, here and in
// Desappear.
void EventButton::Appear() {
    EventTile::Appear();
    AppearAll(badges_);
}

void EventButton::Desappear() {
    EventTile::Desappear();
    DesappearAll(badges_);
}

CareerButton::CareerButton() : EventButton("button.image.career", "events.name.career") {
    SetName("CareerButton");
    // Opposite offsets of 0.082 put the two badges on either side of the tile's middle.
    AddBadge<ChestEventReward>("b:0sh;c:0.082sh;z-index:5;");
    AddBadge<SilverEventReward>("b:0sh;c:-0.082sh;z-index:5;");
}

ChampionshipsButton::ChampionshipsButton()
    : EventButton("button.image.championships", "events.name.championships") {
    SetName("ChampionshipsButton");
    AddBadge<SilverEventReward>("b:0sh;c:-0.082sh;z-index:5;");
    AddBadge<GoldEventReward>("b:0sh;c:0.082sh;z-index:5;");
}

EventsMenu::EventsMenu() {
    Style("w:100%;h:100%sh;").SetName("EventsMenu");
    scrollingZone_ = Add<ScrollingZoneHorizontal>({"scrollingZone", "m:0.07sh;c:0sh;h:0.8sh;z-index:5;"});
    gradientBack_ = Add<ScreenGradientBack>({}, 0.02f);
    gradientBack_->Width(ScreenHeight(kRowWidth));
}

void EventsMenu::Created() {
    Rect::Created();
    // An icon comes back only while the atlas is still awaited. The callback then has to call
    // Appear itself, because the screen may have called it earlier, when there were no tiles to
    // show.
    waitingIcon_ = WaitForEventsAtlas(*this, "c:0sh;m:-0.025sh;z-index:20;", *this, {this, [this] {
                                                                                         CreateButtons();
                                                                                         Appear();
                                                                                     }});
    if (!waitingIcon_) {
        CreateButtons();
    }
}

// Runs once, either from Created or from the atlas callback. The order in which the tiles are
// pushed fixes the indexes used for their actions below.
void EventsMenu::CreateButtons() {
    eventButtons_.push_back(scrollingZone_->Add<CareerButton>({{}, "l:0.405sh;"}));
    eventButtons_.push_back(scrollingZone_->Add<ChampionshipsButton>({{}, "l:0.79sh;"}));
    eventButtons_[0]->SetAction({this, [] { ScreenManager::TryPush<CareerScreen>(); }});
    eventButtons_[1]->SetAction({this, [] { ScreenManager::TryPush<ChampionshipsScreen>(); }});
    scrollingZone_->Width(ScreenHeight(kRowWidth));
    const float tiles = static_cast<float>(eventButtons_.size());
    // Two tiles need 2 * 0.385 + 0.011 = 0.781 screen heights, about 843 at a height of 1080. Four
    // would need 1.551, exactly kRowWidth, so a fifth is the first to overflow the row, which is
    // where the scroll bar starts. A change to the step or the margins must keep these in
    // agreement.
    scrollingZone_->SetScrollingZoneSize((tiles * kTileStep + kRowMargins) * GUI::screenHeight());
    if (eventButtons_.size() >= kTilesForScrollBar) {
        scrollbar_ = Add<ScrollBarHorizontal>({{}, "m:0.32sh;c:0sh;z-index:20;"}, *scrollingZone_);
    }
}

// This may run before the tiles exist: the list is then empty, and the atlas callback calls it
// again once they are made.
void EventsMenu::Appear() {
    AppearAll(eventButtons_, gradientBack_, scrollbar_);
}

void EventsMenu::Desappear() {
    // The waiting icon is included because the player may leave while the atlas is still loading.
    DesappearAll(waitingIcon_, eventButtons_, gradientBack_, scrollbar_);
}

EventsScreen::EventsScreen()
    : CanvasScreen("EventsScreen",
                   {.showBottomGradient = true, .topOffset = true, .backdrop = "events.backdrop"}) {
    eventsMenu_ = backCanvas().Add<EventsMenu>({});
}

void EventsScreen::Appear() {
    CanvasScreen::Appear();
    eventsMenu_->Appear();
}

void EventsScreen::Desappear() {
    CanvasScreen::Desappear();
    eventsMenu_->Desappear();
}

}  // namespace Tavro::UI::Events
