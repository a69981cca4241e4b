#pragma once

#include <string>
#include <string_view>

#include "core/json.h"
#include "rules/status_codes.h"

namespace YarroSDK {

/// One message of the game server: the answer to a request, pushed events, or both.
struct ApiResponce {
    /// Negative for a message that answers no request.
    int requestId = 0;
    ApiSystemResponceCode stateCode = ApiSystemResponceCode::success;
    /// The result; a map in every answer.
    Json data;
    Json events;
    std::string error;

    /// Throws std::invalid_argument for anything but a push or an answer with a status.
    static ApiResponce Parce(std::string_view text);

    bool succeeded() const { return stateCode == ApiSystemResponceCode::success; }
};

}  // namespace YarroSDK
