/*
 * Checks how texts are loaded, looked up and filled in. The first tests load small tables through
 * added assets or parsed JSON and look at fallbacks, missing keys and templates. The
 * CompositeFormat tests call the formatter directly with a pattern and its arguments, without a
 * loaded language, to cover number formats, alignment and plural forms. The last test joins both
 * halves: it loads the game's own texts and checks that the language loaded also selects the
 * plural rule.
 */
#include "framework/localization.h"

#include <array>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/framework/support/framework_test.h"

namespace YarroSDK {
namespace {

using Texts = FrameworkTest;

TEST_F(Texts, TheFallbackIsThereBeforeLabelsHearOfANewLanguage) {
    AddAsset("local/xx/strings/a.json", R"({"test.own": "early", "test.number": 5})");
    // Files are read in the order of their names, so b.json overrides the key that a.json gave.
    AddAsset("local/xx/strings/b.json", R"({"test.own": "late"})");
    AddAsset("local/en/strings/test.json", R"({"test.own": "english", "test.lent": "lent"})");
    std::string shown;
    // The subscriber reads both keys inside the event: "late" comes from the new language and
    // "lent" from English, which must therefore be loaded before the event is raised.
    Localization::onLocalizationChanged.Subscribe(
        owner, [&] { shown = Localization::GetString("test.own") + Localization::GetString("test.lent"); });

    Localization::ReloadLocalization("xx", "local/xx");

    EXPECT_EQ(shown, "latelent");
    // A value that is no string is left out of the table.
    EXPECT_FALSE(Localization::StringExists("test.number"));
    // A key lent by English still counts as missing in the new language and is reported by its
    // name.
    ExpectReport("localStringMissing/xx=test.lent");
}

TEST_F(Texts, AMissingKeyIsReportedAtEachLookup) {
    Localization::ParceResourceFolder("de", "nowhere");
    EXPECT_EQ(Localization::GetStringOrNull("a"), std::nullopt);
    EXPECT_EQ(Localization::GetString("a"), "#UNDEF#");
    EXPECT_EQ(Localization::GetString("a", "default"), "default");
    // A missing template gives the same marker as a missing text; the argument is not used.
    EXPECT_EQ(Localization::GetFormatetString("b", 1), "#UNDEF#");

    EXPECT_THAT(TakeReports(), testing::Contains("local=de_a").Times(2));
    // An array is valid JSON, but only an object can hold keys.
    EXPECT_THROW(Localization::ParceText("[]"), std::invalid_argument);
}

TEST_F(Texts, TemplatesTakeTextsAndNumbers) {
    Localization::ParceText(R"({"t": "{1} of {0}: {2}"})");
    // Arguments are taken by index, so 1.5 comes before 10. The last argument is itself "{0}" and
    // must come out as it is: inserted text is not searched for placeholders.
    EXPECT_EQ(Localization::GetFormatetString("t", 10, 1.5f, "{0}"), "1.5 of 10: {0}");
}

TEST(CompositeFormat, AlignsAndFormatsNumbers) {
    // The fourth number is the largest of 64 bits, which neither a signed integer nor a double can
    // hold exactly. The letter "é" takes two bytes in UTF-8 but one place in alignment, so a width
    // of 3 adds two spaces.
    const FormatArgument arguments[]{7, -1234.567, "é", 18446744073709551615u, 0};
    const std::pair<const char*, const char*> cases[]{
        {"{{{0}}}", "{7}"},
        {"{0:D3}", "007"},
        {"{0:00}", "07"},
        {"{0:F}", "7.00"},
        {"{1:F1}", "-1234.6"},
        {"{1:N0}", "-1,235"},
        {"{1:0.####}", "-1234.567"},
        {"{2,3}|{2,-2}|", "  é|é |"},
        {"{3:N0}", "18,446,744,073,709,551,615"},
        {"{4:0.0}", "0.0"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(CompositeFormat(pattern, arguments), expected);
    }
    // The separators are given as decimal first, then group: -1234.567 with one decimal becomes
    // "-1 234,6".
    EXPECT_EQ(CompositeFormat("{1:N1}", arguments, {",", " "}), "-1 234,6");
    // Lone braces, a missing index, an index past the five arguments, a negative one and an
    // unknown format must throw rather than leave a half-filled text.
    for (const char* pattern : {"{", "}", "{}", "{5}", "{-1}", "{0:Q}"}) {
        EXPECT_THROW(CompositeFormat(pattern, arguments), std::invalid_argument) << pattern;
    }
}

TEST(CompositeFormat, WritesTheFormThatACountTakes) {
    struct Case {
        PluralRule rule;
        const char* pattern;
        int count;
        const char* expected;
    };
    // The forms stand in the order of one, few and many.
    constexpr const char* kRussian = "{0} {0:заезд|заезда|заездов}";
    // The Russian form follows the last digit, so 21 goes with 1 and 22 with 3, except that 11, 14
    // and 111 take the third form. With only two forms given, 7 falls back to the last of them.
    // The sign does not matter: -1 takes the form of 1.
    const Case cases[]{
        {PluralRule::one, "Win {0} rated {0:race|races}", 1, "Win 1 rated race"},
        {PluralRule::one, "Win {0} rated {0:race|races}", 3, "Win 3 rated races"},
        {PluralRule::one, "Win {0} rated {0:race|races}", 0, "Win 0 rated races"},
        {PluralRule::one, "{0:race|races}", -1, "race"},
        {PluralRule::zeroAndOne, "{0} {0:coffre|coffres}", 0, "0 coffre"},
        {PluralRule::zeroAndOne, "{0} {0:coffre|coffres}", 2, "2 coffres"},
        {PluralRule::russian, kRussian, 1, "1 заезд"},
        {PluralRule::russian, kRussian, 3, "3 заезда"},
        {PluralRule::russian, kRussian, 5, "5 заездов"},
        {PluralRule::russian, kRussian, 11, "11 заездов"},
        {PluralRule::russian, kRussian, 14, "14 заездов"},
        {PluralRule::russian, kRussian, 21, "21 заезд"},
        {PluralRule::russian, kRussian, 22, "22 заезда"},
        {PluralRule::russian, kRussian, 111, "111 заездов"},
        {PluralRule::russian, "{0:раз|раза}", 7, "раза"},
    };
    for (const auto& [rule, pattern, count, expected] : cases) {
        const FormatArgument argument(count);
        EXPECT_EQ(CompositeFormat(pattern, {&argument, 1}, {.plurals = rule}), expected) << count;
    }
    // A fraction is never "one" but in French.
    const FormatArgument fraction(1.5);
    EXPECT_EQ(CompositeFormat("{0} {0:race|races}", {&fraction, 1}), "1.5 races");
    // In Russian a fraction takes the second form, whatever its whole part.
    EXPECT_EQ(CompositeFormat(kRussian, {&fraction, 1}, {.plurals = PluralRule::russian}), "1.5 заезда");
    EXPECT_EQ(CompositeFormat("{0:course|courses}", {&fraction, 1}, {.plurals = PluralRule::zeroAndOne}),
              "course");
    const FormatArgument text("three");
    // Only numbers can be counted; a word that names a number is refused.
    EXPECT_THROW(CompositeFormat("{0:race|races}", {&text, 1}), std::invalid_argument);
}

// The quest texts of the game's own catalogue, in the player's language.
TEST_F(Texts, AQuestsCountTakesItsFormInEveryLanguage) {
    // These are the texts that ship with the game, so rewording this quest in one of the languages
    // means changing the line here as well.
    const std::pair<const char*, std::array<const char*, 2>> cases[]{
        {"en", {"Win 1 rated race", "Win 3 rated races"}},
        {"ru", {"Выиграй 1 рейтинговый заезд", "Выиграй 3 рейтинговых заезда"}},
        {"fr", {"Gagne 1 course classée", "Gagne 3 courses classées"}},
    };
    for (const auto& [language, expected] : cases) {
        Localization::ReloadLocalization(language, fmt::format("local/{}/strings", language));
        EXPECT_EQ(Localization::GetFormatetString("quest.1.description", 1, ""), expected[0]);
        EXPECT_EQ(Localization::GetFormatetString("quest.1.description", 3, ""), expected[1]);
    }
}

}  // namespace
}  // namespace YarroSDK
