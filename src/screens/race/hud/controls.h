#pragma once

#include "screens/race/hud/pressable_hud.h"

namespace YarroSDK::UI {
class Panel;
}

namespace Tavro::UI::Race::Hud {

/// Nitro while held. Unseen until the start signal, but it works before it. The N key presses it.
class Nitro : public PressableHUD {
public:
    explicit Nitro(const HudFeed& feed) : Nitro(feed, "hud.nitro.button") {}

protected:
    Nitro(const HudFeed& feed, std::string_view sprite);

    void Press() override;
    void Reliease() override;
    void StateChanged(RaceState& state) override;

private:
    bool alreadyGo_ = false;
};

/// The pro race's look of it.
class NitroPRO final : public Nitro {
public:
    explicit NitroPRO(const HudFeed& feed) : Nitro(feed, "hud.nitro.button.new") {}
};

/// One shift up per press, from half a second after the start signal on. Unseen until then. The Space key
/// presses it.
class Shifter : public PressableHUD {
public:
    /// Seconds after the start signal before it shifts.
    static constexpr float kStartDelay = 0.5f;

    explicit Shifter(const HudFeed& feed) : Shifter(feed, "hud.shifter.button") {}

    /// The pro throttle holds it while a finger is on the throttle.
    void Block(bool block);
    bool shiftEnable() const { return shiftEnable_; }

protected:
    Shifter(const HudFeed& feed, std::string_view sprite);

    void Press() override;
    void Reliease() override {}
    void StateChanged(RaceState& state) override;

private:
    bool alreadyGo_ = false;
    bool shiftEnable_ = false;
};

/// Tells the player who taps it too early to let go of the throttle first.
class ShifterPRO final : public Shifter {
public:
    /// Seconds the hint stays.
    static constexpr float kHintTime = 3.5f;

    explicit ShifterPRO(const HudFeed& feed) : Shifter(feed, "hud.shifter.button.new") {}

    /// Null unless it is showing.
    Panel* hint() const;

private:
    void Created() override;
    void ShowHint();

    Ref<Panel> hint_;
    bool hintShowed_ = false;
};

/// The throttle of either race.
class Throttle : public PressableHUD {
protected:
    using PressableHUD::PressableHUD;

    bool alreadyGo_ = false;
};

/// Full throttle while held, until the start signal; then the server keeps the pedal down, and the button
/// goes. The Up and W keys press it.
class DragThrottle final : public Throttle {
public:
    /// Seconds it takes to go.
    static constexpr float kFadeOutTime = 0.2f;

    explicit DragThrottle(const HudFeed& feed);

private:
    void Press() override;
    void Reliease() override;
    void StateChanged(RaceState& state) override;
};

}  // namespace Tavro::UI::Race::Hud
