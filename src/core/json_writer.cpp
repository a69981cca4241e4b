/*
 * Produces JSON text piece by piece in a string owned by the caller. StringBuilderWriter appends
 * numbers, raw text and escaped strings; JSON_Writer adds the punctuation and checks that calls
 * come in a valid order. Each value passes through Named or Anonymous, which check the innermost
 * scope and write the comma, while Open and Close keep scopeStack_ in step with the brackets.
 * BeginDocument, WriteInt("a", 1), BeginArray("b"), WriteInt(2), EndArray, EndDocument gives
 * {"a":1,"b":[2]}.
 */
#include "core/json_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

namespace YarroSDK {
namespace {

using Scope = SerizlizerScopeType;

std::string_view ScopeName(Scope scope) {
    // Indexed by the enumerator's value, so the names must stay in the order of
    // SerizlizerScopeType.
    constexpr std::array kNames{"none", "document", "documentArray", "array", "map"};
    return kNames.at(static_cast<std::size_t>(scope));
}

template <class Number>
void AppendNumber(std::string& target, Number number) {
    // JSON has no way to write infinity or NaN. Integers always pass this test.
    if (std::isfinite(number)) {
        fmt::format_to(std::back_inserter(target), "{}", number);
    } else {
        target += "null";
    }
}

}  // namespace

StringBuilderWriter& StringBuilderWriter::Clear() {
    target_.clear();
    return *this;
}

StringBuilderWriter& StringBuilderWriter::Write(char symbol) {
    target_ += symbol;
    return *this;
}

StringBuilderWriter& StringBuilderWriter::Write(std::string_view text) {
    target_ += text;
    return *this;
}

StringBuilderWriter& StringBuilderWriter::Write(std::int64_t number) {
    AppendNumber(target_, number);
    return *this;
}

StringBuilderWriter& StringBuilderWriter::Write(std::uint64_t number) {
    AppendNumber(target_, number);
    return *this;
}

StringBuilderWriter& StringBuilderWriter::Write(float number) {
    AppendNumber(target_, number);
    return *this;
}

StringBuilderWriter& StringBuilderWriter::Write(double number) {
    AppendNumber(target_, number);
    return *this;
}

StringBuilderWriter& StringBuilderWriter::WriteEscaped(std::string_view text) {
    // The two strings run in parallel: a newline is at index 1 in the first, and index 1 of the
    // second is the n written after the backslash.
    constexpr std::string_view kEscaped = "\t\n\r\"\\";
    constexpr std::string_view kLetters = "tnr\"\\";
    for (const char symbol : text) {
        const auto code = static_cast<unsigned char>(symbol);
        // The test uses the unsigned code because, where char is signed, bytes of a multibyte
        // character would count as below a space. Here they are copied unchanged.
        if (code >= ' ' && symbol != '"' && symbol != '\\') {
            Write(symbol);
        } else if (const std::size_t index = kEscaped.find(symbol); index != std::string_view::npos) {
            Write('\\').Write(kLetters[index]);
        } else {
            Write(fmt::format("\\u{:04x}", code));
        }
    }
    return *this;
}

StringBuilderWriter& StringBuilderWriter::WriteQuoted(std::string_view text) {
    return Write('"').WriteEscaped(text).Write('"');
}

// Leaves no scope open, so until BeginDocument is called any value or End throws. isScopeBegin_
// needs no reset, since Open sets it.
void JSON_Writer::RestoreState() {
    writer_.Clear();
    scopeStack_.clear();
}

JSON_Writer& JSON_Writer::BeginDocument() {
    RestoreState();
    return Open(Scope::document, '{');
}

JSON_Writer& JSON_Writer::EndDocument() {
    return Close(Scope::document, '}');
}

JSON_Writer& JSON_Writer::BeginMap(std::string_view name) {
    // Must come before Open: it checks the parent scope and writes the comma and the name that
    // precede the bracket.
    Named(name);
    return Open(Scope::map, '{');
}

JSON_Writer& JSON_Writer::BeginMap() {
    Anonymous();
    return Open(Scope::map, '{');
}

JSON_Writer& JSON_Writer::EndMap() {
    return Close(Scope::map, '}');
}

JSON_Writer& JSON_Writer::BeginArray(std::string_view name) {
    Named(name);
    return Open(Scope::array, '[');
}

JSON_Writer& JSON_Writer::BeginArray() {
    Anonymous();
    return Open(Scope::array, '[');
}

JSON_Writer& JSON_Writer::EndArray() {
    return Close(Scope::array, ']');
}

JSON_Writer& JSON_Writer::WriteString(std::string_view name, std::string_view value) {
    Named(name).WriteQuoted(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteString(std::string_view value) {
    Anonymous().WriteQuoted(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteLong(std::string_view name, std::int64_t value) {
    Named(name).Write(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteLong(std::int64_t value) {
    Anonymous().Write(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteULong(std::string_view name, std::uint64_t value) {
    Named(name).Write(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteULong(std::uint64_t value) {
    Anonymous().Write(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteFloat(std::string_view name, float value) {
    Named(name).Write(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteFloat(float value) {
    Anonymous().Write(value);
    return *this;
}

JSON_Writer& JSON_Writer::WriteFormating(int offset) {
    // With two scopes open, an offset of -1 gives one tab and -5 gives none. Without the clamp, a
    // negative count would turn into a huge size.
    const int tabs = std::max(0, offset + static_cast<int>(scopeStack_.size()));
    // Leaves isScopeBegin_ alone, so the comma of a following value lands after this line break.
    writer_.Write('\n').Write(std::string(static_cast<std::size_t>(tabs), '\t'));
    return *this;
}

Scope JSON_Writer::currentScope() const {
    return scopeStack_.empty() ? Scope::none : scopeStack_.back();
}

// Checks the scope before writing, so a refused call leaves the buffer unchanged. The writer it
// returns stands just after the colon, and the caller must write exactly one value.
StringBuilderWriter& JSON_Writer::Named(std::string_view name) {
    if (currentScope() != Scope::document && currentScope() != Scope::map) {
        throw std::logic_error(
            fmt::format("JSON Serialize named value is not allowed in scope {}", ScopeName(currentScope())));
    }
    return Separate().WriteQuoted(name).Write(':');
}

StringBuilderWriter& JSON_Writer::Anonymous() {
    if (currentScope() != Scope::array) {
        throw std::logic_error(fmt::format("JSON Serialize anonimus value is not allowed in scope {}",
                                           ScopeName(currentScope())));
    }
    return Separate();
}

StringBuilderWriter& JSON_Writer::Separate() {
    // Only the first value after an opening bracket goes without a comma; asking clears the flag,
    // so call this once per value.
    return std::exchange(isScopeBegin_, false) ? writer_ : writer_.Write(',');
}

JSON_Writer& JSON_Writer::Open(Scope scope, char bracket) {
    scopeStack_.push_back(scope);
    isScopeBegin_ = true;
    writer_.Write(bracket);
    return *this;
}

JSON_Writer& JSON_Writer::Close(Scope scope, char bracket) {
    if (scopeStack_.empty()) {
        throw std::logic_error("JSON Serialize scope is empty");
    }
    if (scope != currentScope()) {
        // Both checks come before the pop and the write, so a mismatched End changes neither the
        // stack nor the buffer.
        throw std::logic_error(fmt::format("JSON Serialize popscope mistake {} {}", ScopeName(scope),
                                           ScopeName(currentScope())));
    }
    scopeStack_.pop_back();
    // The closed container counts as a value of its parent, so the next one there needs a comma,
    // even if this one was empty.
    isScopeBegin_ = false;
    writer_.Write(bracket);
    return *this;
}

}  // namespace YarroSDK
