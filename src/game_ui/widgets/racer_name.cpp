#include "game_ui/widgets/racer_name.h"

#include "core/text.h"
#include "game/clans/clan_data.h"
#include "game_ui/widgets/label_edge.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI {
namespace {

constexpr Rgba kClanColor(1, 0, 1, 1);
constexpr Rgba kNoClanColor(0.7333f, 0.7333f, 0.7333f, 1);

}  // namespace

void ShowFittedName(Label& label, std::string_view name, float limit) {
    const std::string literal = LiteralText(name);
    label.SetText(literal, true);
    const std::string fitting = FitName(literal, label.fontParams().charPosition, limit);
    if (fitting != literal) {
        label.SetText(fitting, true);
    }
}

std::string FitName(std::string_view literalName, const std::vector<Vector2>& unitEnds, float limit) {
    const std::u32string characters = DecodeUtf8(literalName);
    std::size_t unit = 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        // Character k starts where the pen stood after the one before it. The first always fits.
        if (k > 0) {
            // A measure that ends early keeps the characters it covers.
            if (unit - 1 >= unitEnds.size()) {
                return EncodeUtf8(std::u32string_view(characters).substr(0, k)) + std::string(kCutMark);
            }
            if (unitEnds[unit - 1].x >= limit) {
                return EncodeUtf8(std::u32string_view(characters).substr(0, k - 1)) + std::string(kCutMark);
            }
        }
        unit += characters[k] > 0xFFFF ? 2 : 1;
    }
    return std::string(literalName);
}

std::string ShortenName(std::string_view name, std::size_t longest) {
    if (Utf16Length(name) <= longest) {
        return std::string(name);
    }
    return CutToUtf16Length(name, longest - 1) + std::string(kCutMark);
}

void ShowClan(Label& label, const std::optional<ClanTitleInfo>& clan) {
    // The cards that show a clan are glass over the scene, and neither the clan's magenta nor the grey reads
    // on what shows through; the edge is the ground they read on. The label's own tint would darken the fill
    // further, so it is white: the text shows in the fill's colour, at the label's opacity.
    EdgeOnArt(label);
    label.SetColor(WithAlpha(kWhite, label.color().a));
    if (clan && !clan->isEmpty()) {
        label.SetText("[" + LiteralText(clan->name) + "]");
        label.SetColorFilling(kClanColor);
    } else {
        label.SetTextByID("clan.noClan");
        label.SetColorFilling(kNoClanColor);
    }
}

}  // namespace Tavro::UI
