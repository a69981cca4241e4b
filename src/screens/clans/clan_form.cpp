/*
 * Checks a clan's name and description before they are sent, and fills the pickers of both clan
 * forms. Each check yields a single refusal, whose number also forms the key of its text. The
 * upper limits apply to the text as typed, while the lower limit of the name applies after
 * trimming.
 */
#include "screens/clans/clan_form.h"

#include <cstdlib>

#include <utf8cpp/utf8.h>

#include "core/text.h"
#include "framework/localization.h"
#include "game_ui/widgets/iconed_label.h"
#include "game_ui/widgets/slider_box.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::ClanForm {
namespace {

constexpr float kCaptionSize = 0.031f;
constexpr std::string_view kEntryStyle = "top:0.008sh;width:0.4sh;color:#fff0;";

// Takes a whole code point, not a byte, since most of these blanks span several bytes in UTF-8.
bool IsBlank(char32_t character) {
    switch (character) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000: return true;
        default: return character >= 0x2000 && character <= 0x200A;
    }
}

Ref<Label> MakeEntry(std::string_view text) {
    Ref<Label> label = Make<Label>(ScreenHeight(kCaptionSize), TextAlign::center, TextVAlign::top);
    label->Style(kEntryStyle);
    label->SetText(text);
    return label;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    // The checked `utf8` functions below throw on malformed input, so such text goes to the plain
    // `Trim`.
    if (!utf8::is_valid(text.begin(), text.end())) {
        return Trim(text);
    }
    auto begin = text.begin();
    // `next` steps over a character before it is tested, and `begin` follows only if it was blank,
    // so it stops at the first one that is not. In a text of blanks alone it reaches the end and
    // the result is empty.
    for (auto next = begin; next != text.end() && IsBlank(utf8::next(next, text.end())); begin = next) {
    }
    auto end = text.end();
    for (auto previous = end; previous != begin && IsBlank(utf8::prior(previous, begin)); end = previous) {
    }
    // The result points into the caller's text and must not outlive it.
    return {begin, end};
}

ClanSaveError CheckNewClan(std::string_view name, std::string_view info, int silver) {
    using enum ClanSaveError;
    // Holds a name failure that ranks below a description that is too long. An empty name with a
    // description of 300 units returns `descIsTooLong`, while the name "ab" returns
    // `nameIsTooShort` whatever the description.
    ClanSaveError pending = none;
    if (name.empty()) {
        pending = nameIsEmpty;
    } else if (Utf16Length(name) > kMaxNameLength) {
        pending = nameIsTooLong;
    } else if (Utf16Length(TrimBlanks(name)) < kMinNameLength) {
        return nameIsTooShort;
    }
    if (Utf16Length(info) > kMaxInfoLength) {
        return descIsTooLong;
    }
    if (pending != none) {
        return pending;
    }
    // Exactly 1000 silver is enough, 999 is not.
    return silver < kFoundingCost ? notEnoughSilver : none;
}

ClanSaveError CheckClanEdit(std::string_view name, std::string_view info) {
    using enum ClanSaveError;
    if (name.empty()) {
        return nameIsEmpty;
    }
    // Comes before the upper limit, so a name of 20 blanks is refused as too short, not as too
    // long.
    if (Utf16Length(TrimBlanks(name)) < kMinNameLength) {
        return nameIsTooShort;
    }
    if (Utf16Length(name) > kMaxNameLength) {
        return nameIsTooLong;
    }
    return Utf16Length(info) > kMaxInfoLength ? descIsTooLong : none;
}

int NearestRatingThreshold(int threshold) {
    int nearest = kRatingThresholds[0];
    for (const int listed : kRatingThresholds) {
        // The strict comparison keeps the earlier, lower entry on a tie: 350 is 150 away from both
        // 200 and 500 and gives 200. Values beyond the list end at 0 or 3000.
        if (std::abs(listed - threshold) < std::abs(nearest - threshold)) {
            nearest = listed;
        }
    }
    return nearest;
}

ClanPrivacy OfferedPrivacy(ClanPrivacy privacy) {
    // Rests on the order of the enum's values: whatever is numbered above `open` is shown as
    // `closed`.
    return privacy <= ClanPrivacy::open ? ClanPrivacy::open : ClanPrivacy::closed;
}

Ref<Label> AddCaption(Element& parent, std::string_view name, std::string_view style, std::string_view key) {
    Ref<Label> caption =
        parent.Add<Label>({name, style}, ScreenHeight(kCaptionSize), TextAlign::center, TextVAlign::top);
    caption->SetTextByID(key);
    return caption;
}

// The entries are exactly the two values that `OfferedPrivacy` can return.
void FillPrivacySlider(SliderBox<ClanPrivacy>& slider) {
    slider.AddLabel(ClanPrivacy::open, MakeEntry(Localization::GetString("clan.create.label.type.open")));
    slider.AddLabel(ClanPrivacy::closed,
                    MakeEntry(Localization::GetString("clan.create.label.type.byinvite")));
}

void FillRatingSlider(SliderBox<int>& slider) {
    const AtlasSprite& icon = Atlas::Get("main")["rating.icon"];
    for (const int threshold : kRatingThresholds) {
        const Ref<IconedLabel> label =
            Make<IconedLabel>(icon, ScreenHeight(kCaptionSize), TextAlign::center, TextVAlign::top);
        label->Style(kEntryStyle);
        label->SetIconedText("<icon> " + std::to_string(threshold) + "+");
        // Keyed by the threshold itself, so a result of `NearestRatingThreshold` always has an
        // entry here.
        slider.AddLabel(threshold, label);
    }
}

std::string ErrorKey(ClanSaveError error) {
    // The number is part of the key, so renumbering the enum would pair refusals with the wrong
    // texts.
    return "clan.error." + std::to_string(static_cast<int>(error));
}

}  // namespace Tavro::UI::ClanForm
