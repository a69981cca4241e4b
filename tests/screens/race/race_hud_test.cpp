/*
 * Puts the race HUD in chosen race states and checks what it shows and what it writes back. Build
 * makes the plain or the pro layout anew; Run sets a car's state, Drive, Countdown and Enter move
 * the race on, and Step and RunFor let the HUD take it in. Results are read from the elements,
 * from pixels of a Picture and, for throttle, gear and nitro, from the shared `controls` record.
 * Build has to come before hud() and dash(), which go through the layout it holds.
 */
#include "screens/race/hud/race_hud.h"

#include <cmath>

#include <fmt/core.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/input/virtual_input.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "rules/race/race_info.h"
#include "screens/race/hud/controls.h"
#include "screens/race/hud/dashboard.h"
#include "screens/race/hud/dial_parts.h"
#include "screens/race/hud/race_progress.h"
#include "screens/race/hud/race_timers.h"
#include "screens/race/hud/throttle_pro.h"
#include "tests/screens/race/race_screen_test.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Hud {
namespace {

using Engine::Image;
using Engine::Key;
namespace Input = Engine::VirtualInput;

/// Brightness, for telling lit from dark.
float Light(Rgba color) {
    return (color.r + color.g + color.b) / 3;
}

std::string Text(Rgba color) {
    return fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
}

/// Whether a point of the texture lies in one of the mesh's triangles, edges included.
bool Covers(const Engine::MeshData& mesh, Vector2 uv) {
    // Twice the signed area of a, b and p: positive with p on one side of the line, negative on
    // the other and 0 on it.
    const auto side = [](Vector2 a, Vector2 b, Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    constexpr float kEdge = 1e-7f;
    for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3) {
        const Vector2 a = mesh.uvs[mesh.indices[at]];
        const Vector2 b = mesh.uvs[mesh.indices[at + 1]];
        const Vector2 c = mesh.uvs[mesh.indices[at + 2]];
        const float ab = side(a, b, uv);
        const float bc = side(b, c, uv);
        const float ca = side(c, a, uv);
        // Inside means on the same side of all three edges. Either sign will do, so the winding of
        // the triangle does not matter. For (0, 0), (1, 0), (0, 1) and the point (0.25, 0.25) the
        // three values are 0.25, 0.5 and 0.25. The slack of 1e-7 takes in points on an edge
        // despite rounding.
        if ((ab >= -kEdge && bc >= -kEdge && ca >= -kEdge) || (ab <= kEdge && bc <= kEdge && ca <= kEdge)) {
            return true;
        }
    }
    return false;
}

class RaceHudTest : public RaceScreenTest {
protected:
    /// Built while the countdown is announced, as the race GUI builds it.
    template <class Layout = DragHUD>
    Layout& Build(bool withOpponent = true) {
        // The old layout leaves before the new one is made, so that two are never in play
        // together.
        if (hud_.inPlay()) {
            hud_->Remove();
        }
        // Puts the race back to its start, so that a layout built late in a test does not open on
        // the state the last one ended in.
        current = starting;
        hud_ = Make<Layout>(Feed(withOpponent));
        Step();
        return static_cast<Layout&>(*hud_);
    }

    RaceHUD& hud() const { return *hud_; }
    Dashboard& dash() const { return hud_->dashBoard(); }

