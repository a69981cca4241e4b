/*
 * Reads style strings such as "z-index:3;color:#f80" and applies them to an element. ReadWhole
 * cuts the string at semicolons, ReadPiece looks the key up in kProperties, and that entry's
 * reader turns the value into a Setting: plain values plus the function that hands them to the
 * element. Reading and applying are separate steps, so Element::Style can take finished settings
 * from a cache shared by all elements. The first piece that raises a StyleError ends the reading;
 * what was read before it is still applied, and the error is then reported as a warning.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "core/numbers.h"
#include "core/text.h"
#include "framework/dev_tools.h"
#include "ui/element.h"
#include "ui/unit_reading.h"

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
    // An empty text still counts as one empty part, so `count` is at least 1 and can serve as a
    // divisor. "1,2,3,4,5" gives a count of 5 and keeps the first four parts, which lets callers
    // refuse it.
    explicit List(Text text) {
        for (std::size_t comma = 0; comma != text.npos; ++count) {
            comma = text.find(',');
            if (count < items.size()) {
                items[count] = text.substr(0, comma);
            }
            // After the last part `comma` is npos, and npos + 1 wraps to 0, so nothing is removed
            // and the loop ends.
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

// Takes 3, 4, 6 or 8 digits after the '#', which the caller has already found. For "#f80" the bits
// are 0xf80 with 4 to a channel, so channel 2 is 0/15, channel 1 is 8/15 and channel 0 is 15/15.
// With no fourth channel given, the one from kWhite stays.
Rgba ReadHexColor(Text value) {
    const Text digits = value.substr(1);
    const bool isShort = digits.size() == 3 || digits.size() == 4;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // from_chars stops without an error at the first character that is no hex digit, so `end` has
    // to be checked as well: "#12x" would otherwise pass as 0x12.
    if ((!isShort && digits.size() != 6 && digits.size() != 8) || error != std::errc() ||
        end != digits.end()) {
        throw StyleError(fmt::format("invalid color hex {}({})", value, value.size()));
    }

    const int channelBits = isShort ? 4 : 8;
    const std::uint32_t full = (1u << channelBits) - 1;
    Rgba color = kWhite;
    // The last channel lies in the lowest bits, so the channels are filled from the back. Six
    // digits make 6 * 4 / 8 = 3 channels.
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
        // Numbers after 'f' are stored as they are read. Those after 'b' must be whole and from 0
        // to 255, and are scaled, so 128 becomes about 0.502.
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

/// What one piece of a style sets, read once so that a style that is used again need not be read again.
struct Setting {
    // A plain function pointer, so it can capture nothing: the values travel in the Setting, which
    // is passed back to it. Null means that the piece sets nothing, and ReadWhole then drops it. A
    // cached Setting outlives the string it was read from, so store values in it and not views of
    // the text.
    void (*apply)(Element& element, const Setting& setting) = nullptr;
    Unit first;
    Unit second;
    Vector4 numbers;
    SUnit unit = SUnit::pixel;
    int integer = 0;
    /// False if reading it gave a warning, which a style that is kept would not give again.
    bool clean = true;
};

/// A piece that is still applied before it is reported.
class StyleErrorAfter : public StyleError {
public:
    StyleErrorAfter(const Setting& setting, Text message, Text value)
        : StyleError(message, value), setting(setting) {}

    // Carried inside the exception, for ReadWhole to add to the list before it stops.
    Setting setting;
};

Setting ReadColor(Text value) {
    Setting setting{.apply = [](Element& element, const Setting& color) { element.SetColor(color.numbers); }};
    if (value.starts_with('#')) {
        setting.numbers = ReadHexColor(value);
    } else if (!value.starts_with('b') && !value.starts_with('f')) {
        throw StyleError("invalid color", value);
    } else if (const std::optional<Rgba> color = ReadListedColor(value)) {
        setting.numbers = *color;
    } else {
        // A list with the wrong number of channels is passed over without a warning, since
        // ReadWhole drops a setting that has no function.
        setting.apply = nullptr;
    }
    return setting;
}

Setting ReadSize(Text value) {
    const List lengths(value);
    if (lengths.count > 2) {
        throw StyleError("invalid rect params");
    }
    Setting setting{.apply = [](Element& element, const Setting& size) {
        element.Width(size.first).Height(size.second);
    }};
    setting.first = ReadUnit(lengths.items[0], setting.clean);
    // A single length serves as both width and height.
    setting.second = lengths.count == 2 ? ReadUnit(lengths.items[1], setting.clean) : setting.first;
    return setting;
}

Setting ReadScale(Text value) {
    const List factors(value);
    if (factors.count > 2) {
        // More than two factors set nothing and raise no error, unlike the lengths in ReadSize.
        return {};
    }
    Setting setting{.apply = [](Element& element, const Setting& scale) {
        element.SetScale({scale.numbers.x, scale.numbers.y});
    }};
    setting.numbers.x = Read(factors.items[0]);
    // With one factor this is the same item again, so "2" gives 2 for both x and y, while "2,3"
    // gives x 2 and y 3.
    setting.numbers.y = Read(factors.items[factors.count - 1]);
    return setting;
}

/// One, two or four margins in the order top, right, bottom, left.
Setting ReadPixelCorrection(Text value) {
    constexpr Text kMessage = "invalid count params for pixel-correction:";
    Setting setting{.apply = [](Element& element, const Setting& margins) {
        const Vector4& sides = margins.numbers;
        // x, y, z and w hold top, right, bottom and left, while this call takes the left side
        // first.
        element.SetPixelSizeCorrect({sides.w, sides.x, sides.y, sides.z, margins.unit});
    }};
    setting.unit = SUnit::screenHeight;
    // The unit mark also ends the numbers, and what follows it is ignored. Without a mark,
    // substr(0, npos) keeps the whole value and the unit is pixels.
    std::size_t marker = value.find("#sh");
    if (marker == value.npos) {
        marker = value.find("#sw");
        setting.unit = marker == value.npos ? SUnit::pixel : SUnit::screenWidth;
    }
    const List margins(value.substr(0, marker));
    if (margins.count == 3 || margins.count > 4) {
        throw StyleError(kMessage, value);
    }
    for (int side = 0; side < 4; ++side) {
        // Goes round the given margins again until four sides are filled: "10,5" has a count of 2,
        // so top and bottom take 10, right and left take 5.
        setting.numbers[side] = Read<float>(margins.items[side % margins.count], kMessage, value);
    }
    return setting;
}

Setting ReadTint(Text value) {
    if (value == "overlay") {
        return {
            .apply = [](Element& element, const Setting&) { element.Render_Tint(RMode_TintColor::overlay); }};
    }
    if (value == "multiplay") {
        return {.apply = [](Element& element, const Setting&) {
            element.Render_Tint(RMode_TintColor::multiplay);
        }};
    }
    throw StyleError("invalid tint type: ", value);
}

Setting ReadBlend(Text value) {
    if (value == "additive") {
        return {.apply = [](Element& element, const Setting&) {
            element.Render_Blending(RMode_Blending::additive);
        }};
    }
    if (value == "normal") {
        return {.apply = [](Element& element, const Setting&) {
            element.Render_Blending(RMode_Blending::normal);
        }};
    }
    throw StyleError("invalid blending type: ", value);
}

Setting ReadPosition(Text value) {
    Setting setting{.apply = [](Element& element, const Setting& position) {
        element.SetPositionMode(static_cast<EPosition>(position.integer));
    }};
    if (value == "absolute") {
        setting.integer = static_cast<int>(EPosition::absolute);
    } else if (value == "left" || value == "top") {
        setting.integer =
            static_cast<int>(value == "left" ? EPosition::calculatedLeft : EPosition::calculatedTop);
    } else {
        throw StyleError("invalid position literal/ Espected 'absolute', 'left' or 'top'");
    }
    return setting;
}

/// An unknown cursor still sets the arrow.
Setting ReadCursor(Text value) {
    const std::optional<CursorType> cursor = EnumFromName<CursorType>(value);
    Setting setting{.apply = [](Element& element, const Setting& chosen) {
        element.SetCursor(static_cast<CursorType>(chosen.integer));
    }};
    setting.integer = static_cast<int>(cursor.value_or(CursorType::arrow));
    if (!cursor) {
        // Thrown so that the warning is reported, with the finished arrow setting inside so that
        // it is applied all the same.
        throw StyleErrorAfter(setting, "invalid cursor:", value);
    }
    return setting;
}

// The setter is a template argument, so each property gets an `apply` of its own that needs no
// capture and still fits a plain function pointer.
template <Element& (Element::*Set)(Unit)>
Setting ReadLength(Text value) {
    Setting setting{.apply = [](Element& element, const Setting& length) { (element.*Set)(length.first); }};
    setting.first = ReadUnit(value, setting.clean);
    return setting;
}

Setting ReadZIndex(Text value) {
    Setting setting{.apply = [](Element& element, const Setting& z) { element.SetZIndex(z.integer); }};
    setting.integer = Read<int>(value);
    return setting;
}

Setting ReadOpacity(Text value) {
    Setting setting{
        .apply = [](Element& element, const Setting& alpha) { element.SetOpacity(alpha.numbers.x); }};
    setting.numbers.x = Read(value);
    return setting;
}

Setting ReadSaturation(Text value) {
    Setting setting{.apply = [](Element& element, const Setting& saturation) {
        element.SetSaturation(saturation.numbers.x);
    }};
    setting.numbers.x = Read(value);
    return setting;
}

struct Property {
    Text key;
    Text shortKey;
    Setting (*read)(Text value);
};

// ReadPiece compares the first letter of the long key before anything else, so a short key must
// begin with the same letter as its long one, as "pc" does. An empty short key means that there is
// none.
constexpr Property kProperties[] = {
    {"left", "l", ReadLength<&Element::Left>},
    {"center", "c", ReadLength<&Element::Center>},
    {"right", "r", ReadLength<&Element::Right>},
    {"top", "t", ReadLength<&Element::Top>},
    {"middle", "m", ReadLength<&Element::Middle>},
    {"bottom", "b", ReadLength<&Element::Bottom>},
    {"width", "w", ReadLength<&Element::Width>},
    {"height", "h", ReadLength<&Element::Height>},
    {"size", "", ReadSize},
    {"color", "", ReadColor},
    {"z-index", "", ReadZIndex},
    {"opacity", "", ReadOpacity},
    {"pixel-correction", "pc", ReadPixelCorrection},
    {"scale", "", ReadScale},
    {"saturation", "", ReadSaturation},
    {"tint", "", ReadTint},
    {"blend", "", ReadBlend},
    {"position", "", ReadPosition},
    {"cursor", "", ReadCursor},
};

/// An unknown key sets nothing.
Setting ReadPiece(Text piece) {
    // Only the first colon splits the piece; a later one would stay in the value.
    const std::size_t colon = piece.find(':');
    if (colon == piece.npos) {
        throw StyleError("invalie property ", piece);
    }
    const Text key = Trim(piece.substr(0, colon));
    for (const Property& property : kProperties) {
        // An empty key fails starts_with, so it cannot match the entries whose short key is empty.
        if (key.starts_with(property.key.front()) && (key == property.shortKey || key == property.key)) {
            return property.read(Trim(piece.substr(colon + 1)));
        }
    }
    return {};
}

/// A style string, read: what its pieces set, up to the first that cannot be read.
struct ReadStyle {
    std::vector<Setting> settings;
    /// Why the rest was left unread, if it was.
    std::string error;

    /// Whether applying it again does all that reading it again would.
    bool reusable() const { return error.empty() && std::ranges::all_of(settings, &Setting::clean); }
};

ReadStyle ReadWhole(Text style) {
    ReadStyle read;
    try {
        for (Text rest = style; !rest.empty();) {
            const Text piece = rest.substr(0, rest.find(';'));
            // The last piece may have no semicolon after it, so the step is held to what is left:
            // for a final "top:2" it is min(6, 5) = 5.
            rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
            // Lets a trailing or doubled semicolon pass. A piece made of spaces is not empty, and
            // fails in ReadPiece for want of a colon.
            if (piece.empty()) {
                continue;
            }
            if (Setting setting = ReadPiece(piece); setting.apply) {
                read.settings.push_back(setting);
            }
        }
    } catch (const StyleErrorAfter& error) {
        // This handler has to stand before the one for StyleError: the base class would catch the
        // error too, and the setting would be lost.
        read.settings.push_back(error.setting);
        read.error = error.what();
    } catch (const StyleError& error) {
        read.error = error.what();
    }
    return read;
}

// With `is_transparent` here and std::equal_to<> in the map, a string_view can be looked up
// without building a std::string first.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(Text text) const { return std::hash<Text>()(text); }
};

/// Screens use the same few hundred styles again and again, so each is read once. A style that gave a warning
/// is read each time, so that it gives it each time.
class StyleCache {
public:
    static constexpr std::size_t kMostStyles = 4096;

    /// Null for a style that is not kept: `read` then holds it.
    const ReadStyle* Find(Text style, ReadStyle& read) {
        if (const auto found = styles_.find(style); found != styles_.end()) {
            return &found->second;
        }
        read = ReadWhole(style);
        if (!read.reusable()) {
            return nullptr;
        }
        // Styles built from numbers that change would otherwise pile up.
        if (styles_.size() >= kMostStyles) {
            // Drops everything instead of choosing among the styles; those still in use are read
            // once more when next asked for. Pointers that Find returned earlier end here.
            styles_.clear();
        }
        // `read` is moved from, so the caller must go by the returned pointer. It stays good while
        // the map grows, because rehashing does not move the elements.
        return &styles_.emplace(std::string(style), std::move(read)).first->second;
    }

private:
    std::unordered_map<std::string, ReadStyle, TextHash, std::equal_to<>> styles_;
};

}  // namespace

Element& Element::Style(std::string_view style) {
    static StyleCache cache;
    if (style.empty()) {
        return *this;
    }
    ReadStyle once;
    const ReadStyle* found = cache.Find(style, once);
    const ReadStyle& read = found ? *found : once;
    for (const Setting& setting : read.settings) {
        // `apply` cannot be null: ReadWhole keeps only settings that have one, and the setting
        // that ReadCursor throws has one too. Settings run in written order, so of two pieces with
        // the same key the later is applied last.
        setting.apply(*this, setting);
    }
    if (!read.error.empty()) {
        DevTools::Report(fmt::format("Style parsing error {}. {}", read.error, style), "",
                         ReportLevel::warning);
    }
    return *this;
}

}  // namespace YarroSDK::UI
