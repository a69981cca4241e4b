#pragma once

#include <cstddef>
#include <string_view>

#include "rules/status_codes.h"
#include "server/world/player.h"

namespace Tavro::Server {

class World;

/// Where a test can come between the server and its clients; no message reaches any of this. Called on the
/// thread that polls the server. This base lets everything pass.
class Interference {
public:
    virtual ~Interference() = default;

    /// Inside the transaction that creates the player.
    virtual void PlayerCreated(World&, Player&) {}
    /// Any code but `success` is sent instead of running the request.
    virtual ApiSystemResponceCode Admit(std::string_view /*method*/) {
        return ApiSystemResponceCode::success;
    }
    virtual bool RefusesCommand(std::string_view /*name*/) { return false; }
    /// The result of a request or a command, about to be sent.
    virtual void Answering(std::string_view /*name*/, Json& /*result*/) {}
    /// While this is true, answers and events wait, and keep their order.
    virtual bool HoldsMessages() { return false; }
    /// Before each write of so many bytes to the database's files. A false fails it as a full disk would.
    virtual bool DiskHasRoomFor(std::size_t /*bytes*/) { return true; }
    /// Before each sync of the database's files to the disk. A false fails it as a failing disk would.
    virtual bool DiskKeepsWrites() { return true; }
};

}  // namespace Tavro::Server
