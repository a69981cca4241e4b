#include "rules/meta/player_text.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

struct TextCase {
    const char* text;
    bool showable;
    bool clearName;
};

class PlayerText : public testing::TestWithParam<TextCase> {};

TEST_P(PlayerText, ShowsWhatOthersWillSee) {
    const TextCase& text = GetParam();
    EXPECT_EQ(IsShowableText(text.text, true), text.showable) << text.text;
    EXPECT_EQ(IsShowableText(text.text, false) && IsClearName(text.text), text.clearName) << text.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlayerText,
    testing::Values(TextCase{"Fast and loud", true, true}, TextCase{"Два слова", true, true},
                    TextCase{"two\nlines", true, false}, TextCase{"tab\there", false, false},
                    TextCase{"\xFF broken", false, false},
                    // What players write in the game's languages, clan names among it.
                    TextCase{"Straßenkönige", true, true}, TextCase{"Ação Rápida", true, true},
                    TextCase{"Les Étoiles", true, true}, TextCase{"Быстрые и мёртвые", true, true},
                    TextCase{"¿Qué tal, señor? ¡Olé!", true, true}, TextCase{"Ça va, à bientôt", true, true},
                    TextCase{"\u202Eright to left", false, false},  // direction override
                    TextCase{"\u2066isolated\u2069", false, false}, TextCase{"zero\u200Dwidth", false, false},
                    TextCase{"\uFEFFmark", false, false}, TextCase{"line\u2028break", false, false},
                    TextCase{"\u3164\u3164\u3164", false, false}, TextCase{"\u115F\u1160", false, false},
                    TextCase{"\uFFA0", false, false}, TextCase{"\U000E0041tag", false, false},
                    // Blank but for its marks, or blank through and through: nothing to see.
                    TextCase{"\u0301\u0301\u0301", true, false}, TextCase{"\u2800\u2800\u2800", true, false},
                    TextCase{"\u3000\u00A0\u2003", true, false},
                    // Two marks on a letter are as many as Vietnamese needs; a third piles up.
                    TextCase{"Vie\u0323\u0302t", true, true},
                    TextCase{"Zal\u0300\u0301\u0302go", true, false}, TextCase{"\u0301Lead", true, false},
                    TextCase{"braille \u2800 blank", true, true}));

}  // namespace
}  // namespace Tavro
