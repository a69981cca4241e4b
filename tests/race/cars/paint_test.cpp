/*
 * Checks how paints are looked up by id and pool, and how their materials are prepared, marked for
 * wheels and released. A Paint is a copy with its own material, while the maps behind it are
 * shared between copies of the same paint.
 */
#include "race/cars/paint.h"

#include <gmock/gmock.h>

#include "engine/render/material.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using enum PaintID;

using PaintTest = GameTest;

TEST_F(PaintTest, AnUnknownPaintFallsBackToTheMissedOneAndEachPoolListsItsOwn) {
    const Paint unknown = Paint::GetPaint(PaintID{25});
    EXPECT_EQ(unknown.id(), missed);
    EXPECT_EQ(std::get<Paint_Mate>(unknown.kind()).maps, "system/missed");
    // The second argument is the paint to use when the first is missed.
    EXPECT_EQ(Paint::GetPaint(missed, gloss_black).id(), gloss_black);
    EXPECT_TRUE(std::holds_alternative<Glass>(Paint::GetPaint(glass_stadart).kind()));

    std::vector<PaintID> matte;
    for (int id = 32; id <= 45; ++id) {
        matte.push_back(PaintID{id});
    }
    // The pool has to list its 14 ids in ascending order.
    EXPECT_EQ(Paint::GetByPool(PaintPool::mate), matte);
    EXPECT_THAT(Paint::GetByPool(PaintPool::glass), testing::ElementsAre(glass_stadart));
    EXPECT_THAT(Paint::GetByPool(PaintPool::system), testing::IsEmpty());
}

TEST_F(PaintTest, CopiesOfAPaintShareTheirMapsAndAWheelIsMarkedBeforeOrAfterPreparing) {
    Paint first = Paint::GetPaint(mate_brick);
    Paint second = Paint::GetPaint(mate_brick);
    // One copy is marked before its material is prepared and the other after, and the first stays
    // unmarked until its own call, so the keyword belongs to one material.
    second.PrepareToWheels();
    first.Prepare();
    second.Prepare();
    ASSERT_TRUE(first.material()->GetTexture("_AmbientMap"));
    EXPECT_EQ(first.material()->GetTexture("_AmbientMap"), second.material()->GetTexture("_AmbientMap"));
    EXPECT_EQ(first.material()->GetTexture("_BRDFMap"), second.material()->GetTexture("_BRDFMap"));
    EXPECT_FALSE(first.material()->IsKeywordEnabled("PAINT_WHEEL"));
    EXPECT_TRUE(second.material()->IsKeywordEnabled("PAINT_WHEEL"));
    first.PrepareToWheels();
    EXPECT_TRUE(first.material()->IsKeywordEnabled("PAINT_WHEEL"));

    Paint missing = Paint::GetPaint(missed);
    missing.Prepare();
    EXPECT_TRUE(missing.material()->GetTexture("_AmbientMap"));
    for (Paint* paint : {&first, &second, &missing}) {
        paint->Remove();
        EXPECT_FALSE(paint->material());
    }
}

}  // namespace
}  // namespace Tavro
