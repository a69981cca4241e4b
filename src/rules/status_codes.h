#pragma once

#include "core/enum_names.h"

namespace YarroSDK {

inline constexpr int kProtocolVersion = 4;
inline constexpr int kGameServerPort = 5001;

/// The "reqId" of a message that answers no request.
inline constexpr int kPushRequestId = -1;
/// The "id" of a pushed event that is delivered every time it arrives and never acknowledged.
inline constexpr int kUnacknowledgedEventId = -1;

/// The "code" in an answer's "status".
NAMED_ENUM(ApiSystemResponceCode, int, success = 0, session_needUpdate = 20, session_validationFailed = 21,
           session_notExisted = 22, session_tryLater = 23, session_codeExpired = 24,
           session_auth_alreadyBinded = 40, session_auth_otherUserBinded = 41, command_notExists = 101,
           command_notConsistent = 102, error_internal = 401, error_badRequest = 402,
           error_serverStoped = 403, error_unknownMethod = 404, error_serverPrepairing = 405,
           error_permissionDenied = 406, error_diskFull = 407, error_serverFull = 408);

/// The "state" of one command in the answer to a batch.
NAMED_ENUM(CommandExecuteState, int, undefined = -1, success = 0, alreadyExecuted = 1, unknownMethod = 2,
           invalid = 3, failed = 4, expired = 5, fromFurute = 6);

/// The "method" of "system.StartNewSession".
enum class BeginSessionMethod { anonimus = 0, gameServices = 1, otherGameServices = 2 };

}  // namespace YarroSDK
