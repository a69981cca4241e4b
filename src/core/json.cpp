/*
 * Implements the JSON value as one variant, whose active alternative is the value's kind. Getters
 * by name find their member through GetObject, which yields a shared null for a missing one, and
 * the As readers then turn that null into the caller's default. Changes go through EditMembers and
 * EditItems, which first make the value a map or a list. GetCurve keeps parsed curves as extra
 * members beside their text, so it can change the map it reads from.
 */
#include "core/json.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "core/animation_curve.h"
#include "core/numbers.h"

namespace YarroSDK {
namespace {

// This and the two empty containers below are static so that getters can return references to them
// when there is nothing to refer to.
const Json& Null() {
    static const Json null;
    return null;
}

const Json& EmptyMap() {
    static const Json map = Json::Map{};
    return map;
}

const Json& EmptyList() {
    static const Json list = Json::List{};
    return list;
}

// The strict counterpart of ParseNumber with value_or: a text that does not parse throws instead
// of giving the default.
template <class Number>
Number RequireNumber(std::string_view text) {
    if (const auto number = ParseNumber<Number>(text)) {
        return *number;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a number of the expected form", text));
}

std::string CurveKey(std::string_view name) {
    return fmt::format("@{}", name);
}

}  // namespace

// std::monostate is the variant's first alternative, so a default-made value is null.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(float value) : value_(value) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(List items) : value_(std::move(items)) {}
Json::Json(Map members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking a copy first lets a value be assigned one of its own members.
Json& Json::operator=(Json other) noexcept {
    value_ = std::move(other.value_);
    return *this;
}

// The kinds must match as well: the integer 1 and the double 1.0 are unequal. Cached curves take
// part as members and compare by pointer.
bool Json::operator==(const Json& other) const {
    return value_ == other.value_;
}

void Json::SetBool(bool value) {
    value_ = value;
}

void Json::SetSigned(std::int64_t value) {
    value_ = value;
}

void Json::SetUnsigned(std::uint64_t value) {
    // Keeping one form for what fits makes 7 and 7u compare equal and lets readers try the signed
    // alternative first. Only values from 2^63 up stay unsigned.
    if (std::in_range<std::int64_t>(value)) {
        value_ = static_cast<std::int64_t>(value);
    } else {
        value_ = value;
    }
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_) || std::holds_alternative<std::uint64_t>(value_);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<float>(value_) || std::holds_alternative<double>(value_);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::IsList() const {
    return std::holds_alternative<List>(value_);
}

bool Json::IsMap() const {
    return std::holds_alternative<Map>(value_);
}

bool Json::AsBool(bool defValue) const {
    return IsBool() ? std::get<bool>(value_) : defValue;
}

int Json::AsInt(int defValue) const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        // Keeps the low 32 bits, so 4294967297 reads as 1.
        return static_cast<int>(*integer);
    }
    return IsString() ? ParseNumber<int>(std::get<std::string>(value_)).value_or(defValue) : defValue;
}

std::uint32_t Json::AsUInt(std::uint32_t defValue) const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        return static_cast<std::uint32_t>(*integer);
    }
    // Every other kind is tried through its text form, whereas AsInt does so for strings alone.
    return ParseNumber<std::uint32_t>(AsString()).value_or(defValue);
}

std::int64_t Json::AsInt64(std::int64_t defValue) const {
    if (IsString()) {
        return ParseNumber<std::int64_t>(std::get<std::string>(value_)).value_or(defValue);
    }
    // AsUInt64 serves both integer alternatives, and the casts wrap modulo 2^64, so a stored -1
    // goes through 2^64 - 1 and comes back as -1.
    return IsInteger() ? static_cast<std::int64_t>(AsUInt64()) : defValue;
}

std::uint64_t Json::AsUInt64(std::uint64_t defValue) const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        return static_cast<std::uint64_t>(*integer);
    }
    if (const auto* integer = std::get_if<std::uint64_t>(&value_)) {
        return *integer;
    }
    return IsString() ? ParseNumber<std::uint64_t>(std::get<std::string>(value_)).value_or(defValue)
                      : defValue;
}

float Json::AsFloat(float defValue) const {
    return static_cast<float>(AsDouble(defValue));
}

