/*
 * Feeds snapshots to a car's view and checks which events it raises, in what order, and what it
 * reports about engine speed, shifting and skid. The fixture subscribes to the view's signals and
 * turns each one into a short line of text in a shared list. A test updates the view and then
 * takes the list with Heard, which empties it, so the next check sees just what came after.
 */
#include "race/client/car_physic_view.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "rules/figures/specifications.h"
#include "tests/framework/support/framework_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A car's view with every event it raises written down in order.
class CarPhysicViewTest : public FrameworkTest {
protected:
    // The view and the list are declared further down but are initialised before this body runs,
    // so subscribing here is in time for the first update.
    CarPhysicViewTest() {
        view->onStartChanged.Subscribe(owner, [this](bool on) { Note("start", on); });
        view->onGearChanged.Subscribe(owner, [this](int gear) { Note("gear", gear); });
        view->onShiftinDataChanged.Subscribe(owner, [this](const ShiftinData& zone) {
            // The launch zone is compared first, because it is kept apart from the gears' zones
            // and has no index among them.
            heard.push_back(zone == ratios().startOptiml ? "launch zone"
                                                         : fmt::format("zone {}", ZoneIndex(zone)));
        });
        view->onSkidToggled.Subscribe(owner, [this](bool on) { Note("skid", on); });
        view->carPhysicEvent.Subscribe(owner,
                                       [this](const PhysicEvent& event) { Note("event", event.eventID); });
    }

    const OptimalRatios& ratios() const { return view->specifications().transmission.optimalRatios; }

    int ZoneIndex(const ShiftinData& zone) const {
        for (std::size_t i = 0; i < ratios().shiftOptimal.size(); ++i) {
            if (ratios().shiftOptimal[i] == zone) {
                return static_cast<int>(i);
            }
        }
        // Minus one marks a zone that belongs to no gear, which is how a gear past the last zone
        // shows up in the list.
        return -1;
    }

    // Flags arrive here as integers, so on and off read as 1 and 0 in the expected lines.
    void Note(std::string_view what, int value) { heard.push_back(fmt::format("{} {}", what, value)); }

    /// Takes what was heard since the last call.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    const Ref<CarPhysicView> view = Make<CarPhysicView>(
        0, Specifications(Testing::GameCards(), *Testing::GameCars().GetPrefab(CarPrefabID::Supra),
                          Testing::DeckOf({CardID::engine_l6}, 3)));
    std::vector<std::string> heard;
};

TEST_F(CarPhysicViewTest, TheLaunchAndEachGearBringTheirZoneInTheirOrder) {
    CarSnapshot car;
    car.started = true;
    car.activeGear = 1;
    view->Update(car);
    // A single snapshot that both starts the car and engages first gear raises four events. The
    // launch zone is announced before the gear, and gear n then brings zone n - 1.
    EXPECT_THAT(Heard(), ElementsAre("start 1", "launch zone", "gear 1", "zone 0"));

    car.activeGear = 2;
    view->Update(car);
    EXPECT_THAT(Heard(), ElementsAre("gear 2", "zone 1"));
    view->Update(car);
    EXPECT_THAT(Heard(), IsEmpty());

    // Beyond the last zone every engine speed is late.
    car.activeGear = static_cast<std::uint8_t>(ratios().shiftOptimal.size() + 1);
    car.rpm = 1000;
    view->Update(car);
    EXPECT_THAT(Heard(), ElementsAre(fmt::format("gear {}", car.activeGear), "zone -1"));
    EXPECT_EQ(view->shiftingPhase(), ShiftingPhase::late);
}

TEST_F(CarPhysicViewTest, EngineSpeedStaysBetweenIdleAndTheLimit) {
    CarSnapshot car;
    view->Update(car);
    // An untouched snapshot reads as idle speed, and a value far above the range reads as the
    // limit, so users of rpm() see a bounded number.
    EXPECT_EQ(view->rpm(), CarPhysicView::kIdleRpm);
    car.rpm = 30000;
    view->Update(car);
    EXPECT_EQ(view->rpm(), view->maxRPM());
}

TEST_F(CarPhysicViewTest, EachVerdictIsToldOnceInTheOrderItCame) {
    CarSnapshot car;
    // The ids are out of order on purpose: a view that remembered just the highest id would tell 3
    // and then lose 1 and 2.
    car.events = {
        {3, PhysicEventType::goodStart}, {1, PhysicEventType::earlyShift}, {2, PhysicEventType::goodShift}};
    view->Update(car);
    EXPECT_THAT(Heard(), ElementsAre("event 3", "event 1", "event 2"));
    // Every snapshot carries them all again.
    car.events.push_back({4, PhysicEventType::perfectShift});
    view->Update(car);
    EXPECT_THAT(Heard(), ElementsAre("event 4"));
}

TEST_F(CarPhysicViewTest, TheTyresSkidOnlyAboveTheirGrip) {
    CarSnapshot car;
    // The first entry spells out std::pair to give the list its element type. A slip of exactly
    // kSkidSlip still grips, and going from 1.01 to 1.5 raises no second event, since the skid is
    // already on.
    for (const auto& [slip, skids] : {std::pair{CarPhysicView::kSkidSlip, false},
                                      {1.01f, true},
                                      {1.5f, true},
                                      {CarPhysicView::kSkidSlip, false}}) {
        car.slip = slip;
        view->Update(car);
        EXPECT_EQ(view->skid(), skids) << slip;
    }
    EXPECT_THAT(Heard(), ElementsAre("skid 1", "skid 0"));
}

}  // namespace
}  // namespace Tavro
