#pragma once

#include "core/enum_names.h"
#include "core/vectors.h"
#include "ui/namespaces.h"

namespace YarroSDK::UI {

NAMED_ENUM(FontColorFilling, std::uint8_t, none, solid, verticalGradient, horizontalHradient);

/// The colours of a text, with a greyed variant for when its button is inactive. A value.
class ColorFillingStyle {
public:
    constexpr ColorFillingStyle() = default;
    constexpr explicit ColorFillingStyle(Rgba color) : firstColor(color), secondColor(color) {}
    constexpr ColorFillingStyle(Rgba first, Rgba second, FontColorFilling fillingType)
        : firstColor(first), secondColor(second), filling(fillingType) {}
    /// With a variant that is known to have the same filling.
    constexpr ColorFillingStyle(Rgba first, Rgba second, const ColorFillingStyle& inactive)
        : firstColor(first),
          secondColor(second),
          filling(inactive.filling),
          inactiveStyle_{inactive.firstColor, inactive.secondColor},
          isInactiveSet_(true) {}

    /// Logs an error and changes nothing if the filling differs, or if there is a variant already.
    void SetIactive(const ColorFillingStyle& style);
    /// Without a variant, logs an error and gives the style itself.
    ColorFillingStyle GetInactive() const;
    bool isInactiveSet() const { return isInactiveSet_; }

    bool operator==(const ColorFillingStyle&) const = default;

    /// At the top of a vertical gradient.
    Rgba firstColor = kWhite;
    Rgba secondColor = kWhite;
    FontColorFilling filling = FontColorFilling::solid;

private:
    Rgba inactiveStyle_[2] = {kWhite, kWhite};
    bool isInactiveSet_ = false;
};

/// Constants, which need no start-up.
namespace ColorFillingStyles {

inline constexpr Rgba kLightGrey{0.8627f, 0.8627f, 0.8627f, 1};
inline constexpr Rgba kGrey{0.6706f, 0.6706f, 0.6706f, 1};

inline constexpr ColorFillingStyle DefaultWhite_Inactive{kLightGrey};
inline constexpr ColorFillingStyle LightGold_Inactive{kLightGrey, kGrey, FontColorFilling::verticalGradient};
inline constexpr ColorFillingStyle LightSilver_Inactive = LightGold_Inactive;
inline constexpr ColorFillingStyle DeepLightBlue_Inactive{kBlack, kBlack, FontColorFilling::verticalGradient};
inline constexpr ColorFillingStyle LightBronze_Inactive = DeepLightBlue_Inactive;

inline constexpr ColorFillingStyle DefaultWhite{kWhite, kWhite, DefaultWhite_Inactive};
inline constexpr ColorFillingStyle LightGold{
    {0.9961f, 0.9765f, 0.7294f, 1}, {0.8157f, 0.7765f, 0.0275f, 1}, LightGold_Inactive};
inline constexpr ColorFillingStyle LightSilver{
    {0.8275f, 0.902f, 0.9255f, 1}, {0.2534f, 0.6703f, 0.8019f, 1}, LightSilver_Inactive};
inline constexpr ColorFillingStyle DeepLightBlue{
    {0.7255f, 0.8706f, 0.9608f, 1}, {0.2431f, 0.6667f, 0.8784f, 1}, DeepLightBlue_Inactive};
inline constexpr ColorFillingStyle LightBronze{kWhite, {0.8588f, 0.7529f, 0.6078f, 1}, LightBronze_Inactive};

}  // namespace ColorFillingStyles
}  // namespace YarroSDK::UI
