#pragma once

#include <string>
#include <string_view>

#include "core/object.h"
#include "rules/meta/clan_ids.h"
#include "ui/namespaces.h"

namespace YarroSDK::UI {
class Element;
class Label;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

template <class TValue>
class SliderBox;

/// What the clan creation form and the clan settings window share: the rules by which they turn a clan's
/// texts down before the server sees them, and their two pickers. Lengths count UTF-16 units, as the
/// server's limits do; the name is sent as typed, with any blanks round it.
namespace ClanForm {

inline constexpr int kFoundingCost = 1000;
inline constexpr std::size_t kMaxNameLength = 16;
inline constexpr std::size_t kMinNameLength = 3;
inline constexpr std::size_t kMaxInfoLength = 256;
/// The least ratings that a clan may ask for, in the order in which the picker shows them.
inline constexpr int kRatingThresholds[] = {0, 200, 500, 1000, 1500, 2000, 2500, 3000};

/// The creation form's order: a name that is too short after trimming wins over everything, and a
/// description that is too long over an empty or long name. Silver is checked last.
ClanSaveError CheckNewClan(std::string_view name, std::string_view info, int silver);
/// The settings window's order, in which the first failure wins.
ClanSaveError CheckClanEdit(std::string_view name, std::string_view info);

/// Without blanks at either end, including the wide and the non-breaking ones.
std::string_view TrimBlanks(std::string_view text);

/// The listed threshold closest to a clan's, the lower one of two that are equally close.
int NearestRatingThreshold(int threshold);
/// A privacy that the picker offers: a hidden clan is shown as one that takes members by invitation.
ClanPrivacy OfferedPrivacy(ClanPrivacy privacy);

/// Captions and picker entries are transparent until their view appears.
Ref<Label> AddCaption(Element& parent, std::string_view name, std::string_view style, std::string_view key);
void FillPrivacySlider(SliderBox<ClanPrivacy>& slider);
void FillRatingSlider(SliderBox<int>& slider);

/// The key of a refusal's text.
std::string ErrorKey(ClanSaveError error);

}  // namespace ClanForm
}  // namespace Tavro::UI
