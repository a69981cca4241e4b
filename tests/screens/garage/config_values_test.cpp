/*
 * Pins the texts that the settings rows show for their raw values, and the conversion between
 * nitro slider steps and stored bytes. Each check is a plain call compared with a table entry, so
 * the cases need no fixture and do not depend on their order.
 */
#include "screens/garage/tuning/config/config_values.h"

#include <gtest/gtest.h>

namespace Tavro::UI::ConfigValues {
namespace {

// One case: the text is computed while the table is built, and the description appears only when
// the comparison fails.
struct Shown {
    const char* what;
    std::string text;
    const char* expected;
};

TEST(ConfigValues, EachRowShowsItsValueAsThePlayerReadsIt) {
    // The last argument of SignedBonus tells whether a rise is good, so the colour depends on it
    // together with the sign. Zero has neither colour, sign nor decimals.
    const Shown cases[] = {
        {"boost at its lowest", BoostText(0), "30%"},
        {"boost in the middle", BoostText(128), "65%"},
        {"boost at its highest", BoostText(255), "100%"},
        {"ECU at its lowest", EcuText(0), "60%"},
        {"ECU at its highest", EcuText(255), "100%"},
        {"nitro at its lowest", NitroText(0), "20%"},
        {"nitro from a stored 100", NitroText(NitroToSlider(100)), "51%"},
        {"nitro at its highest", NitroText(kNitroSteps), "100%"},
        {"ride height at its lowest", ClearanceText(-120), "100"},
        {"ride height in the middle", ClearanceText(0), "150"},
        {"ride height at its highest", ClearanceText(120), "200"},
        {"pressure at its lowest", PressureText(-120), "1.400"},
        {"pressure in the middle", PressureText(0), "2.600"},
        {"pressure one step up", PressureText(1), "2.615"},
        {"pressure at its highest", PressureText(120), "4.400"},
        {"a gear moved up", GearText(3, 3.05f, 50), "3.200"},
        {"a gear moved down", GearText(-7, 0.75f, 20), "0.610"},
        {"a drag rise, which is worse", SignedBonus(0.02f, 3, false), "<* c:c88;>+0.020</>"},
        {"a drag fall, which is better", SignedBonus(-0.02f, 3, false), "<* c:8c8;>-0.020</>"},
        {"more grip, which is better", SignedBonus(12, 0, true), "<* c:8c8;>+12</>"},
        {"less grip, which is worse", SignedBonus(-5, 0, true), "<* c:c88;>-5</>"},
        {"no change", SignedBonus(0, 2, true), "0"},
    };
    for (const Shown& each : cases) {
        EXPECT_EQ(each.text, each.expected) << each.what;
    }
}

TEST(ConfigValues, NitroStepsAndStoredBytesMeet) {
    const struct {
        std::int16_t step;
        std::uint8_t stored;
    } cases[] = {{0, 0}, {1, 3}, {3, 10}, {40, 128}, {79, 252}, {80, 255}};
    // A step becomes step × 255 / 80, rounded to the nearest byte: 3 gives 9.56 and is stored as
    // 10, 40 gives 127.5 and is stored as 128.
    for (const auto& each : cases) {
        EXPECT_EQ(NitroToConfig(each.step), each.stored) << each.step;
        EXPECT_EQ(NitroToSlider(each.stored), each.step) << int{each.stored};
    }
    // Every byte that a row can give comes back to the same row.
    for (std::int16_t step = 0; step <= kNitroSteps; ++step) {
        // Steps lie about 3.2 bytes apart, so rounding to a byte cannot reach a neighbouring step.
        // The other direction does lose detail: a stored 100 goes to step 31, which is stored as
        // 99.
        EXPECT_EQ(NitroToSlider(NitroToConfig(step)), step);
    }
}

}  // namespace
}  // namespace Tavro::UI::ConfigValues
