/*
 * Decides whether a player or a clan may take a name, and whether a clan's description is
 * acceptable. Names are compared by their skeleton and not letter by letter, so one that merely
 * looks like another counts as the same. Both checks report the first problem they find.
 */
#include "server/world/names.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"
#include "rules/meta/player_names.h"
#include "rules/meta/player_text.h"

namespace Tavro::Server {
namespace {

constexpr std::size_t kMinNameLength = 3;
constexpr std::size_t kMaxNameLength = 16;
constexpr std::size_t kMaxInfoLength = 256;

/// Such a name is, or will be, another player's first, or looks like one.
bool IsDefaultName(std::string_view name) {
    const std::string skeleton = NameSkeleton(name);
    // Matches "usr" followed by a number: "usr123" does, "usrabc" does not.
    return skeleton.starts_with("usr") && ParseNumber<std::uint64_t>(std::string_view(skeleton).substr(3));
}

template <class Table>
bool IsNameTaken(const Table& table, std::uint64_t asker, std::string_view name) {
    const std::string skeleton = NameSkeleton(name);
    return std::ranges::any_of(table, [&](const auto& entry) {
        // The asker's own entry is left out, so a clan can be saved with its name unchanged.
        return entry.first != asker && NameSkeleton(entry.second.name) == skeleton;
    });
}

}  // namespace

std::string NameKey(std::string_view name) {
    // Keys for World::IsNamed must be made here, so that both sides compare the same form.
    return NameSkeleton(name);
}

ChangeNameResult CheckPlayerName(const World& world, PlayerID player, std::string_view name) {
    if (const ChangeNameResult form = CheckNameForm(name); form != ChangeNameResult::success) {
        return form;
    }
    const bool isOwn = name == world.players().at(player).name;
    const bool isUsed = IsDefaultName(name) || world.IsNamed(NameKey(name), player);
    // A player may keep the present name exactly as it is, even a default one such as "usr123",
    // which nobody could newly choose.
    return isUsed && !isOwn ? ChangeNameResult::nameUsed : ChangeNameResult::success;
}

ClanSaveError CheckClanTexts(const World& world, ClanID clan, std::string_view name, std::string_view info) {
    if (name.empty()) {
        return ClanSaveError::nameIsEmpty;
    }
    // Lengths are in UTF-16 units, not bytes: six Cyrillic letters count 6 although they take 12
    // bytes in UTF-8, and most emoji count 2.
    if (Utf16Length(name) < kMinNameLength) {
        return ClanSaveError::nameIsTooShort;
    }
    if (Utf16Length(name) > kMaxNameLength) {
        return ClanSaveError::nameIsTooLong;
    }
    if (!IsShowableText(name, false) || !IsClearName(name)) {
        return ClanSaveError::nameIsInvalid;
    }
    if (Utf16Length(info) > kMaxInfoLength) {
        return ClanSaveError::descIsTooLong;
    }
    if (!IsPrintable(info)) {
        return ClanSaveError::descIsInvalid;
    }
    // Comes last, because it walks through the clans and builds a skeleton for the names it
    // compares.
    return IsNameTaken(world.clans(), clan, name) ? ClanSaveError::nameIsUsed : ClanSaveError::none;
}

bool IsPrintable(std::string_view text) {
    return IsShowableText(text, true);
}

}  // namespace Tavro::Server
