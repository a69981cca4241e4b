/*
 * Sets up what the tests of the race's screens share and feeds those screens by hand. The
 * constructor loads fonts, texts and atlases, and the destructor releases the atlases. A test
 * hands the result of `Feed()` to a display, then moves it along by entering states and by writing
 * snapshots into the states and cars. At the end `TearDown()` goes through the collected reports
 * and fails the test for each one not forgiven beforehand.
 */
#include "tests/screens/race/race_screen_test.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/localization.h"
#include "rules/figures/specifications.h"
#include "rules/race/race_info.h"
#include "tests/rules/support/catalogues.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/font.h"

namespace Tavro::UI::Race {

RaceScreenTest::RaceScreenTest() : UiTest(1920, 1080) {
    for (const char* name : {"ReformaGroteskDemi", "Roboto", "Ubuntu"}) {
        Font::AddFont(name, Font::CreateDistanceFeildFont({name}));
    }
    // The default is looked up by name, so this has to follow the loop that adds the fonts.
    Font::SetDefault(Font::Get("ReformaGroteskDemi"));
    Localization::ParceResourceFolder("en", Localization::kFallbackFolder);
    Atlas::LockTemporary("textures/gui/atlas/race/", "race");
    Atlas::LockTemporary("textures/gui/atlas/main/", "main");
    Atlas::LockTemporary("textures/gui/atlas/cards/", "cards");
    Atlas::LockTemporary("textures/gui/atlas/buttons/", "buttons");
}

RaceScreenTest::~RaceScreenTest() {
    Atlas::UnlockTemporary("race");
    Atlas::UnlockTemporary("main");
    Atlas::UnlockTemporary("cards");
    Atlas::UnlockTemporary("buttons");
}

Ref<CarPhysicView> RaceScreenTest::MakeCar(int index) {
    using enum CardID;
    const CarPrefab& model = *Testing::GameCars().GetPrefab(CarPrefabID::Supra);
    Specifications specifications(Testing::GameCards(), model,
                                  Testing::DeckOf({engine_l6, transmission_sport}, 3));
    return Make<CarPhysicView>(index, std::move(specifications));
}

// Without an opponent the feed carries an empty Ref in its place, which is how a test gets the
// display of a race driven alone.
Hud::HudFeed RaceScreenTest::Feed(bool withOpponent) {
    return Hud::HudFeed{
        .player = player,
        .opponent = withOpponent ? opponent : Ref<CarPhysicView>(),
        .controls = controls,
        .onStateChanged = onStateChanged,
        .currentState = current,
        .trackLength = RaceInfo::trackLengthQuarter,
        .sequentialGearbox = false,
        .keepAlive = race,
    };
}

// The state must not be null, as it is dereferenced for the signal. `current` is set first, so a
// handler that reads it finds the new state.
void RaceScreenTest::Enter(Ref<RaceState> state) {
    current = state;
    onStateChanged.Raise(*state);
}

// Writes to `starting` whether or not it is the current state: a test that wants the countdown to
// belong to the current state enters `starting` as well.
void RaceScreenTest::Countdown(StartingCountdown value) {
    StateFrame frame;
    frame.stateID = RaceStateID::starting;
    frame.countdown = value;
    starting->ApplySnapshot(frame, 0);
}

void RaceScreenTest::Drive(RaceStateID id, float seconds) {
    // A new state is made, and the signal raised, only when the ID changes. Repeated calls with
    // the same ID just move the time on in the state that is already there.
    if (!current || current->id != id) {
        Enter(Make<RaceState>(id));
    }
    StateFrame frame;
    frame.stateID = id;
    frame.stateTime = seconds;
    current->ApplySnapshot(frame, 0);
}

void RaceScreenTest::Run(CarPhysicView& car, int rpm, int gear, float velocity, float position, float nitro,
                         bool nitroOn) {
    CarSnapshot snapshot;
    snapshot.rpm = static_cast<std::int16_t>(rpm);
    snapshot.activeGear = static_cast<std::uint8_t>(gear);
    snapshot.velocity = velocity;
    snapshot.position = position;
    snapshot.normalNitro = nitro;
    snapshot.nitroEnabled = nitroOn;
    snapshot.throttleEnabled = true;
    // A car in gear 0 counts as not yet started; any higher gear means that it is under way.
    snapshot.started = gear > 0;
    car.Update(snapshot);
}

void RaceScreenTest::AddGround() {
    const Ref<TexturedRect> ground = Add<TexturedRect>({"ground", "size:100%;z-index:-5;"});
    ground->VertexPaint(HexColor(0x002433), HexColor(0x002433), HexColor(0x0A3A4D), HexColor(0x0A3A4D));
}

void RaceScreenTest::ForgiveMissingSharedSprites(std::initializer_list<std::string_view> sprites) {
    for (const std::string_view path : sprites) {
        // The path is split at its first slash: "race/arrow" gives the atlas "race" and the sprite
        // "arrow". If the atlas lacks it, the endings ":arrow" and "sprite arrow" are kept for
        // `TearDown()` to look for.
        const std::size_t slash = path.find('/');
        const std::string_view sprite = path.substr(slash + 1);
        if (!Atlas::Get(path.substr(0, slash)).ContainsSprite(sprite)) {
            missingShared_.emplace_back(fmt::format(":{}", sprite));
            missingShared_.emplace_back(fmt::format("sprite {}", sprite));
        }
    }
}

void RaceScreenTest::TearDown() {
    for (const std::string& report : TakeReports()) {
        const bool forgiven =
            std::any_of(missingShared_.begin(), missingShared_.end(), [&](const std::string& part) {
                // The part must end the report or be followed by a colon, so that forgiving
                // "sprite arrow" does not also forgive "sprite arrow_big".
                return report.ends_with(part) || report.find(part + ":") != std::string::npos;
            });
        EXPECT_TRUE(forgiven) << "Unexpected report: " << report;
    }
    UiTest::TearDown();
}

}  // namespace Tavro::UI::Race