double Json::AsDouble(double defValue) const {
    if (const auto* number = std::get_if<double>(&value_)) {
        return *number;
    }
    if (const auto* number = std::get_if<float>(&value_)) {
        return *number;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
        return static_cast<double>(*integer);
    }
    return IsString() ? RequireNumber<double>(std::get<std::string>(value_)) : defValue;
}

std::string Json::AsString(std::string_view defValue) const {
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return *text;
    }
    if (const auto* number = std::get_if<double>(&value_)) {
        return NumberText(*number);
    }
    if (const auto* number = std::get_if<float>(&value_)) {
        return NumberText(*number);
    }
    // What is left takes its JSON text, so true reads as "true". Strings were returned above
    // because Encode would put them in quotes.
    return IsNull() ? std::string(defValue) : Encode();
}

bool Json::Contains(std::string_view name) const {
    // A member that holds null counts as present, which GetObject alone cannot tell from a missing
    // one.
    return members().contains(name);
}

bool Json::GetBool(std::string_view name, bool defValue) const {
    return GetObject(name).AsBool(defValue);
}

int Json::GetInt(std::string_view name, int defValue) const {
    return GetObject(name).AsInt(defValue);
}

std::uint32_t Json::GetUInt(std::string_view name, std::uint32_t defValue) const {
    return GetObject(name).AsUInt(defValue);
}

std::int64_t Json::GetInt64(std::string_view name, std::int64_t defValue) const {
    return GetObject(name).AsInt64(defValue);
}

std::uint64_t Json::GetUInt64(std::string_view name, std::uint64_t defValue) const {
    return GetObject(name).AsUInt64(defValue);
}

float Json::GetFloat(std::string_view name, float defValue) const {
    return GetObject(name).AsFloat(defValue);
}

double Json::GetDouble(std::string_view name, double defValue) const {
    return GetObject(name).AsDouble(defValue);
}

std::string Json::GetString(std::string_view name, std::string_view defValue) const {
    return GetObject(name).AsString(defValue);
}

std::optional<std::string> Json::TryGetString(std::string_view name) const {
    const Json& member = GetObject(name);
    // An explicit null counts as missing here, while a number or a boolean is given as text.
    return member.IsNull() ? std::nullopt : std::optional(member.AsString());
}

const Json& Json::GetObject(std::string_view name) const {
    const Map& map = members();
    const auto found = map.find(name);
    return found == map.end() ? Null() : found->second;
}

const Json& Json::GetJSON(std::string_view name) const {
    const Json* map = TryGetJSON(name);
    return map ? *map : EmptyMap();
}

const Json& Json::GetArray(std::string_view name) const {
    const Json* list = TryGetArray(name);
    return list ? *list : EmptyList();
}

// The member is created before its kind is checked, so a missing name is added in any case, and a
// value of another kind is overwritten. The result may be null, unlike that of the form without a
// default, which falls back to an empty map.
Json& Json::GetJSON(std::string_view name, std::optional<std::string_view> defaultValue) {
    Json& member = (*this)[name];
    if (!member.IsMap()) {
        const Json parsed = defaultValue ? Parse(*defaultValue) : nullptr;
        member = parsed.IsMap() ? parsed : nullptr;
    }
    return member;
}

const Json* Json::TryGetJSON(std::string_view name) const {
    const Json& member = GetObject(name);
    return member.IsMap() ? &member : nullptr;
}

const Json* Json::TryGetArray(std::string_view name) const {
    const Json& member = GetObject(name);
    return member.IsList() ? &member : nullptr;
}

const Json::Map& Json::members() const {
    // Both branches are const lvalues of the same type, so the conditional yields a reference and
    // no map is copied.
    return std::get<Map>(IsMap() ? value_ : EmptyMap().value_);
}

int Json::GetInt(int index, int defValue) const {
    if (index < 0 || index >= std::ssize(items())) {
        return defValue;
    }
    const Json& item = GetObject(index);
    // AsInt gets no default on purpose of the contract: in [null, "x"], index 0 gives 0, index 1
    // throws, and index 2 has already returned `defValue`.
    return item.IsString() ? RequireNumber<int>(item.AsString()) : item.AsInt();
}

std::uint64_t Json::GetUlong(int index, std::uint64_t defValue) const {
    const Json& item = GetObject(index);
    // An index outside the list arrives here as null too, so both give the default. Other kinds go
    // through their text, which makes a boolean throw.
    if (item.IsNull() || item.IsInteger()) {
        return item.AsUInt64(defValue);
    }
    return RequireNumber<std::uint64_t>(item.AsString());
}

