/*
 * Turns JSON text into a Json tree in one forward pass and gives up at the first fault.
 * ParseBounded makes a reader for one text, and Read calls Value, which picks a method by the next
 * byte and is called again by Array and Object for what they hold. They share pos_, the next
 * unread byte, and values_, the count held against the caller's limit. A method that fails has set
 * the message through Fail, and its callers pass the false straight up.
 */
#include <charconv>

#include <fmt/core.h>

#include "core/json.h"

namespace YarroSDK {
namespace {

/// Reads a whole text by recursive descent, no deeper than Json::kMaxDepth. Runs of plain text in a string
/// are copied at once, which is where a long text spends its time.
class BoundedReader {
public:
    // Keeps only a view, so the text must outlive the reader.
    BoundedReader(std::string_view text, std::size_t maxValues) : text_(text), maxValues_(maxValues) {}

    bool Read(Json& root) {
        SkipSpace();
        if (!Value(root, 0)) {
            return false;
        }
        SkipSpace();
        return pos_ == text_.size() || Fail("Text after the value");
    }

    // Empty until Fail is called, then the message of the last call.
    std::string error;

private:
    // Returns false so that a caller can report and leave in one statement. pos_ is not moved
    // back, so the offset, counted from zero, is where the fault was noticed: [1 2] fails at byte
    // 3, on the 2.
    bool Fail(const char* what) {
        error = fmt::format("{} at byte {}", what, pos_);
        return false;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Has no bounds check, so AtEnd must have returned false first. Number relies on Value having
    // done that.
    char Peek() const { return text_[pos_]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\n' || Peek() == '\r' || Peek() == '\t')) {
            ++pos_;
        }
    }

    bool Value(Json& value, std::size_t depth) {
        // Counted before anything is read, containers included but keys not, so [1,2] costs three.
        // A limit of zero refuses even a lone value.
        if (++values_ > maxValues_) {
            return Fail("Too many values");
        }
        if (AtEnd()) {
            return Fail("No value");
        }
        switch (Peek()) {
            case '{': return Object(value, depth);
            case '[': return Array(value, depth);
            case '"': {
                std::string text;
                if (!String(text)) {
                    return false;
                }
                value = std::move(text);
                return true;
            }
            case 't': return Word("true", value, true);
            case 'f': return Word("false", value, false);
            case 'n': return Word("null", value, nullptr);
            default: return Number(value);
        }
    }

    bool Word(std::string_view word, Json& value, Json meaning) {
        // substr stops at the end of the text, so a cut-off "tru" merely compares unequal. In
        // "truex" the word matches and the x is left for the caller to refuse.
        if (text_.substr(pos_, word.size()) != word) {
            return Fail("Unknown word");
        }
        pos_ += word.size();
        value = std::move(meaning);
        return true;
    }

    // Expects pos_ on the opening bracket. The root has depth 0, so kMaxDepth containers may nest
    // and one more fails, even an empty one. This is what bounds the recursion.
    bool Open(std::size_t depth) {
        ++pos_;
        if (depth == Json::kMaxDepth) {
            return Fail("JSON is nested too deeply");
        }
        SkipSpace();
        return true;
    }

    /// After an element: whether another follows, or the container ends with `close`.
    bool Next(char close, bool& isEnded) {
        SkipSpace();
        if (AtEnd()) {
            return Fail("Unended container");
        }
        if (Peek() == ',') {
            // isEnded stays false after a comma, so the caller's loop must find another element.
            // That is how [1,] fails with "Not a value" and {"a":1,} with "Expected a key".
            ++pos_;
            SkipSpace();
            return true;
        }
        if (Peek() != close) {
            return Fail("Expected a comma");
        }
        ++pos_;
        isEnded = true;
        return true;
    }

    bool Array(Json& value, std::size_t depth) {
        if (!Open(depth)) {
            return false;
        }
        Json::List items;
        // An empty array needs its own way out, because the loop below demands at least one
        // element.
        if (!AtEnd() && Peek() == ']') {
            ++pos_;
            value = std::move(items);
            return true;
        }
        for (bool isEnded = false; !isEnded;) {
            // The element is built in place. Its reference holds because items does not grow again
            // until Value has returned; a nested array fills a list of its own.
            if (!Value(items.emplace_back(), depth + 1) || !Next(']', isEnded)) {
                return false;
            }
        }
        value = std::move(items);
        return true;
    }

