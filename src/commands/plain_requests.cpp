/*
 * Sends reads straight to the server API and returns a promise for the result. Ask does the shared
 * work, and the public functions supply the method, its one argument and the member of the answer
 * to parse.
 */
#include "commands/plain_requests.h"

#include "framework/application.h"
#include "framework/net/api_responce.h"
#include "framework/net/server_api.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {
namespace {

// Result must be default constructible and have a Parse that takes Json. The resultKey pointer is
// kept until the answer comes, so it must outlive this call, as a string literal does.
template <class Result>
Ref<Promisse<Result>> Ask(const char* name, const char* method, RequestParams parameter,
                          const char* resultKey) {
    Ref<Promisse<Result>> promise = Make<Promisse<Result>>(name);
    // The captured pointer does not keep the promise alive; the promise itself is passed to
    // Execute beside this lambda.
    const auto settle = [waiting = promise.get(), resultKey](const ApiResponce& answer) {
        if (!answer.succeeded()) {
            return waiting->Failed();
        }
        Result result;
        result.Parse(answer.data.GetJSON(resultKey));
        waiting->Success(result);
    };
    if (!ServerAPI::instance()->Execute(method, {std::move(parameter)}, {promise, settle})) {
        // Later, so that the caller has had its turn to chain `Then`.
        Application::ExecuteAfterUpdate({promise, &Promisse<Result>::Failed});
    }
    return promise;
}

}  // namespace

Ref<Promisse<ChampoinshipsPoolsData>> ChampoinshipsAPI::GetActiveList(int poolID) {
    return Ask<ChampoinshipsPoolsData>("GetActiveChampoinships", Protocol::Methods::ChampsGetList,
                                       {Protocol::RequestArguments::kPool, poolID}, "pool");
}

Ref<Promisse<FullPlayerData>> PlayerData::GetPlayerFullData(std::uint64_t uid) {
    return Ask<FullPlayerData>("GetPlayerFullData", Protocol::Methods::PlayerGetFullInfo,
                               {Protocol::RequestArguments::kPlayer, uid}, "userData");
}

}  // namespace Tavro
