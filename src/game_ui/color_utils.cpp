/*
 * Turns a tier, rarity or pool into one of the header's constant colours, and keeps no state.
 * Cards, paints and discs draw on one set of three colours, cars and their skins on another, and
 * the fallback is common to both.
 */
#include "game_ui/color_utils.h"

#include "rules/cards/card_ids.h"
#include "rules/cars/car_ids.h"
#include "rules/cars/paint_id.h"

namespace Tavro::UI::ColorUtils {

Rgba GetCardTierColor(CardTier tier) {
    switch (tier) {
        case CardTier::common: return tierCommonColor;
        case CardTier::rare: return tierRareColor;
        case CardTier::epic: return tierEpicColor;
        // Also catches a number that matches no enumerator, which an enum over `int` can hold.
        default: return tierNoneColor;
    }
}

Rgba GetCarTierColor(CarTier tier) {
    switch (tier) {
        case CarTier::common: return carTierCommonColor;
        case CarTier::rare: return carTierRareColor;
        case CarTier::epic: return carTierEpicColor;
        default: return tierNoneColor;
    }
}

Rgba GetCarSkinRarityColor(SkinVariantRarity rarity) {
    switch (rarity) {
        case SkinVariantRarity::common: return carTierCommonColor;
        case SkinVariantRarity::rare: return carTierRareColor;
        // Four rarities share three colours, so these two look the same.
        case SkinVariantRarity::varyRare:
        case SkinVariantRarity::unique: return carTierEpicColor;
        default: return tierNoneColor;
    }
}

Rgba GetPaintPoolColor(PaintPool pool) {
    switch (pool) {
        case PaintPool::gloss: return tierCommonColor;
        case PaintPool::mate: return tierRareColor;
        case PaintPool::metallic: return tierEpicColor;
        default: return tierNoneColor;
    }
}

// The pool is not read: every disc pool gets the common colour.
Rgba GetDiscPoolColor(const DiscPool& /*pool*/) {
    return tierCommonColor;
}

}  // namespace Tavro::UI::ColorUtils
