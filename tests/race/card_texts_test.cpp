/*
 * Checks the text shown for a card's characteristics, the list of characteristics built from card
 * data, and the presence of names in each supported language. The first two tests supply their own
 * small strings and card data, while the last reads the game's catalogues and string files.
 * Missing texts are found through their fallbacks: a characteristic shows its enum name, and a
 * variant or rim shows a number after a hash sign.
 */
#include <gmock/gmock.h>

#include "catalogues/cards.h"
#include "catalogues/cars.h"
#include "framework/localization.h"
#include "race/cards/characteristic.h"
#include "tests/framework/support/framework_test.h"
#include "tests/rules/support/catalogues.h"

namespace Tavro {
namespace {

using namespace Testing;
using enum Characteristic::Kind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CardTexts : public FrameworkTest {
protected:
    // The card catalogue is static, so it is emptied after each test to keep one test's cards out
    // of the next.
    ~CardTexts() override { Cards::Shutdown(); }
};

TEST_F(CardTexts, ALineShowsItsValueAndWhatAnUpgradeAdds) {
    // This is the one string loaded, so engine_boost lines show the bare value, while body_mass
    // has no text and falls back to its enum name.
    Localization::ParceText(R"({"characteristic.105": "{0}"})");
    constexpr CharID kId = CharID::engine_boost;
    // A line holds the present and the upgraded value, then the number of decimals and a flag that
    // swaps the colours of a rise and a fall. With upgrade set, progress moves the value: from 10
    // to 12 at 0.5 gives 11.00 with +1.00 to go. Whole numbers are rounded, so 100 to 95 half way,
    // 97.5 with -2.5 left, reads as 98 and -3.
    const struct {
        Characteristic line;
        bool upgrade;
        float progress;
        const char* text;
    } cases[] = {
        {{kId, Float, 1, 1, 1}, true, 0, "<* c:d81;>1.0</>"},
        {{kId, Float, 1, 1.5f, 1}, false, 0, "<* c:d81;>1.0</>  <* c:8c8;>+0.5</>"},
        {{kId, Float, 1, 1.5f, 1}, true, 1, "<* c:d81;>1.5</>  0.0</>"},
        {{kId, Float, 1, 1.5f, 1}, false, 1, "<* c:d81;>1.0</>"},
        {{kId, Float, 0.5f, 0.25f, 3, true}, true, 0, "<* c:d81;>0.500</>  <* c:8c8;>-0.250</>"},
        {{kId, Persents, 10, 12, 2, true}, true, 0.5f, "<* c:d81;>11.00%</>  <* c:c88;>+1.00%</>"},
        {{kId, Int, 100, 95}, true, 0.5f, "<* c:d81;>98</>  <* c:c88;>-3</>"},
        {{CharID::body_mass, Persents, 7, 7}, true, 0, "characteristic-body_mass:  <* c:d81;>7%</>"},
    };
    for (const auto& [line, upgrade, progress, text] : cases) {
        EXPECT_EQ(line.GetString(upgrade, progress), text);
    }
}

TEST_F(CardTexts, ACardListsItsFamilysLinesAndThenItsOwn) {
    Cards::SetUpgradeTables(Json::Parse("[{}, {}, {}, {}]"));
    Cards::ParsePrefabData(Json::Parse(R"([{"_id": 2}, {"_id": 21}, {"_id": 20,
        "_ampl": [{"id": 2, "val": {"value": 1.25}, "cnst": [{"id": 1, "lvl": 5}]}],
        "_mod": [{"id": 15, "val": {"value": 4}}, {"id": 16, "val": {"type": 2, "sv": 10, "ev": 30, "ml": 3}}]}])"));
    ExpectReport("unknownPrefab");

    using testing::FieldsAre;
    // The order is part of the check: the torque line comes first although "_ampl" stands before
    // "_mod" in the data. A factor of 1.25 reads as 25 percent, and its "lvl" of 5 is carried into
    // the line.
    EXPECT_THAT(GetCharacteristics(*Cards::GetPrefab(CardID::receiver_l4), 1),
                ElementsAre(FieldsAre(CharID::engine_torque_bonus, Float, 9, 14, 1, false, 0, false),
                            FieldsAre(CharID::engine_rpm_bonus, Persents, 25, 25, 2, false, 5, true)));
    EXPECT_THAT(GetCharacteristics(*Cards::GetPrefab(CardID::receiver_l6), 1), testing::IsEmpty());
}

TEST_F(CardTexts, EveryCardCarAndRimHasItsTextsInEveryLanguage) {
    for (const std::string language : {"de", "en", "es-es", "fr", "pt-br", "ru"}) {
        SCOPED_TRACE(language);
        // Loads another language's strings on each pass, and the trace above names that language
        // in a failure.
        Localization::ReloadLocalization(language, "local/" + language + "/strings/");
        for (const CardPrefab& card : GameCards().prefabs()) {
            EXPECT_NE(Cards::GetName(card.Id), Localization::kUndefined);
            EXPECT_TRUE(Localization::StringExists("card.name." + std::to_string(static_cast<int>(card.Id))));
            EXPECT_TRUE(Localization::StringExists("card.type." + EnumName(card.Type)));
            for (const Characteristic& line : GetCharacteristics(card, 1)) {
                // A characteristic without a text would show its enum name here, so the absence of
                // that name means the text was found.
                EXPECT_THAT(line.GetString(true, 0), Not(HasSubstr(EnumName(line.Id))));
            }
        }
        for (const CarPrefab& car : GameCars().prefabs()) {
            // Variant 7 has no name of its own and gets the car's name with its number. The last
            // listed variant must have a real name, hence no hash sign.
            EXPECT_EQ(Cars::GetVariantName(car.prefabID, 7), Cars::GetName(car.prefabID) + " #7");
            EXPECT_THAT(Cars::GetVariantName(car.prefabID, car.skinVariants.back().variantIndex),
                        Not(HasSubstr("#")));
        }
        for (const DiscPrefab& disc : GameCars().discs()) {
            EXPECT_THAT(Cars::DiscName(disc.Id), Not(HasSubstr("#")));
        }
    }
}

}  // namespace
}  // namespace Tavro