    bool Object(Json& value, std::size_t depth) {
        if (!Open(depth)) {
            return false;
        }
        Json::Map members;
        if (!AtEnd() && Peek() == '}') {
            ++pos_;
            value = std::move(members);
            return true;
        }
        for (bool isEnded = false; !isEnded;) {
            std::string key;
            if (AtEnd() || Peek() != '"') {
                return Fail("Expected a key");
            }
            if (!String(key)) {
                return false;
            }
            SkipSpace();
            if (AtEnd() || Peek() != ':') {
                return Fail("Expected a colon");
            }
            ++pos_;
            SkipSpace();
            // A key given twice keeps its last value.
            Json member;
            if (!Value(member, depth + 1)) {
                return false;
            }
            members.insert_or_assign(std::move(key), std::move(member));
            if (!Next('}', isEnded)) {
                return false;
            }
        }
        value = std::move(members);
        return true;
    }

    // Bytes that can be copied with no decoding or checking. Those from 0x80 up stop a run so that
    // Multibyte can validate them. The parameter is unsigned because a signed char would make them
    // negative.
    static bool IsPlain(unsigned char byte) {
        return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
    }

    // Expects a point that is no surrogate and at most 0x10FFFF, which Escape ensures. For example
    // 0x20AC takes the three-byte branch and gives E2 82 AC.
    static void AppendUtf8(std::string& text, std::uint32_t point) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    bool Hex4(std::uint32_t& point) {
        point = 0;
        // pos_ never passes the end, so the subtraction cannot wrap. This one test covers the four
        // reads in the loop.
        if (text_.size() - pos_ < 4) {
            return Fail("Short \\u escape");
        }
        for (int digit = 0; digit < 4; ++digit) {
            const char c = text_[pos_++];
            // The first digit is the most significant: 00e9 grows as 0, 0, 0xE, 0xE9.
            point <<= 4;
            if (c >= '0' && c <= '9') {
                point |= static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                point |= static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                point |= static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return Fail("Bad \\u escape");
            }
        }
        return true;
    }

