/*
 * Judges player names in two steps that do not depend on each other: CheckNameForm decides whether
 * a name may be used at all, and NameSkeleton reduces it to a form in which names that look alike
 * are equal. Both are driven by tables of cases, so a new rule needs only a new row.
 */
#include "rules/meta/player_names.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

struct NameCase {
    const char* name;
    ChangeNameResult expected;
};

class NameForm : public testing::TestWithParam<NameCase> {};

TEST_P(NameForm, IsJudgedByItsLengthAndCharacters) {
    EXPECT_EQ(CheckNameForm(GetParam().name), GetParam().expected) << GetParam().name;
}

// Three to sixteen UTF-16 units are allowed, and length is judged before characters: nine of the
// double-unit letters are too long although each is also forbidden. Bytes do not count, since the
// two letters of "Жа" take four bytes in UTF-8 and are still too short.
INSTANTIATE_TEST_SUITE_P(
    Names, NameForm,
    testing::Values(
        NameCase{"", ChangeNameResult::nameIsNull}, NameCase{"ab", ChangeNameResult::nameIsShort},
        NameCase{"abc", ChangeNameResult::success}, NameCase{"abcdefghijklmnop", ChangeNameResult::success},
        NameCase{"abcdefghijklmnopq", ChangeNameResult::nameIsLong},
        // Two UTF-16 units each: eight of them fill the limit, nine pass it.
        NameCase{"𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸", ChangeNameResult::nameForbidden},
        NameCase{"𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸", ChangeNameResult::nameIsLong},
        NameCase{"no name", ChangeNameResult::nameForbidden},
        NameCase{" lead", ChangeNameResult::nameForbidden},
        NameCase{"under_score", ChangeNameResult::nameForbidden},
        NameCase{"Жанна77", ChangeNameResult::success}, NameCase{"Жа", ChangeNameResult::nameIsShort},
        // Letters by class that show nothing, alone or among letters.
        NameCase{"\u3164\u3164\u3164", ChangeNameResult::nameForbidden},
        NameCase{"\u115F\u115F\u115F", ChangeNameResult::nameForbidden},
        NameCase{"Ann\u1160", ChangeNameResult::nameForbidden},
        NameCase{"\uFFA0Ann", ChangeNameResult::nameForbidden},
        NameCase{"Ann\u202Enosaj", ChangeNameResult::nameForbidden},
        NameCase{"Ann\u200Bie", ChangeNameResult::nameForbidden},
        NameCase{"So\u00ADfie", ChangeNameResult::nameForbidden},
        NameCase{"Ann\x7F", ChangeNameResult::nameForbidden},
        NameCase{"Ann\u0085", ChangeNameResult::nameForbidden},
        // A mark is no letter: the composed letter is the one to type.
        NameCase{"Jose\u0301", ChangeNameResult::nameForbidden},
        NameCase{"A\u0301\u0301\u0301\u0301bc", ChangeNameResult::nameForbidden},
        NameCase{"José", ChangeNameResult::success}, NameCase{"Ёжик", ChangeNameResult::success}));

// alike tells whether the two names must share a skeleton; the rows with false keep the folding
// from going too far.
struct SkeletonCase {
    const char* name;
    const char* twin;
    bool alike;
};

class NameSkeletons : public testing::TestWithParam<SkeletonCase> {};

TEST_P(NameSkeletons, MatchOnlyForNamesThatLookAlike) {
    const SkeletonCase& names = GetParam();
    EXPECT_EQ(NameSkeleton(names.name) == NameSkeleton(names.twin), names.alike)
        << names.name << " and " << names.twin;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameSkeletons,
    testing::Values(SkeletonCase{"usr1001", "u\u0455r1001", true},  // Cyrillic dze
                    SkeletonCase{"usr1001", "USR1001", true}, SkeletonCase{"usr1001", "usrIOOI", true},
                    SkeletonCase{"usr1001", "usrl0Ol", true}, SkeletonCase{"usr1001", "usr1002", false},
                    SkeletonCase{"Racer", "R\u0430c\u0435r", true},            // Cyrillic a and e
                    SkeletonCase{"Pacer", "\u0420\u0410\u0421\u0415R", true},  // Cyrillic capitals
                    SkeletonCase{"Kappa", "\u039A\u03B1pp\u03B1", true},       // Greek kappa and alphas
                    SkeletonCase{"Hope", "\u041D\u03BFp\u0435", true}, SkeletonCase{"Jose", "José", true},
                    SkeletonCase{"Jose", "Jose\u0301", true}, SkeletonCase{"Ann", "An\u200Bn", true},
                    SkeletonCase{"Жанна", "жанна", true}, SkeletonCase{"Жанна", "Жанка", false},
                    SkeletonCase{"Racer", "Racers", false}, SkeletonCase{"Bob", "Rob", false}));

}  // namespace
}  // namespace Tavro
