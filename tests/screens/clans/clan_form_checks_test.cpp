/*
 * Checks the clan form's rules through its static functions, with no GUI: the name, description
 * and silver checks, and the fitting of stored values to what the pickers offer.
 */
#include <string>

#include <gtest/gtest.h>

#include "screens/clans/clan_form.h"

namespace Tavro::UI {
namespace {

using enum ClanSaveError;

struct FormCase {
    std::string name;
    std::string info;
    int silver;
    ClanSaveError founding;
    ClanSaveError editing;
};

TEST(ClanFormChecks, FoundingAndEditingCheckInTheirOwnOrders) {
    const std::string longInfo(300, 'd');
    // The first row breaks two rules and shows the order: founding reports the description,
    // editing the empty name. In the third row founding measures the raw 17 characters, while
    // editing measures the 2 left after trimming. The wide and no-break spaces are trimmed too,
    // and editing takes no silver.
    const FormCase cases[] = {
        {"", longInfo, 5000, descIsTooLong, nameIsEmpty},
        {"ab ", longInfo, 5000, nameIsTooShort, nameIsTooShort},
        {"ab" + std::string(15, ' '), "", 5000, nameIsTooLong, nameIsTooShort},
        {std::string(17, 'n'), "fine", 5000, nameIsTooLong, nameIsTooLong},
        {std::string(16, 'n'), std::string(256, 'd'), 5000, none, none},
        {"Fine", std::string(257, 'd'), 5000, descIsTooLong, descIsTooLong},
        {"  abc  ", "", 5000, none, none},
        {"\u3000ab\u00a0", "", 5000, nameIsTooShort, nameIsTooShort},
        // Sixteen letters of Cyrillic are thirty-two bytes, but sixteen units.
        {"Ночной дозор 123", "", 5000, none, none},
        {"Fine", "", 999, notEnoughSilver, none},
        {"Fine", "", 1000, none, none},
    };
    for (const FormCase& form : cases) {
        SCOPED_TRACE("'" + form.name + "'");
        EXPECT_EQ(ClanForm::CheckNewClan(form.name, form.info, form.silver), form.founding);
        EXPECT_EQ(ClanForm::CheckClanEdit(form.name, form.info), form.editing);
    }
}

TEST(ClanFormChecks, AValueThatThePickersDoNotListBecomesTheNearestOne) {
    // A value midway between two thresholds goes to the lower one: 100 gives 0 and 750 gives 500,
    // but 101 gives 200. Values outside the range stop at 0 or 3000.
    const std::pair<int, int> thresholds[] = {{0, 0},      {-50, 0},   {100, 0},     {101, 200},
                                              {800, 1000}, {750, 500}, {2999, 3000}, {90000, 3000}};
    for (const auto& [clans, shown] : thresholds) {
        EXPECT_EQ(ClanForm::NearestRatingThreshold(clans), shown) << clans;
    }
    EXPECT_EQ(ClanForm::OfferedPrivacy(ClanPrivacy::open), ClanPrivacy::open);
    EXPECT_EQ(ClanForm::OfferedPrivacy(ClanPrivacy::closed), ClanPrivacy::closed);
    // The picker offers no hidden state, so it falls to closed, while the value 0 falls to open.
    EXPECT_EQ(ClanForm::OfferedPrivacy(ClanPrivacy::hidden), ClanPrivacy::closed);
    EXPECT_EQ(ClanForm::OfferedPrivacy(ClanPrivacy{0}), ClanPrivacy::open);
}

}  // namespace
}  // namespace Tavro::UI
