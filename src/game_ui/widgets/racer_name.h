#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vectors.h"
#include "ui/namespaces.h"

namespace Tavro {
struct ClanTitleInfo;
}

namespace YarroSDK::UI {
class Label;
}

// A racer's name and clan are what a player wrote: they are shown literally, and cut only between
// characters.
namespace Tavro::UI {

/// What ends a name that was cut.
inline constexpr std::string_view kCutMark = "..";

/// Shows the name on a single-line label with a position map, cut before the character before the first
/// one that starts `limit` pixels or more from the label's left edge.
void ShowFittedName(Label& label, std::string_view name, float limit);
/// The literal name as it fits: `unitEnds` is the pen after each 16-bit unit of it, as a label measures.
std::string FitName(std::string_view literalName, const std::vector<Vector2>& unitEnds, float limit);
/// A name longer than `longest` 16-bit units keeps one fewer, then the cut mark.
std::string ShortenName(std::string_view name, std::size_t longest);

/// "[clan]" in magenta, or the no-clan text in grey, each on a dark edge that lets it read on any card.
void ShowClan(Label& label, const std::optional<ClanTitleInfo>& clan);

}  // namespace Tavro::UI
