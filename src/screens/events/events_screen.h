#pragma once

#include <vector>

#include "game_ui/stack/screen.h"
#include "screens/progression/career/event_tile.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro::UI {
class ScreenGradientBack;
class ScrollBarHorizontal;
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

/// A small badge of a kind of reward that an event gives: its icon over a word.
class EventRevard : public Rect {
public:
    virtual void Appear();
    virtual void Desappear();

    TexturedRect& revardIcon() const { return *revardIcon_; }
    Label& revardLabel() const { return *revardLabel_; }

protected:
    EventRevard(std::string_view name, std::string_view iconSprite, float spriteScale,
                std::string_view textKey);

private:
    Ref<TexturedRect> revardIcon_;
    Ref<Label> revardLabel_;
};

class ChestEventReward final : public EventRevard {
public:
    ChestEventReward();
};

class SilverEventReward final : public EventRevard {
public:
    SilverEventReward();
};

class GoldEventReward final : public EventRevard {
public:
    GoldEventReward();
};

/// One event's tile in the hub: its picture, its name and the kinds of reward it gives.
class EventButton : public EventTile {
public:
    void Appear() override;
    void Desappear() override;

protected:
    EventButton(std::string_view backSprite, std::string_view nameKey);

    template <class Badge>
    void AddBadge(std::string_view style) {
        badges_.push_back(Add<Badge>({{}, style}));
    }

private:
    std::vector<Ref<EventRevard>> badges_;
};

class CareerButton final : public EventButton {
public:
    CareerButton();
};

class ChampionshipsButton final : public EventButton {
public:
    ChampionshipsButton();
};

/// The row of event tiles.
class EventsMenu final : public Rect {
public:
    EventsMenu();

    void Appear();
    void Desappear();

    /// Empty until the atlas of the pictures is in.
    const std::vector<Ref<EventButton>>& eventButtons() const { return eventButtons_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }

private:
    void Created() override;
    void CreateButtons();

    Ref<ScrollingZoneHorizontal> scrollingZone_;
    Ref<ScreenGradientBack> gradientBack_;
    Ref<Helpers::WaitingIcon> waitingIcon_;
    std::vector<Ref<EventButton>> eventButtons_;
    Ref<ScrollBarHorizontal> scrollbar_;
};

/// What the main menu's events button opens: the career and the championships.
class EventsScreen final : public CanvasScreen {
public:
    EventsScreen();

    void Appear() override;
    void Desappear() override;

    EventsMenu& eventsMenu() const { return *eventsMenu_; }

private:
    Ref<EventsMenu> eventsMenu_;
};

}  // namespace Tavro::UI::Events
