/*
 * Numbers the paints and sorts them into pools by number. Each of the gloss, mate and metallic
 * pools covers one unbroken run of numbers, which lets `PoolOf` decide by range tests instead of a
 * table. The enum and those tests must therefore change together.
 */
#pragma once

#include "core/enum_names.h"

namespace Tavro {

// The runs are 1 to 24, 32 to 45 and 64 to 75, with unused numbers between them. A paint added
// after the end of a run also needs the upper bound in `PoolOf` moved.
NAMED_ENUM(PaintID, int, missed = 0, gloss_white = 1, gloss_black = 2, gloss_antracit = 3, gloss_jeence = 4,
           gloss_mustard = 5, gloss_persianBlue = 6, gloss_pine = 7, gloss_alizarin = 8, gloss_yellogreen = 9,
           gloss_transRed = 10, gloss_yellow = 11, gloss_nut = 12, gloss_gray = 13, gloss_lightViolete = 14,
           gloss_carrot = 15, gloss_pearYellow = 16, gloss_aqua = 17, gloss_canary = 18, gloss_caral = 19,
           gloss_lightGray = 20, gloss_ultramarine = 21, gloss_limeGreen = 22, gloss_weet = 23,
           gloss_sky = 24, mate_darkBlue = 32, mate_dryGrass = 33, mate_darkGray = 34, mate_eggPlant = 35,
           mate_send = 36, mate_vine = 37, mate_light = 38, mate_ember = 39, mate_indigo = 40,
           mate_caramel = 41, mate_azure = 42, mate_brick = 43, mate_tennis = 44, mate_smoothMint = 45,
           metallic_red = 64, metallic_light_gray = 65, metallic_dark_blue = 66, metallic_bronze = 67,
           metallic_pine = 68, metallic_lazurit = 69, metallic_gold = 70, metallic_dark_gray = 71,
           metallic_beruse = 72, metallic_oil = 73, metallic_copper = 74, metallic_osmium = 75,
           glass_stadart = 266);

NAMED_ENUM(PaintPool, int, system, gloss, mate, metallic, glass = 9);

/// The pool that lists a paint; `system` for a number that names no paint.
constexpr PaintPool PoolOf(PaintID paint) {
    // Both bounds are inclusive: 24 is gloss, while 25 passes every test and ends as `system`.
    if (paint >= PaintID::gloss_white && paint <= PaintID::gloss_sky) {
        return PaintPool::gloss;
    }
    if (paint >= PaintID::mate_darkBlue && paint <= PaintID::mate_smoothMint) {
        return PaintPool::mate;
    }
    if (paint >= PaintID::metallic_red && paint <= PaintID::metallic_osmium) {
        return PaintPool::metallic;
    }
    // `missed`, being 0, also ends here as `system`.
    return paint == PaintID::glass_stadart ? PaintPool::glass : PaintPool::system;
}

}  // namespace Tavro
