#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/namespaces.h"

namespace YarroSDK {

class AnimationCurve;
class Json;

/// A type that fills itself from a JSON map.
template <class T>
concept IJSONReadable = std::default_initializable<T> && requires(T value, const Json& source) {
    value.Parse(source);
};

/// A JSON value: null, a boolean, a number, a text, a list or a map. A plain value that copies deeply.
///
/// Reading is forgiving, so that an answer with missing or oddly typed fields never stops the game: a getter
/// yields its default for a missing key, for null, for a value of another kind, and when this is no map.
///
///     for (const Json& card : answer.GetJSON("player").GetArray("cards")) { Add(card.GetInt("id")); }
///
///     Json answer = Json::Map{{"id", 7}, {"slots", Json::List{1, 2}}};
///     answer["cards"].Append(Json::Map{{"level", 3}});
class Json {
public:
    using List = std::vector<Json>;
    /// References to members stay valid while other members come and go.
    using Map = std::map<std::string, Json, std::less<>>;

    /// Text nested deeper than this is malformed.
    static constexpr std::size_t kMaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(List items);
    Json(Map members);

    template <std::integral T>
    Json(T value) : Json() {
        if constexpr (std::is_same_v<T, bool>) {
            SetBool(value);
        } else if constexpr (std::is_signed_v<T>) {
            SetSigned(value);
        } else {
            SetUnsigned(value);
        }
    }

    /// An enumerator travels as its number.
    template <class E>
    requires std::is_enum_v<E> Json(E value) : Json(static_cast<std::underlying_type_t<E>>(value)) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// A list of every item of a range, or of what `convert` makes of each.
    template <class Items>
    static Json ListOf(const Items& items) {
        return List(items.begin(), items.end());
    }

    template <class Items, class Convert>
    static Json ListOf(const Items& items, Convert convert) {
        List list;
        for (const auto& item : items) {
            list.emplace_back(convert(item));
        }
        return list;
    }

    /// Null for malformed text; `error`, if given, then says what is wrong and where.
    static Json Parse(std::string_view text, std::string* error = nullptr);
    /// The same for text from outside that may be long: it reads plain text in strings about eight times
    /// faster, and fails on text of more than `maxValues` values, so that what it builds stays within the
    /// text's length and that count.
    static Json ParseBounded(std::string_view text, std::size_t maxValues, std::string* error = nullptr);

    /// Members are written in the order of their keys.
    std::string Encode(bool multyline = false) const;
    void Encode(std::string& buffer, bool multyline = false) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsMap() const;

    // This value itself. Integer readers take integers and decimal texts; the narrow ones keep the low bits.
    bool AsBool(bool defValue = false) const;
    int AsInt(int defValue = 0) const;
    std::uint32_t AsUInt(std::uint32_t defValue = 0) const;
    std::int64_t AsInt64(std::int64_t defValue = 0) const;
    std::uint64_t AsUInt64(std::uint64_t defValue = 0) const;
    /// The two floating-point readers throw std::invalid_argument for a text that is not a number.
    float AsFloat(float defValue = 0) const;
    double AsDouble(double defValue = 0) const;
    /// The text form of anything but null.
    std::string AsString(std::string_view defValue = {}) const;

    // The members of a map.
    bool Contains(std::string_view name) const;
    bool GetBool(std::string_view name, bool defValue = false) const;
    int GetInt(std::string_view name, int defValue = 0) const;
    std::uint32_t GetUInt(std::string_view name, std::uint32_t defValue = 0) const;
    std::int64_t GetInt64(std::string_view name, std::int64_t defValue = 0) const;
    std::uint64_t GetUInt64(std::string_view name, std::uint64_t defValue = 0) const;
    float GetFloat(std::string_view name, float defValue = 0) const;
    double GetDouble(std::string_view name, double defValue = 0) const;
    std::string GetString(std::string_view name, std::string_view defValue = {}) const;
    std::optional<std::string> TryGetString(std::string_view name) const;

    /// The number under `name` as an enumerator. It is not checked to be one that E declares.
    template <class E>
    E GetEnum(std::string_view name, E defValue = {}) const {
        return static_cast<E>(GetInt64(name, static_cast<std::int64_t>(defValue)));
    }

    /// The member whatever its kind; null when there is none.
    const Json& GetObject(std::string_view name) const;
    /// The map or list under `name`; an empty one when there is none.
    const Json& GetJSON(std::string_view name) const;
    const Json& GetArray(std::string_view name) const;
    /// The map under `name`; else `defaultValue` parsed, which is stored under `name` if it is a map and as
    /// null otherwise.
    Json& GetJSON(std::string_view name, std::optional<std::string_view> defaultValue);
    const Json* TryGetJSON(std::string_view name) const;
    const Json* TryGetArray(std::string_view name) const;
    /// Empty unless this is a map.
    const Map& members() const;

    // The elements of a list. An index outside it yields the default.
    /// 0, and not the default, for an element of another kind. Throws for a text that is no integer.
    int GetInt(int index, int defValue = 0) const;
    /// Throws for an element that is neither null nor an integer nor the text of one.
    std::uint64_t GetUlong(int index, std::uint64_t defValue = 0) const;
    float GetFloat(int index, float defValue = 0) const;
    const Json& GetObject(int index) const;
    const Json& GetJSON(int index) const;
    /// The map at `index`; else `defaultValue` parsed if it is a map, and null otherwise. The map is stored
    /// at `index` when the list reaches that far.
    Json GetJSON(int index, std::optional<std::string_view> defaultValue);
    const Json& GetArray(int index) const;
    /// The elements that are maps.
    std::vector<const Json*> IterateJSON() const;
    /// Empty unless this is a list.
    const List& items() const;
    List::const_iterator begin() const { return items().begin(); }
    List::const_iterator end() const { return items().end(); }

    /// One default-made T for each element, filled by its `Parse(const Json&)`.
    template <IJSONReadable T>
    std::vector<T> ParseToArray() const {
        std::vector<T> parsed(items().size());
        for (std::size_t i = 0; i < parsed.size(); ++i) {
            parsed[i].Parse(GetJSON(static_cast<int>(i)));
        }
        return parsed;
    }

    /// The number of elements or members; 0 for any other kind.
    int size() const;
    bool empty() const { return size() == 0; }

    // Changing. Whatever is not yet the map or list that the operation needs is replaced by an empty one.
    /// The member, added as null when missing.
    Json& operator[](std::string_view name);
    const Json& operator[](std::string_view name) const { return GetObject(name); }
    Json& EnsureJSON(std::string_view name);
    Json& EnsureArray(std::string_view name);
    /// Returns the new element.
    Json& Append(Json item);
    void Erase(std::string_view name);
    Map& EditMembers();
    List& EditItems();

    /// The curve whose text is under `name`, parsed once and kept under "@name", which Encode leaves out.
    std::shared_ptr<const AnimationCurve> GetCurve(std::string_view name,
                                                   std::optional<std::string_view> defaultCurve = {},
                                                   bool saveDefault = false);
    void SetCurve(std::string_view name, std::shared_ptr<const AnimationCurve> curve);

    bool operator==(const Json& other) const;

private:
    using Curve = std::shared_ptr<const AnimationCurve>;
    class Encoder;

    void SetBool(bool value);
    void SetSigned(std::int64_t value);
    void SetUnsigned(std::uint64_t value);

    // An unsigned integer is kept only where a signed one cannot hold it.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, List, Map,
                 Curve>
        value_;
};

}  // namespace YarroSDK