float Json::GetFloat(int index, float defValue) const {
    return GetObject(index).AsFloat(defValue);
}

const Json& Json::GetObject(int index) const {
    const List& list = items();
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : Null();
}

const Json& Json::GetJSON(int index) const {
    const Json& item = GetObject(index);
    return item.IsMap() ? item : EmptyMap();
}

const Json& Json::GetArray(int index) const {
    const Json& item = GetObject(index);
    return item.IsList() ? item : EmptyList();
}

// Returns a copy, whereas the form by name returns a reference: later changes to the result do not
// reach the list.
Json Json::GetJSON(int index, std::optional<std::string_view> defaultValue) {
    if (const Json& item = GetObject(index); item.IsMap() || !defaultValue) {
        return item.IsMap() ? item : nullptr;
    }
    const Json parsed = Parse(*defaultValue);
    if (!parsed.IsMap()) {
        return nullptr;
    }
    if (index >= 0 && index < size()) {
        EditItems()[static_cast<std::size_t>(index)] = parsed;
    }
    return parsed;
}

// The pointers aim at the list's own elements, so they hold only until the list is resized or
// replaced.
std::vector<const Json*> Json::IterateJSON() const {
    std::vector<const Json*> maps;
    for (const Json& item : items()) {
        if (item.IsMap()) {
            maps.push_back(&item);
        }
    }
    return maps;
}

const Json::List& Json::items() const {
    return std::get<List>(IsList() ? value_ : EmptyList().value_);
}

int Json::size() const {
    // Curves cached under "@name" are members like the others and are counted.
    return static_cast<int>(IsMap() ? members().size() : items().size());
}

Json& Json::operator[](std::string_view name) {
    return EditMembers()[std::string(name)];
}

Json& Json::EnsureJSON(std::string_view name) {
    Json& member = (*this)[name];
    // Called for its effect: a member of another kind becomes an empty map, and an existing map
    // keeps its members.
    member.EditMembers();
    return member;
}

Json& Json::EnsureArray(std::string_view name) {
    Json& member = (*this)[name];
    member.EditItems();
    return member;
}

// The item is taken by value, so appending one of the list's own elements copies it before the
// vector can reallocate. The returned reference holds until the next reallocation.
Json& Json::Append(Json item) {
    return EditItems().emplace_back(std::move(item));
}

void Json::Erase(std::string_view name) {
    EditMembers().erase(std::string(name));
}

// An existing map is returned untouched. Otherwise emplace destroys the old value with all it
// holds, and references into it end there. EditItems does the same for lists.
Json::Map& Json::EditMembers() {
    return IsMap() ? std::get<Map>(value_) : value_.emplace<Map>();
}

Json::List& Json::EditItems() {
    return IsList() ? std::get<List>(value_) : value_.emplace<List>();
}

std::shared_ptr<const AnimationCurve> Json::GetCurve(std::string_view name,
                                                     std::optional<std::string_view> defaultCurve,
                                                     bool saveDefault) {
    // The cache is asked before the text, so a curve that was already read is replaced through
    // SetCurve, which writes both members.
    if (const auto* cached = std::get_if<Curve>(&GetObject(CurveKey(name)).value_)) {
        return *cached;
    }
    if (const auto text = TryGetString(name)) {
        // The result is stored through `value_` because no constructor of Json takes a curve.
        Curve curve = std::make_shared<AnimationCurve>(Common::CurveDeserealize(*text));
        (*this)[CurveKey(name)].value_ = curve;
        return curve;
    }
    Curve curve = std::make_shared<AnimationCurve>(Common::CurveDeserealize(defaultCurve));
    // Without `saveDefault` nothing is stored, and the next call parses the default again. With
    // it, SetCurve fills the cache and that call returns the same curve.
    if (saveDefault) {
        SetCurve(name, curve);
    }
    return curve;
}

// The curve must not be null, and it is serialized before it is moved from. Both members are
// written because Encode leaves out the cached one, so the text is what carries the curve into a
// saved or sent value.
void Json::SetCurve(std::string_view name, std::shared_ptr<const AnimationCurve> curve) {
    (*this)[name] = Common::CurveSerilize(*curve);
    (*this)[CurveKey(name)].value_ = std::move(curve);
}

}  // namespace YarroSDK
