/*
 * Pins the colour lookups for tiers, skin rarities, paint pools and disc pools, including their
 * fallbacks, and a few points of the easing curves. Everything here is a plain function or
 * constant, so no UI fixture is needed.
 */
#include <gtest/gtest.h>

#include "game_ui/color_utils.h"
#include "game_ui/curve_prefab.h"
#include "rules/cards/card_ids.h"
#include "rules/cars/car_catalogue.h"
#include "rules/cars/car_ids.h"
#include "rules/cars/paint_id.h"

namespace Tavro::UI {
namespace {

using namespace ColorUtils;

// Whatever has no tier of its own, or a number that names none, falls back to the card's "none".
TEST(Palette, EachTierHasItsColourAndTheRestFallBack) {
    EXPECT_EQ(GetCardTierColor(CardTier::rare), tierRareColor);
    // Spelled out in numbers, so a changed shade fails here; the comparisons with tierNoneColor
    // would simply change along with it.
    EXPECT_EQ(GetCardTierColor(CardTier::none), (Rgba{0.1765f, 0.3608f, 0.5412f, 1}));
    EXPECT_EQ(GetCardTierColor(static_cast<CardTier>(7)), tierNoneColor);
    EXPECT_EQ(GetCarTierColor(CarTier::epic), carTierEpicColor);
    EXPECT_EQ(GetCarTierColor(CarTier::none), tierNoneColor);

    // Raw numbers, because the gaps matter too: 4 and 9 fall back, while 10 shares the epic colour
    // with 3.
    const std::pair<int, Rgba> skins[] = {
        {0, tierNoneColor}, {1, carTierCommonColor}, {2, carTierRareColor},  {3, carTierEpicColor},
        {4, tierNoneColor}, {9, tierNoneColor},      {10, carTierEpicColor},
    };
    for (const auto& [rarity, colour] : skins) {
        EXPECT_EQ(GetCarSkinRarityColor(static_cast<SkinVariantRarity>(rarity)), colour) << rarity;
    }

    EXPECT_EQ(GetPaintPoolColor(PaintPool::mate), tierRareColor);
    EXPECT_EQ(GetPaintPoolColor(PaintPool::glass), tierNoneColor);
    EXPECT_EQ(GetDiscPoolColor(DiscPool{1}), GetDiscPoolColor(DiscPool{5}));
}

TEST(Palette, TheEasingCurvesMeetHalfwayWhereTheirShapesSay) {
    EXPECT_FLOAT_EQ(CurvePrefab::smoothStart.Evaluate(0.5f), 0.25f);
    // The mirror image of smoothStart: 1 - 0.5 * 0.5 = 0.75, against 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(CurvePrefab::smoothStop.Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(CurvePrefab::inertial.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(CurvePrefab::smoothStop.Evaluate(1), 1);
}

}  // namespace
}  // namespace Tavro::UI
