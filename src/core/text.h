#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

// Texts are UTF-8. Nothing here reads the locale or fails on a broken sequence, which counts as U+FFFD.
namespace YarroSDK {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);

/// The length in 16-bit units, which is what the limits on names and messages count.
std::size_t Utf16Length(std::string_view text);
/// The longest start of the text that fits in so many 16-bit units. Never cuts a character.
std::string CutToUtf16Length(std::string_view text, std::size_t length);

/// For the Latin and Cyrillic letters of the game's languages.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace YarroSDK
