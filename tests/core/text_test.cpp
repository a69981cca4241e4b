/*
 * Checks the small helpers for text, enum names, numbers and files with plain inputs and expected
 * results. Most cases sit on a boundary: a character cut in half, a number one too large, a
 * rounding tie, a path through a file. Only the file test touches the disk, inside a folder that
 * goes when the test ends.
 */
#include "core/text.h"

#include <cmath>
#include <system_error>

#include <gtest/gtest.h>

#include "core/enum_names.h"
#include "core/files.h"
#include "core/numbers.h"
#include "core/vectors.h"
#include "tests/core/support/temporary_folder.h"

namespace YarroSDK {
namespace {

// Values run on as in a plain enum: manual is 0 and sequential is 17. The underscore of auto_ only
// avoids the keyword and is left out of the name.
NAMED_ENUM(Gearbox, int, none = -1, manual, auto_ = 0x10, sequential, );

TEST(EnumNames, FollowTheDeclaration) {
    EXPECT_EQ(EnumName(Gearbox::manual), "manual");
    EXPECT_EQ(EnumName(Gearbox::auto_), "auto");
    EXPECT_EQ(EnumName(static_cast<Gearbox>(7)), "7");
    EXPECT_EQ(EnumFromName<Gearbox>("sequential"), Gearbox::sequential);
    EXPECT_EQ(EnumFromNumber<Gearbox>(-1), Gearbox::none);
    // 1 falls in the gap between manual (0) and auto_ (16), so no enumerator has it.
    EXPECT_EQ(EnumFromNumber<Gearbox>(1), std::nullopt);
    EXPECT_EQ(EnumValues<Gearbox>().size(), 4u);
}

TEST(Text, CountsAndCutsInSixteenBitUnits) {
    EXPECT_EQ(Utf16Length("aя🏁"), 4u);
    // The flag takes two units, so the whole text before b has 1 + 1 + 2 = 4. A limit of 3 would
    // split the flag, which is therefore dropped whole.
    EXPECT_EQ(CutToUtf16Length("aя🏁b", 3), "aя");
    EXPECT_EQ(DecodeUtf8("a\xD1"), U"a\uFFFD");
}

TEST(Text, ChangesCaseInTheGamesAlphabets) {
    EXPECT_EQ(ToUpper("größe ёж œÿ ÷1"), "GRÖßE ЁЖ ŒŸ ÷1");
    EXPECT_EQ(ToLower("AÇÃO ЁЖ ×"), "ação ёж ×");
}

TEST(Numbers, ParseOnlyWholeTextsThatFit) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<std::uint64_t>("18446744073709551615"), ~std::uint64_t{0});
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) {
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseNumber<float>("nan"), std::nullopt);
    EXPECT_EQ(NumberText(5.0) + " " + NumberText(0.1f), "5 0.1");
}

TEST(Numbers, RoundAsTheirNamesSay) {
    EXPECT_EQ(AddHalfAndTruncate(2.5f), 3);
    // -2.5 + 0.5 is -2, so ties go up and not away from zero.
    EXPECT_EQ(AddHalfAndTruncate(-2.5f), -2);
    EXPECT_EQ(RoundToEven(2.5), 2);
    EXPECT_EQ(Truncate(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(HexColor(0x336699), RgbaFromBytes(0x33, 0x66, 0x99));
}

TEST(Files, AreWrittenWithTheirFoldersOrRefusedWithAnError) {
    const TemporaryFolder folder;
    // The explicit length keeps the zero byte, at which a plain literal would end.
    const std::string bytes("a\0b", 3);
    ReplaceFile(folder / "new/file", bytes);
    EXPECT_EQ(ReadFile(folder / "new/file"), bytes);
    EXPECT_EQ(ReadFile(folder / "new"), std::nullopt);
    // The path needs a folder where a file already stands, so it cannot be made.
    EXPECT_THROW(WriteFile(folder / "new/file/inside", bytes), std::system_error);
}

}  // namespace
}  // namespace YarroSDK
