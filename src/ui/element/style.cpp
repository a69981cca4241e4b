#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"
#include "framework/dev_tools.h"
#include "ui/element.h"

namespace YarroSDK::UI {
namespace {

using Text = std::string_view;

class StyleError : public std::runtime_error {
public:
    explicit StyleError(Text message, Text value = {})
        : std::runtime_error(fmt::format("{}{}", message, value)) {}
};

/// The parts of a value between its commas. `count` goes on past the four that are kept.
struct List {
    explicit List(Text text) {
        for (std::size_t comma = 0; comma != text.npos; ++count) {
            comma = text.find(',');
            if (count < items.size()) {
                items[count] = text.substr(0, comma);
            }
            text.remove_prefix(comma + 1);
        }
    }

    std::array<Text, 4> items;
    std::size_t count = 0;
};

/// A failure is reported as `message` followed by `whole`.
template <class Number>
Number Read(Text text, Text message, Text whole) {
    if (const std::optional<Number> number = ParseNumber<Number>(text)) {
        return *number;
    }
    throw StyleError(message, whole);
}

template <class Number = float>
Number Read(Text text) {
    return Read<Number>(text, "not a number: ", text);
}

Rgba ReadHexColor(Text value) {
    const Text digits = value.substr(1);
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    if ((!isShort && digits.size() != 6 && digits.size() != 8) || error != std::errc() ||
        end != digits.end()) {
        throw StyleError(fmt::format("invalid color hex {}({})", value, value.size()));
    }

    const int channelBits = isShort ? 4 : 8;
    const std::uint32_t full = (1u << channelBits) - 1;
    Rgba color = kWhite;
    for (int channel = static_cast<int>(digits.size()) * 4 / channelBits; channel-- > 0;
         bits >>= channelBits) {
        color[channel] = static_cast<float>(bits & full) / static_cast<float>(full);
    }
    return color;
}

/// "b255,128,0" or "f1,0.5,0", with or without alpha. Nothing for another count, as in "fff0".
std::optional<Rgba> ReadListedColor(Text value) {
    constexpr Text kMessage = "invalid color format:";
    const List channels(value.substr(1));
    if (channels.count != 3 && channels.count != 4) {
        return std::nullopt;
    }
    Rgba color = kWhite;
    for (int channel = 0; channel < static_cast<int>(channels.count); ++channel) {
        const Text text = channels.items[channel];
        if (value.front() == 'f') {
            color[channel] = Read<float>(text, kMessage, value);
        } else if (const int byte = Read<int>(text, kMessage, value); byte >= 0 && byte <= 255) {
            color[channel] = static_cast<float>(byte) / 255;
        } else {
            throw StyleError(kMessage, value);
        }
    }
    return color;
}

void ApplyColor(Element& element, Text value) {
    if (value.starts_with('#')) {
        element.SetColor(ReadHexColor(value));
    } else if (!value.starts_with('b') && !value.starts_with('f')) {
        throw StyleError("invalid color", value);
    } else if (const std::optional<Rgba> color = ReadListedColor(value)) {
        element.SetColor(*color);
    }
}

void ApplySize(Element& element, Text value) {
    const List lengths(value);
    if (lengths.count > 2) {
        throw StyleError("invalid rect params");
    }
    const Unit width = Unit::Parse(lengths.items[0]);
    element.Width(width).Height(lengths.count == 2 ? Unit::Parse(lengths.items[1]) : width);
}

void ApplyScale(Element& element, Text value) {
    if (const List factors(value); factors.count <= 2) {
        element.SetScale({Read(factors.items[0]), Read(factors.items[factors.count - 1])});
    }
}

/// One, two or four margins in the order top, right, bottom, left.
void ApplyPixelCorrection(Element& element, Text value) {
    constexpr Text kMessage = "invalid count params for pixel-correction:";
    SUnit unit = SUnit::screenHeight;
    std::size_t marker = value.find("#sh");
    if (marker == value.npos) {
        marker = value.find("#sw");
        unit = marker == value.npos ? SUnit::pixel : SUnit::screenWidth;
    }
    const List margins(value.substr(0, marker));
    if (margins.count == 3 || margins.count > 4) {
        throw StyleError(kMessage, value);
    }
    const auto side = [&](std::size_t index) {
        return Read<float>(margins.items[index % margins.count], kMessage, value);
    };
    element.SetPixelSizeCorrect({side(3), side(0), side(1), side(2), unit});
}

void ApplyTint(Element& element, Text value) {
    if (value != "overlay" && value != "multiplay") {
        throw StyleError("invalid tint type: ", value);
    }
    element.Render_Tint(value == "overlay" ? RMode_TintColor::overlay : RMode_TintColor::multiplay);
}

void ApplyBlend(Element& element, Text value) {
    if (value != "additive" && value != "normal") {
        throw StyleError("invalid blending type: ", value);
    }
    element.Render_Blending(value == "additive" ? RMode_Blending::additive : RMode_Blending::normal);
}

void ApplyPosition(Element& element, Text value) {
    if (value == "absolute") {
        element.SetPositionMode(EPosition::absolute);
    } else if (value == "left" || value == "top") {
        element.SetPositionMode(value == "left" ? EPosition::calculatedLeft : EPosition::calculatedTop);
    } else {
        throw StyleError("invalid position literal/ Espected 'absolute', 'left' or 'top'");
    }
}

void ApplyCursor(Element& element, Text value) {
    const std::optional<CursorType> cursor = EnumFromName<CursorType>(value);
    element.cursor = cursor.value_or(CursorType::arrow);
    if (!cursor) {
        throw StyleError("invalid cursor:", value);
    }
}

template <Element& (Element::*Set)(Unit)>
void ApplyLength(Element& element, Text value) {
    (element.*Set)(Unit::Parse(value));
}

struct Property {
    Text key;
    Text shortKey;
    void (*apply)(Element& element, Text value);
};

constexpr Property kProperties[] = {
    {"left", "l", ApplyLength<&Element::Left>},
    {"center", "c", ApplyLength<&Element::Center>},
    {"right", "r", ApplyLength<&Element::Right>},
    {"top", "t", ApplyLength<&Element::Top>},
    {"middle", "m", ApplyLength<&Element::Middle>},
    {"bottom", "b", ApplyLength<&Element::Bottom>},
    {"width", "w", ApplyLength<&Element::Width>},
    {"height", "h", ApplyLength<&Element::Height>},
    {"size", "", ApplySize},
    {"color", "", ApplyColor},
    {"z-index", "", [](Element& element, Text value) { element.SetZIndex(Read<int>(value)); }},
    {"opacity", "", [](Element& element, Text value) { element.SetOpacity(Read(value)); }},
    {"pixel-correction", "pc", ApplyPixelCorrection},
    {"scale", "", ApplyScale},
    {"saturation", "", [](Element& element, Text value) { element.SetSaturation(Read(value)); }},
    {"tint", "", ApplyTint},
    {"blend", "", ApplyBlend},
    {"position", "", ApplyPosition},
    {"cursor", "", ApplyCursor},
};

/// An unknown key is ignored.
void ApplyPiece(Element& element, Text piece) {
    const std::size_t colon = piece.find(':');
    if (colon == piece.npos) {
        throw StyleError("invalie property ", piece);
    }
    const Text key = Trim(piece.substr(0, colon));
    for (const Property& property : kProperties) {
        if (key.starts_with(property.key.front()) && (key == property.shortKey || key == property.key)) {
            return property.apply(element, Trim(piece.substr(colon + 1)));
        }
    }
}

}  // namespace

Element& Element::Style(std::string_view style) {
    try {
        for (Text rest = style; !rest.empty();) {
            const Text piece = rest.substr(0, rest.find(';'));
            rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
            if (!piece.empty()) {
                ApplyPiece(*this, piece);
            }
        }
    } catch (const StyleError& error) {
        DevTools::Report(fmt::format("Style parsing error {}. {}", error.what(), style), "",
                         ReportLevel::warning);
    }
    return *this;
}

}  // namespace YarroSDK::UI