    /// Where the dial puts that engine speed at that distance from its centre, in screen pixels.
    Vector2 DialPoint(float rpm, float screenHeights) const {
        // The angle grows evenly with the rpm from the dial's start. The distance is in heights of
        // a 1080-pixel screen, so 0.15 lies 162 pixels from the pivot.
        const Vector2 pivot = dash().needlePivot().v2Position();
        const float angle = glm::radians(kDialStartAngle + kDialSweep * rpm / kDialRpm);
        return pivot + Vector2(std::cos(angle), std::sin(angle)) * screenHeights * 1080.0f;
    }
    static Rgba At(const Image& picture, Vector2 point) {
        return Engine::PixelFromTop(picture, static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Takes down the layout a test left up, also when an ASSERT ended the test early.
    ~RaceHudTest() override {
        if (hud_.inPlay()) {
            hud_->Remove();
        }
    }

private:
    Ref<RaceHUD> hud_;
};

TEST_F(RaceHudTest, NeedleTicksAndRingAgreeAtEveryRpm) {
    Build();
    const int limit = player->maxRPM();
    // The idle picture shows the ring still dark where the loop looks. The lowest point behind the
    // needle is 1500 - 250 = 1250 rpm, well past the 600 that idling lights.
    Run(*player, 600, 1, 0);
    Step();
    const Image idle = Picture();
    for (const int rpm : {1500, 3000, 4700, limit}) {
        SCOPED_TRACE(rpm);
        Run(*player, rpm, 1, 26.8f);
        const Image picture = Picture();
        // 225 degrees over the dial's 10000 rpm make 0.0225 for each: 4700 rpm gives 105.75 - 22.5
        // = 83.25 degrees.
        EXPECT_FLOAT_EQ(dash().needlePivot().rotationAngle(), rpm * 0.0225f - 22.5f);
        EXPECT_EQ(dash().rpmLabel().text(), fmt::format("{:04d}", rpm));
        // 26.8 m/s is about 59.95 miles per hour; the label drops the fraction and does not round
        // up to 60.
        EXPECT_EQ(dash().speedLabel().text(), "59");
        // The needle lies over the rpm, and the ring's inner band is lit up to it and no further.
        const auto rpmAt = [&](int offset) { return static_cast<float>(rpm + offset); };
        const Rgba needle = At(picture, DialPoint(rpmAt(0), 0.15f));
        EXPECT_GT(needle.r, 0.8f) << Text(needle);
        // A point at the same distance from the pivot but 600 rpm further on is off the needle, so
        // it has to be clearly darker.
        EXPECT_GT(Light(needle), Light(At(picture, DialPoint(rpmAt(600), 0.15f))) + 0.2f);
        const Vector2 behind = DialPoint(rpmAt(-250), 0.145f);
        const Vector2 ahead = DialPoint(rpmAt(400), 0.145f);
        EXPECT_GT(Light(At(picture, behind)), Light(At(idle, behind)) + 0.1f) << "lit behind the needle";
        EXPECT_NEAR(Light(At(picture, ahead)), Light(At(idle, ahead)), 0.05f) << "dark ahead of it";
    }

    // Red from the engine's limit on, at or above it.
    const std::vector<Rgba>& colors = dash().ticks().mesh().data().colors;
    for (int tick = 0; tick <= 40; ++tick) {
        // Each tick has four vertices and the first is read, so tick 20 starts at index 80 and
        // stands for 5000 rpm. Green below a half is what tells a red tick from the others.
        EXPECT_EQ(colors.at(tick * 4).g < 0.5f, tick * 250 >= limit) << tick;
    }
}

TEST_F(RaceHudTest, ShiftLampAndRingTakeTheColourOfThePhase) {
    // Good from 4250, perfect from 4700 to 5300, late above.
    player->SetShiftZone(1, {5000, 300, false});
    Build();
    struct Case {
        int rpm;
        ShiftingPhase phase;
        Rgba lamp;
    };
    const Case cases[] = {
        {4000, ShiftingPhase::early, {0, 0, 0, 0}},
        {4500, ShiftingPhase::good, {0, 0.5f, 1, 0.5f}},
        {5000, ShiftingPhase::perfect, {0, 1, 0, 0.5f}},
        {5600, ShiftingPhase::late, {0.929f, 0.109f, 0.141f, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rpm);
        Run(*player, test.rpm, 1, 10);
        ASSERT_EQ(player->shiftingPhase(), test.phase);
        // Waits past the blend time, as the lamp goes through mixed colours before it settles.
        RunFor(PhaseColorBlend::kBlendTime + 0.05f);
        const Rgba lamp = dash().shiftLamp().circleGlow().color();
        // The distance covers all four channels, so alpha counts too: early is fully clear, and
        // late is the only phase at full strength.
        EXPECT_NEAR(glm::distance(lamp, test.lamp), 0, 1e-4f) << Text(lamp);
    }
    // The last case leaves the engine in the late phase, and the ring has taken the same red.
    EXPECT_NEAR(dash().zones().zoneColor().r, 0.929f, 1e-4f);

    hud().HideZones();
    EXPECT_FALSE(dash().zones().bVisible());
    EXPECT_FALSE(dash().shiftLamp().bVisible());
    EXPECT_TRUE(dash().nitroValue().bVisible());
}

TEST_F(RaceHudTest, NitroGaugeEmptiesWithTheBottleAndGlowsWhileItBurns) {
    Build();
    // After gear and speed come the distance, the nitro left from 0 to 1 and whether it burns. The
    // two pictures differ in the nitro alone.
    Run(*player, 5000, 2, 30, 100, 1);
    const Image full = Picture();
    Run(*player, 5000, 2, 30, 100, 0.25f, true);
    RunFor(NitroValue::kGlowTime);
    const Image burning = Picture();
    EXPECT_FLOAT_EQ(dash().nitroValue().value(), 0.25f);
    EXPECT_FLOAT_EQ(dash().nitroValue().glow(), 1);

    // Along the arc from its foot: the first quarter stays lit, the rest goes dark.
    const Vector2 centre = dash().nitroValue().v2Position();
    const auto arcPoint = [&](float along) {
        // `along` runs from 0 at the foot to 1 at the tip over 73 degrees, at a radius of 0.2308 *
        // 1080, about 249 pixels. A quarter of the arc ends at -197.45 degrees: 0.1 lies before
        // that at -208.4, and 0.7 past it at -164.6.
        const float angle = glm::radians(-215.7f + 73 * along);
        return centre + Vector2(std::cos(angle), std::sin(angle)) * (0.2308f * 1080);
    };
    EXPECT_GT(Light(At(burning, arcPoint(0.1f))), 0.3f);
    EXPECT_GT(Light(At(full, arcPoint(0.7f))), Light(At(burning, arcPoint(0.7f))) + 0.2f);

    Run(*player, 5000, 2, 30, 100, 0.25f, false);
    RunFor(NitroValue::kGlowTime);
    EXPECT_FLOAT_EQ(dash().nitroValue().glow(), NitroValue::kDimGlow);
}

TEST_F(RaceHudTest, CountdownShowsTheServersDigitsThenGo) {
    Countdown(StartingCountdown::countdown_3);
    Build();
    AddGround();
    StartRaceTimer& timer = hud().startRaceTimer();
    RunFor(0.25f);
    EXPECT_EQ(timer.image(StartRaceTimer::three).color().a, 1) << "a value from before the display";

    Countdown(StartingCountdown::countdown_2);
    RunFor(0.25f);
    Engine::SavePicture(Picture(), "countdown");
    EXPECT_EQ(timer.image(StartRaceTimer::three).color().a, 0);
    EXPECT_EQ(timer.image(StartRaceTimer::two).color().a, 1);

    Countdown(StartingCountdown::countdown_1);
    RunFor(0.25f);
    Drive(RaceStateID::dragProcess, 0);
    RunFor(0.25f);
    EXPECT_EQ(timer.image(StartRaceTimer::one).color().a, 0);
    EXPECT_EQ(timer.image(StartRaceTimer::go).color().a, 1);
    RunFor(StartRaceTimer::kGoTime);
    EXPECT_EQ(timer.image(StartRaceTimer::go).color().a, 0);
}

TEST_F(RaceHudTest, SkippedCountdownValuesLeaveNoDigitBehind) {
    Countdown(StartingCountdown::countdown_3);
    Build();
    StartRaceTimer& timer = hud().startRaceTimer();
    RunFor(0.25f);
    // The 2 is never announced, so the 3 has to go when the 1 comes and cannot wait for its own
    // successor.
    Countdown(StartingCountdown::countdown_1);
    RunFor(0.25f);
    EXPECT_EQ(timer.image(StartRaceTimer::three).color().a, 0);
    EXPECT_EQ(timer.image(StartRaceTimer::one).color().a, 1);

    // Straight from a digit to GO, mid-way through its appearance.
    Countdown(StartingCountdown::countdown_2);
    Step();
    Drive(RaceStateID::dragProcess, 0);
    RunFor(StartRaceTimer::kGoTime + 0.2f);
    for (const auto step :
         {StartRaceTimer::three, StartRaceTimer::two, StartRaceTimer::one, StartRaceTimer::go}) {
        EXPECT_EQ(timer.image(step).color().a, 0) << step;
    }
}

TEST_F(RaceHudTest, CountdownOnItsOwnClockStepsEverySecond) {
    Countdown(StartingCountdown::ready);
    Build();
    StartRaceTimer& timer = hud().startRaceTimer();
    RunFor(0.25f);
    for (const auto step :
         {StartRaceTimer::three, StartRaceTimer::two, StartRaceTimer::one, StartRaceTimer::go}) {
        EXPECT_EQ(timer.image(step).color().a, 0) << "nothing before it starts: " << step;
    }
    timer.Start();
    const StartRaceTimer::Step expected[] = {StartRaceTimer::three, StartRaceTimer::two, StartRaceTimer::one,
                                             StartRaceTimer::go};
    for (const auto shown : expected) {
        // Reads in the middle of each second, at 0.5, 1.5, 2.5 and 3.5 s after Start, well away
        // from the changes at whole seconds.
        RunFor(0.5f);
        for (const auto step : expected) {
            EXPECT_EQ(timer.image(step).color().a, step == shown ? 1 : 0) << shown << " " << step;
        }
        RunFor(0.5f);
    }
    RunFor(StartRaceTimer::kGoTime);
    EXPECT_EQ(timer.image(StartRaceTimer::go).color().a, 0);
}

TEST_F(RaceHudTest, PlainControlsWriteTheControlRecordAndKeysPressThem) {
    DragHUD& layout = Build();
    Throttle& throttle = layout.throttle();
    const Vector2 pedal = MiddleOf(throttle);
    // The second argument tells the fingers apart: 1 holds the pedal while 2 presses the nitro.
    Press(pedal, 1);
    EXPECT_EQ(controls.throttleValue(), 255);
    Press(MiddleOf(layout.nitro()), 2);
    EXPECT_TRUE(controls.nitroEnabled()) << "before the start, unseen";
    Lift(MiddleOf(layout.nitro()), 2);
    EXPECT_FALSE(controls.nitroEnabled());
    Tap(layout.shifter());
    EXPECT_EQ(controls.targetGear(), 1) << "no shift before the start";

    // Held through the start: the pedal goes, and letting go still lets go of the throttle.
    Drive(RaceStateID::dragProcess, 0);
    RunFor(DragThrottle::kFadeOutTime + 0.05f);
    EXPECT_TRUE(throttle.removed());
    EXPECT_EQ(controls.throttleValue(), 255);
    Lift(pedal, 1);
    EXPECT_EQ(controls.throttleValue(), 0);

    // The shifter takes taps only after its own delay from the start, so the earlier tap left gear
    // 1 and the next one gives 2.
    RunFor(Shifter::kStartDelay);
    Tap(layout.shifter());
    EXPECT_EQ(controls.targetGear(), 2);
    EXPECT_EQ(layout.nitro().color().a, 1);

    Input::KeyDown(Key::space);
    // A key is taken in on a frame, so a Step stands between the key and the reading.
    Step();
    EXPECT_EQ(controls.targetGear(), 3);
    Input::KeyUp(Key::space);
    Input::KeyDown(Key::n);
    Step();
    EXPECT_TRUE(controls.nitroEnabled());
    Input::KeyUp(Key::n);
    Step();
    EXPECT_FALSE(controls.nitroEnabled());
}

TEST_F(RaceHudTest, KeysHoldThePlainThrottleBeforeTheStart) {
    Build();
    for (const Key key : {Key::upArrow, Key::w}) {
        Input::KeyDown(key);
        Step();
        EXPECT_EQ(controls.throttleValue(), 255);
        Input::KeyUp(key);
        Step();
        EXPECT_EQ(controls.throttleValue(), 0);
    }
}

TEST_F(RaceHudTest, ProThrottleFollowsTheFingersHeight) {
    DragProHUD& layout = Build<DragProHUD>();
    auto& throttle = static_cast<ThrottlePRO&>(layout.throttle());
    const Vector2 top = throttle.v2Position();
    const Vector2 size = throttle.v2Size();
    ASSERT_LT(size.y, 513) << "its lower range would be dead";
    const float x = top.x + size.x / 2;
    Drive(RaceStateID::dragProProcess, 0);

    struct Case {
        float y;
        int value;
        const char* label;
    };
    // The value falls evenly from 255 at the top edge to 0 at the bottom and is held at those ends
    // beyond them. Half-way gives 127.5, one pixel down about 254, which still prints as 100%; the
    // check allows 1 either way.
    const Case cases[] = {
        {top.y - 40, 255, "100%"}, {top.y + 1, 254, "100%"},       {top.y + size.y * 0.5f, 127, "50%"},
        {top.y + size.y, 0, "0%"}, {top.y + size.y + 30, 0, "0%"},
    };
    Press({x, top.y + size.y / 2});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.y);
        MoveTo({x, test.y});
        StepFrames(2);
        EXPECT_NEAR(controls.throttleValue(), test.value, 1);
        EXPECT_EQ(throttle.valueLabel().text(), test.label);
    }
    // Back to full before letting go, so that the fall below starts from a known value.
    MoveTo({x, top.y});
    StepFrames(2);
    EXPECT_EQ(controls.throttleValue(), 255);
    EXPECT_TRUE(layout.shifter().locked()) << "the throttle holds the shifter";

    // Let go, the value falls back gradually, and is still sent once it is 0.
    Lift({x, top.y});
    Step();
    EXPECT_FALSE(layout.shifter().locked());
    // Read one frame after the release: a drop straight to 0 would fail the next line.
    const int justAfter = controls.throttleValue();
    EXPECT_GT(justAfter, 100);
    RunFor(6);
    EXPECT_EQ(controls.throttleValue(), 0);
    EXPECT_TRUE(controls.needSynch());
}

TEST_F(RaceHudTest, ProShifterTellsToLetGoOfTheThrottleFirst) {
    DragProHUD& layout = Build<DragProHUD>();
    auto& shifter = static_cast<ShifterPRO&>(layout.shifter());
    Input::KeyDown(Key::upArrow);
    Step();
    EXPECT_EQ(controls.throttleValue(), 255) << "the keys press the top edge";
    Drive(RaceStateID::dragProProcess, 0);
    RunFor(Shifter::kStartDelay + 0.1f);
    // The key is let go first, so that only the finger below can lock the shifter.
    Input::KeyUp(Key::upArrow);
    Step();

    // Held by a finger, the throttle locks the shifter: a tap there shifts nothing, and no hint is stacked.
    const ThrottlePRO& throttle = static_cast<ThrottlePRO&>(layout.throttle());
    Press(MiddleOf(throttle), 1);
    Tap(shifter);
    EXPECT_EQ(controls.targetGear(), 1);
    Lift(MiddleOf(throttle), 1);
    Tap(shifter);
    EXPECT_EQ(controls.targetGear(), 2);

    // A fresh layout whose race has not started: here a tap brings up the hint.
    Build<DragProHUD>();
    ShifterPRO& early = static_cast<ShifterPRO&>(hud().shifter());
    Tap(early);
    // The hint's background is asked for only once the tap has made the hint.
    ForgiveMissingSharedSprites({"main/hint.back"});
    ASSERT_TRUE(early.hint());
    const Panel* first = early.hint();
    Tap(early);
    // The same pointer means that the second tap kept the hint already up.
    EXPECT_EQ(early.hint(), first);
    RunFor(ShifterPRO::kHintTime);
    EXPECT_FALSE(early.hint());
}

TEST_F(RaceHudTest, ProgressBarsFollowTheCarsAndStopShortOfTheFinish) {
    Build();
    Progress& progress = hud().progress();
    const float stub = progress.minWidthBar();
    Run(*player, 5000, 2, 30, RaceInfo::trackLengthQuarter / 2);
    Run(*opponent, 5000, 2, 30, 0);
    Step();
    // The stub is the width at distance 0 and the rest grows with the distance: were the stub 10,
    // half the track would give 10 + 90 / 2 = 55.
    EXPECT_NEAR(progress.playerBar().width().value, stub + (100 - stub) / 2, 1e-3f);
    EXPECT_NEAR(progress.opponentBar().width().value, stub, 1e-3f);
    Run(*player, 5000, 2, 30, RaceInfo::trackLengthQuarter + 5);
    Step();
    EXPECT_LT(progress.playerBar().width().value, 100);

    Build(false);
    EXPECT_FALSE(hud().progress().opponentBar().bVisible()) << "a solo race has one bar";
}

TEST_F(RaceHudTest, RaceTimerRunsWithTheDragAndThenKeepsItsReading) {
    Build();
    EXPECT_FALSE(hud().raceTimer().bVisible());
    // 7.0421 s splits into "07." and "042"; the fourth decimal is not shown.
    Drive(RaceStateID::dragProcess, 7.0421f);
    Step();
    EXPECT_TRUE(hud().raceTimer().bVisible());
    EXPECT_EQ(hud().raceTimer().secondsLabel().text(), "07.");
    EXPECT_EQ(hud().raceTimer().millisecondsLabel().text(), "042");
    // This state is made without a time, so what shows afterwards is the reading kept from the
    // drag.
    Enter(Make<RaceState>(RaceStateID::expired));
    Step();
    EXPECT_EQ(hud().raceTimer().secondsLabel().text(), "07.");
}

TEST_F(RaceHudTest, GearLabelFollowsTheGearbox) {
    Build();
    EXPECT_EQ(dash().gearLabel().text(), "N");
    Run(*player, 4000, 3, 30);
    EXPECT_EQ(dash().gearLabel().text(), "Gear 3");
}

TEST_F(RaceHudTest, BothDisplaysAtSpeed) {
    // Each shows the player's engine speed, gear and speed, with its needle drawn over that engine speed.
    const auto expectShows = [&](const Image& picture, int rpm, const char* gear, const char* speed) {
        // dash() is called afresh on each use, so the same lambda reads the pro layout after the
        // second Build.
        EXPECT_EQ(dash().rpmLabel().text(), fmt::format("{:04d}", rpm));
        EXPECT_EQ(dash().gearLabel().text(), gear);
        EXPECT_EQ(dash().speedLabel().text(), speed);
        EXPECT_FLOAT_EQ(dash().needlePivot().rotationAngle(), static_cast<float>(rpm) * 0.0225f - 22.5f);
        const Rgba needle = At(picture, DialPoint(static_cast<float>(rpm), 0.15f));
        EXPECT_GT(needle.r, 0.8f) << Text(needle);
    };
    AddGround();
    Build();
    Drive(RaceStateID::dragProcess, 6.352f);
    Run(*player, 5700, 3, 52, 260, 0.55f, true);
    Run(*opponent, 6300, 3, 50, 236);
    RunFor(StartRaceTimer::kGoTime + 0.3f);
    const Image drag = Picture();
    Engine::SavePicture(drag, "hud-drag");
    expectShows(drag, 5700, "Gear 3", "116");
    EXPECT_GT(hud().progress().playerBar().width().value, hud().progress().opponentBar().width().value)
        << "the player is ahead";

    Build<DragProHUD>();
    Drive(RaceStateID::dragProProcess, 4.87f);
    Run(*player, 5400, 2, 38, 130, 0.8f);
    Run(*opponent, 5700, 2, 39, 141);
    const ThrottlePRO& throttle = static_cast<ThrottlePRO&>(hud().throttle());
    Press({MiddleOf(throttle).x, throttle.v2Position().y + throttle.v2Size().y * 0.2f});
    RunFor(StartRaceTimer::kGoTime + 0.3f);
    const Image pro = Picture();
    Engine::SavePicture(pro, "hud-pro");
    expectShows(pro, 5400, "Gear 2", "85");
    EXPECT_EQ(throttle.valueLabel().text(), "80%") << "held at a fifth from its top";
    Lift(MiddleOf(throttle));
}

TEST_F(RaceHudTest, DialLayersAreDrawnWhereverTheirPicturesShowThrough) {
    // The bezel, back and centre are drawn as rings: every texel that is not clear must fall inside its
    // layer's triangles, or else lie where the layer over it is wholly opaque.
    Build();
    const Atlas& race = Atlas::Get("race");
    struct Layer {
        const char* path;
        const char* sprite;
        const char* over;
        const char* overSprite;
    };
    const Layer layers[] = {
        {"dashboard bezel", "hud.dashboard.bezel", "dashboard back", "hud.dashboard.back"},
        {"dashboard back", "hud.dashboard.back", "dashboard back/dashboard center", "hud.dashboard.center"},
        {"dashboard back/dashboard center", "hud.dashboard.center", nullptr, nullptr},
    };
    // Where a point of a sprite lies on the screen.
    const auto onScreen = [](const Element& rect, const StyleRect& uv, Vector2 at) {
        // Texture v runs upwards and the screen's y downwards, so the height is measured from
        // uv.top: a texel there gives 0, the upper edge of the element.
        const Vector2 fraction((at.x - uv.left) / (uv.right - uv.left),
                               (uv.top - at.y) / (uv.top - uv.bottom));
        return rect.v2Position() + fraction * rect.v2Size();
    };
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.path);
        auto* rect = dash().GetChild(layer.path)->As<TexturedRect>();
        ASSERT_NE(rect, nullptr);
        const StyleRect uv = race[layer.sprite].uv;
        const Image picture = rect->txr()->ReadPixels();
        const Engine::MeshData& mesh = rect->mesh().data();
        auto* over = layer.over ? dash().GetChild(layer.over)->As<TexturedRect>() : nullptr;
        const StyleRect overUv = over ? race[layer.overSprite].uv : StyleRect();
        const Image overPicture = over ? over->txr()->ReadPixels() : Image();
        int shown = 0;
        int lost = 0;
        Vector2 firstLost;
        for (int y = static_cast<int>(uv.bottom * picture.height); y < uv.top * picture.height; ++y) {
            for (int x = static_cast<int>(uv.left * picture.width); x < uv.right * picture.width; ++x) {
                // Half a step of an 8-bit channel, so an alpha of 1/255 already counts as shown.
                if (picture.Pixel(x, y).a < 0.5f / 255) {
                    continue;
                }
                ++shown;
                // The middle of the texel, since its corner lies on the border with its
                // neighbours.
                const Vector2 at((x + 0.5f) / picture.width, (y + 0.5f) / picture.height);
                if (Covers(mesh, at)) {
                    continue;
                }
                const Vector2 point = onScreen(*rect, uv, at);
                // The innermost layer has nothing over it, so there a texel outside the triangles
                // is lost at once.
                if (over) {
                    const Vector2 fraction = (point - over->v2Position()) / over->v2Size();
                    const int overX = static_cast<int>(std::floor(
                        (overUv.left + fraction.x * (overUv.right - overUv.left)) * overPicture.width));
                    const int overY = static_cast<int>(std::floor(
                        (overUv.top - fraction.y * (overUv.top - overUv.bottom)) * overPicture.height));
                    // The bounds are checked before the texel is read, so a point outside the
                    // covering element never picks a texel of another sprite. Only an alpha of
                    // 255/255 counts as wholly opaque; 254/255 does not.
                    if (fraction.x >= 0 && fraction.x < 1 && fraction.y >= 0 && fraction.y < 1 &&
                        overPicture.Pixel(overX, overY).a > 254.5f / 255) {
                        continue;
                    }
                }
                // The count is compared before it goes up, so only the first lost point is kept
                // for the message.
                if (lost++ == 0) {
                    firstLost = point;
                }
            }
        }
        // Without this, a picture read back as wholly clear would pass with nothing lost.
        EXPECT_GT(shown, 0);
        EXPECT_EQ(lost, 0) << "first at (" << firstLost.x << ", " << firstLost.y << ") on the screen";
    }
}

}  // namespace
}  // namespace Tavro::UI::Race::Hud