    // Expects pos_ on the backslash and, on success, leaves it just past the whole escape, both
    // halves of a surrogate pair included.
    bool Escape(std::string& text) {
        ++pos_;
        if (AtEnd()) {
            return Fail("Unended escape");
        }
        const char c = text_[pos_++];
        switch (c) {
            case '"':
            case '\\':
            case '/': text += c; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: return Fail("Bad escape");
        }
        std::uint32_t point = 0;
        if (!Hex4(point)) {
            return false;
        }
        if (point >= 0xDC00 && point <= 0xDFFF) {
            return Fail("Lone low surrogate");
        }
        if (point >= 0xD800 && point <= 0xDBFF) {
            std::uint32_t low = 0;
            if (text_.substr(pos_, 2) != "\\u" || (pos_ += 2, !Hex4(low)) || low < 0xDC00 || low > 0xDFFF) {
                return Fail("Lone high surrogate");
            }
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(text, point);
        return true;
    }

    /// One character of two to four bytes, as RFC 3629 allows them: none overlong, no surrogate, none
    /// beyond U+10FFFF.
    bool Multibyte(std::string& text) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text_[at]); };
        const unsigned char lead = byte(pos_);
        std::size_t length = 0;
        // The range allowed for the second byte, narrowed for four leads. After E0 it starts at
        // A0, since E0 80 80 would be overlong; after ED it ends at 9F, since ED A0 80 would be
        // the surrogate U+D800. F0 and F4 are narrowed likewise for overlong forms and the upper
        // limit.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return Fail("Invalid UTF-8");
        }
        // The length is tested first, so neither the second byte nor those in the loop can lie
        // beyond the text.
        if (text_.size() - pos_ < length || byte(pos_ + 1) < low || byte(pos_ + 1) > high) {
            return Fail("Invalid UTF-8");
        }
        for (std::size_t at = pos_ + 2; at < pos_ + length; ++at) {
            if (byte(at) < 0x80 || byte(at) > 0xBF) {
                return Fail("Invalid UTF-8");
            }
        }
        text.append(text_.substr(pos_, length));
        pos_ += length;
        return true;
    }

    // Expects pos_ on the opening quote. Each turn copies a plain run, which may be empty, then
    // deals with the byte that stopped it. It appends to text, so callers hand in an empty string.
    bool String(std::string& text) {
        ++pos_;
        while (true) {
            const std::size_t start = pos_;
            while (!AtEnd() && IsPlain(static_cast<unsigned char>(Peek()))) {
                ++pos_;
            }
            text.append(text_.substr(start, pos_ - start));
            if (AtEnd()) {
                return Fail("Unended string");
            }
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!Escape(text)) {
                    return false;
                }
            } else if (c < 0x20) {
                return Fail("Control character in a string");
            } else if (!Multibyte(text)) {
                return false;
            }
        }
    }

    bool Digits() {
        const std::size_t start = pos_;
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            ++pos_;
        }
        return pos_ > start;
    }

    // Walks the JSON grammar before converting, because from_chars by itself would also accept
    // forms such as inf or 01.
    bool Number(Json& value) {
        const std::size_t start = pos_;
        const bool isNegative = Peek() == '-';
        pos_ += isNegative ? 1 : 0;
        // A leading zero is the entire whole part. In 01 the number ends after the 0, and the 1 is
        // left for the caller to refuse.
        if (!AtEnd() && Peek() == '0') {
            ++pos_;
        } else if (!Digits()) {
            return Fail("Not a value");
        }
        bool isInteger = true;
        if (!AtEnd() && Peek() == '.') {
            ++pos_;
            isInteger = false;
            if (!Digits()) {
                return Fail("No digits after the point");
            }
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++pos_;
            isInteger = false;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) {
                ++pos_;
            }
            if (!Digits()) {
                return Fail("No digits in the exponent");
            }
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        if (isInteger) {
            // Negative whole numbers are stored signed and the others unsigned. One that does not
            // fit in 64 bits falls through to the double below: 18446744073709551615 stays whole,
            // 18446744073709551616 does not.
            if (isNegative) {
                std::int64_t number = 0;
                if (std::from_chars(first, last, number).ec == std::errc{}) {
                    value = number;
                    return true;
                }
            } else {
                std::uint64_t number = 0;
                if (std::from_chars(first, last, number).ec == std::errc{}) {
                    value = number;
                    return true;
                }
            }
        }
        double number = 0;
        const auto [end, failure] = std::from_chars(first, last, number);
        if (failure == std::errc::result_out_of_range) {
            // One too small reads as zero, as the other reader has it.
            if (IsTooLarge(text_.substr(start, pos_ - start))) {
                return Fail("Number out of range");
            }
            // Keeps the sign of a number that vanished: -1e-400 becomes -0.0.
            number = isNegative ? -0.0 : 0.0;
        }
        value = number;
        return true;
    }

    /// Of a number beyond a double, whether it is too large rather than too small.
    static bool IsTooLarge(std::string_view number) {
        const std::size_t exponentAt = number.find_first_of("eE");
        const std::string_view mantissa = number.substr(0, exponentAt);
        long long exponent = 0;
        if (exponentAt != std::string_view::npos) {
            std::string_view digits = number.substr(exponentAt + 1);
            const bool isDown = digits.starts_with('-');
            digits.remove_prefix(digits.starts_with('-') || digits.starts_with('+') ? 1 : 0);
            // Leading zeros go first, so that the cut below keeps digits that count.
            digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
            // Beyond this, the mantissa's length cannot matter.
            digits = digits.substr(0, 12);
            // The cut to 12 digits makes overflow impossible here. If only zeros stood in the
            // exponent, digits is empty, from_chars fails and exponent stays 0.
            std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
            exponent = isDown ? -exponent : exponent;
        }
        const std::size_t firstDigit = mantissa.find_first_of("123456789");
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        long long magnitude = 0;
        // Places the first nonzero digit relative to the point: 123.4 gives 3 and 0.001 gives -2.
        // With the exponent added, 1e400 comes to 401, too large, and 1e-400 to -399, too small.
        if (firstDigit != std::string_view::npos) {
            magnitude = firstDigit < point ? static_cast<long long>(point - firstDigit)
                                           : -static_cast<long long>(firstDigit - point - 1);
        }
        return magnitude + exponent > 0;
    }

    std::string_view text_;
    // Only moves forward and never passes text_.size(); substr and the length checks depend on
    // that.
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
    std::size_t maxValues_;
};

}  // namespace

Json Json::ParseBounded(std::string_view text, std::size_t maxValues, std::string* error) {
    BoundedReader reader(text, maxValues);
    Json root;
    if (reader.Read(root)) {
        return root;
    }
    if (error) {
        *error = std::move(reader.error);
    }
    // The partly built root is dropped. The text "null" gives the same result, so only the error
    // string, left untouched on success, tells the two apart.
    return nullptr;
}

}  // namespace YarroSDK
