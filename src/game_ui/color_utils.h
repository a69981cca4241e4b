/*
 * Holds two sets of tier colours and declares the functions that choose among them. The enums are
 * only declared, so including this does not pull in the rules' headers.
 */
#pragma once

#include "core/vectors.h"

namespace Tavro {
// The underlying type has to match the one in the full definition, or the two declarations
// conflict.
enum class CardTier : int;
enum class CarTier : int;
enum class PaintPool : int;
enum class SkinVariantRarity : int;
struct DiscPool;
}  // namespace Tavro

/// The colours of rarity. Whatever has no tier gets `tierNoneColor`.
namespace Tavro::UI::ColorUtils {

// Components run from 0 to 1: 0.5333 is 136 / 255.
inline constexpr Rgba tierCommonColor{0.5333f, 0.6392f, 0.8392f, 1};
inline constexpr Rgba tierRareColor{1, 0.7882f, 0.2196f, 1};
inline constexpr Rgba tierEpicColor{1, 0.0039f, 0.9255f, 1};
inline constexpr Rgba tierNoneColor{0.1765f, 0.3608f, 0.5412f, 1};

inline constexpr Rgba carTierCommonColor{0.4863f, 0.6471f, 0.851f, 1};
inline constexpr Rgba carTierRareColor{1, 0.9333f, 0, 1};
inline constexpr Rgba carTierEpicColor{1, 0, 1, 1};

Rgba GetCardTierColor(CardTier tier);
Rgba GetCarTierColor(CarTier tier);
Rgba GetCarSkinRarityColor(SkinVariantRarity rarity);
Rgba GetPaintPoolColor(PaintPool pool);
Rgba GetDiscPoolColor(const DiscPool& pool);

}  // namespace Tavro::UI::ColorUtils
