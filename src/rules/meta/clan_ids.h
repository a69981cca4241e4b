/*
 * Fixes the numeric codes for clan roles, privacy, save results and chat messages; members without
 * a number continue from the one before, so `hr` is 6.
 */
#pragma once

#include <cstdint>

#include "core/enum_names.h"

namespace Tavro {

/// In the order of their rank.
NAMED_ENUM(ClanRole, int, none = 0, newbie, veteran, recruter = 5, hr, viceHead = 14, head);

enum class ClanPrivacy { open = 1, closed, hidden };

// Codes 10 to 14 concern the name and 20 to 22 the description.
enum class ClanSaveError {
    none = 0,
    noPermission = 1,
    nameIsInvalid = 10,
    nameIsUsed = 11,
    nameIsEmpty = 12,
    nameIsTooLong = 13,
    nameIsTooShort = 14,
    descIsInvalid = 20,
    descIsEmpty = 21,
    descIsTooLong = 22,
    notEnoughSilver = 50,
    unknown = 99,
};

enum class MessageType {
    playerMessage = 1,
    cardRequest = 2,
    particepantJoin = 10,
    particepantLeave = 11,
    particepantInvite = 12,
    particepantKick = 13,
    particepantApprove = 14,
    particepantChangeRole = 15,
    particepantClanHeadTransfer = 16,
};

}  // namespace Tavro
