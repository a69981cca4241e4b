/*
 * Splits one server message into request id, events and, for an answer, status and result, moving
 * the JSON parts out of the parsed message.
 */
#include "framework/net/api_responce.h"

#include <stdexcept>

namespace YarroSDK {

ApiResponce ApiResponce::Parce(std::string_view text) {
    Json message = Json::Parse(text);
    if (!message.IsMap()) {
        throw std::invalid_argument("Responce parce error ");
    }
    ApiResponce answer{.requestId = message.GetInt("reqId"), .events = std::move(message["events"])};
    // A push ends here: no status is demanded, `stateCode` keeps its default of success, and
    // `data` stays untouched.
    if (answer.requestId < 0) {
        return answer;
    }
    const Json* status = message.TryGetJSON("status");
    if (!status) {
        throw std::invalid_argument("An answer has no status");
    }
    answer.stateCode = static_cast<ApiSystemResponceCode>(status->GetInt("code"));
    answer.error = answer.succeeded() ? "" : status->GetString("error");
    answer.data = std::move(message.EnsureJSON("responce"));
    return answer;
}

}  // namespace YarroSDK
