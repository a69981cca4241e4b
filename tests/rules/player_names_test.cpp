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

INSTANTIATE_TEST_SUITE_P(Names, NameForm,
                         testing::Values(NameCase{"", ChangeNameResult::nameIsNull},
                                         NameCase{"ab", ChangeNameResult::nameIsShort},
                                         NameCase{"abc", ChangeNameResult::success},
                                         NameCase{"abcdefghijklmnop", ChangeNameResult::success},
                                         NameCase{"abcdefghijklmnopq", ChangeNameResult::nameIsLong},
                                         // Two UTF-16 units each: eight of them fill the limit, nine pass it.
                                         NameCase{"𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸", ChangeNameResult::nameForbidden},
                                         NameCase{"𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸𝔸", ChangeNameResult::nameIsLong},
                                         NameCase{"no name", ChangeNameResult::nameForbidden},
                                         NameCase{" lead", ChangeNameResult::nameForbidden},
                                         NameCase{"under_score", ChangeNameResult::nameForbidden},
                                         NameCase{"Жанна77", ChangeNameResult::success},
                                         NameCase{"Жа", ChangeNameResult::nameIsShort}));

}  // namespace
}  // namespace Tavro
