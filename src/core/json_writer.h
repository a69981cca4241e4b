#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace YarroSDK {

/// Appends the pieces of JSON text to a buffer that outlives it.
class StringBuilderWriter {
public:
    explicit StringBuilderWriter(std::string& target) : target_(target) {}

    StringBuilderWriter& Clear();
    StringBuilderWriter& Write(char symbol);
    StringBuilderWriter& Write(std::string_view text);
    StringBuilderWriter& Write(std::int64_t number);
    StringBuilderWriter& Write(std::uint64_t number);
    /// The shortest text that reads back as the same number; null for one that is not finite.
    StringBuilderWriter& Write(float number);
    StringBuilderWriter& Write(double number);
    StringBuilderWriter& WriteEscaped(std::string_view text);
    StringBuilderWriter& WriteQuoted(std::string_view text);

private:
    std::string& target_;
};

enum class SerizlizerScopeType { none, document, documentArray, array, map };

/// Streams compact JSON into a reusable buffer. A value with a name belongs in a map or the document, one
/// without in an array; anything else, and any unbalanced End, throws std::logic_error.
class JSON_Writer {
public:
    explicit JSON_Writer(std::string& buffer) : writer_(buffer) {}

    /// Empties the buffer and forgets the open scopes.
    void RestoreState();

    /// Starts over with an empty buffer.
    JSON_Writer& BeginDocument();
    JSON_Writer& EndDocument();
    JSON_Writer& BeginMap(std::string_view name);
    JSON_Writer& BeginMap();
    JSON_Writer& EndMap();
    JSON_Writer& BeginArray(std::string_view name);
    JSON_Writer& BeginArray();
    JSON_Writer& EndArray();

    JSON_Writer& WriteString(std::string_view name, std::string_view value);
    JSON_Writer& WriteString(std::string_view value);
    JSON_Writer& WriteShort(std::string_view name, std::int16_t value) { return WriteLong(name, value); }
    JSON_Writer& WriteShort(std::int16_t value) { return WriteLong(value); }
    JSON_Writer& WriteInt(std::string_view name, int value) { return WriteLong(name, value); }
    JSON_Writer& WriteInt(int value) { return WriteLong(value); }
    JSON_Writer& WriteLong(std::string_view name, std::int64_t value);
    JSON_Writer& WriteLong(std::int64_t value);
    JSON_Writer& WriteULong(std::string_view name, std::uint64_t value);
    JSON_Writer& WriteULong(std::uint64_t value);
    JSON_Writer& WriteFloat(std::string_view name, float value);
    JSON_Writer& WriteFloat(float value);

    /// An enumerator travels as its number.
    template <class E>
    JSON_Writer& WriteEnum(std::string_view name, E value) {
        return WriteLong(name, static_cast<std::int64_t>(value));
    }

    /// A line break, then a tab for each open scope and `offset` more.
    JSON_Writer& WriteFormating(int offset);

private:
    SerizlizerScopeType currentScope() const;
    StringBuilderWriter& Named(std::string_view name);
    StringBuilderWriter& Anonymous();
    StringBuilderWriter& Separate();
    JSON_Writer& Open(SerizlizerScopeType scope, char bracket);
    JSON_Writer& Close(SerizlizerScopeType scope, char bracket);

    StringBuilderWriter writer_;
    std::vector<SerizlizerScopeType> scopeStack_;
    bool isScopeBegin_ = false;
};

}  // namespace YarroSDK
