// Requests to the game server over a real socket. "method\nparams" goes signed, in a session of its own
// player, so that the fuzzer reaches every request's handling; "!name\narguments" goes as one command with
// the next id; an input that starts with '#' goes as raw bytes on a new link. The server may refuse or drop
// the link, never fail.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/json.h"
#include "tests/server/support/test_server.h"
#include "tests/server/support/wire_client.h"

namespace {

using namespace Tavro::Server;
using YarroSDK::Json;

struct Bench {
    YarroSDK::ManualClock clock;
    TestServer server{clock};
    std::unique_ptr<WireClient> signedIn;

    WireClient& Client() {
        if (!signedIn) {
            signedIn = std::make_unique<WireClient>(server);
            signedIn->SignUp();
        }
        return *signedIn;
    }
};

// Made at the first input and never destroyed: at exit the engine's statics would go first.
Bench* bench = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!bench) {
        bench = new Bench;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    try {
        if (input.starts_with('#')) {
            WireClient raw(bench->server);
            raw.SendBytes(input.substr(1));
            for (int poll = 0; poll < 3; ++poll) {
                bench->server.Poll();
            }
            return 0;
        }
        const bool isCommand = input.starts_with('!');
        const std::string_view line = isCommand ? input.substr(1) : input;
        const std::size_t newline = line.find('\n');
        const std::string_view name = line.substr(0, newline);
        Json params =
            newline == std::string_view::npos ? Json(Json::Map{}) : Json::Parse(line.substr(newline + 1));
        if (isCommand) {
            // The client adds the id and the time to the arguments, so they must be a map.
            if (!params.IsMap()) {
                params = Json::Map{};
            }
            bench->Client().Command(name, std::move(params));
        } else {
            bench->Client().Request(name, std::move(params));
        }
    } catch (const std::runtime_error&) {
        // The link was closed or went quiet: the next input signs in again.
        bench->signedIn.reset();
    }
    bench->clock.Advance(0.05);
    return 0;
}
