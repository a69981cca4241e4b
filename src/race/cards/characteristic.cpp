/*
 * Renders one card line as localized text with colour markup. GetString first has the value
 * written out, split into what the animation has reached and what is still to come. It then puts
 * that into the text stored under the property's number, or after a label made from the enum name
 * if there is no such text.
 */
#include "race/cards/characteristic.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "framework/localization.h"

namespace Tavro {
namespace {

/// The smallest change worth showing.
constexpr float THRESHOLD = 0.001f;

// A precision outside 1 to 3 falls back to whole numbers instead of indexing past the array.
std::string Number(float value, int precision) {
    constexpr std::array kPictures{"{0:0}", "{0:0.0}", "{0:0.00}", "{0:0.000}"};
    const FormatArgument argument(value);
    return CompositeFormat(kPictures[precision >= 1 && precision <= 3 ? precision : 0], {&argument, 1});
}

// Adds a plus to a rise only, as a negative number brings its own sign.
std::string_view DeltaPrefix(float delta, bool invert) {
    if (std::abs(delta) < THRESHOLD) {
        return "";
    }
    if (delta > 0) {
        return invert ? "<* c:c88;>+" : "<* c:8c8;>+";
    }
    return invert ? "<* c:8c8;>" : "<* c:c88;>";
}

std::string ValueText(const Characteristic& line, bool upgrade, float progress) {
    const float change = line.upgradedValue - line.currentValue;
    // Int lines move in whole steps: a change of 5 at progress 0.5 has 2 done and 3 to come.
    const float done =
        line.kind == Characteristic::Kind::Int ? std::trunc(change * progress) : change * progress;
    const float delta = change - done;
    const std::string_view unit = line.kind == Characteristic::Kind::Persents ? "%" : "";
    if (std::abs(delta) < THRESHOLD && !(upgrade && change != 0)) {
        return fmt::format("<* c:d81;>{}{}</>", Number(line.currentValue, line.precision), unit);
    }
    return fmt::format("<* c:d81;>{0}{3}</>  {1}{2}{3}</>", Number(line.currentValue + done, line.precision),
                       DeltaPrefix(delta, line.invert), Number(delta, line.precision), unit);
}

}  // namespace

std::string Characteristic::GetString(bool upgrade, float animationProgress) const {
    const std::string key = "characteristic." + std::to_string(static_cast<int>(Id));
    if (kind == Kind::String) {
        return Localization::GetString(key);
    }
    const std::string value = ValueText(*this, upgrade, animationProgress);
    if (Localization::StringExists(key)) {
        return Localization::GetFormatetString(key, value);
    }
    return (kind == Kind::Persents ? "characteristic-" : "Характеристика ") + EnumName(Id) + ":  " + value;
}

}  // namespace Tavro
