#pragma once

#include <optional>

#include "rules/status_codes.h"
#include "server/net/listener.h"
#include "server/net/new_account_rate.h"
#include "server/world/world.h"

namespace Tavro::Server {

class Interference;
class Vault;

/// A request is answered with this code and no result.
struct RequestError : std::exception {
    RequestError(ApiSystemResponceCode code, const char* text) : code(code), text(text) {}
    const char* what() const noexcept override { return text; }

    ApiSystemResponceCode code;
    const char* text;
};

/// Who is at the other end of each link. A session belongs to its link: after a new connection it has to be
/// continued, by signing a check code that is good for one attempt. Failures are RequestErrors.
class Sessions {
public:
    /// `newAccountsPerHour` is how many players one address may make in an hour, and `allNewAccountsPerHour`
    /// how many all of them may.
    Sessions(World& world, const Vault& vault, Interference& interference, int newAccountsPerHour,
             int allNewAccountsPerHour);

    /// `address` is the peer's, which a new player is counted against once `NewSessionStored`.
    Json StartNew(LinkID link, const std::string& address, const Json& params);
    /// The transaction of the last `StartNew` is on the disk, so a player that it made counts.
    void NewSessionStored();
    Json GetCheckCode(LinkID link);
    Json Continue(LinkID link, const Json& params);
    Json BindGameServices(PlayerID player, const Json& params);

    /// Accepts only the link's own player, rightly signed, with a request id that the account has not used
    /// before, in this session or an earlier one, and that does not run far ahead of those it has.
    PlayerID Authenticate(LinkID link, const Json& credentials);
    /// 0 for a link without a session.
    PlayerID PlayerOn(LinkID link) const;
    void Forget(LinkID link);

private:
    struct Session {
        PlayerID player = 0;
        std::string secret;
        std::uint64_t nextRequestID = 0;
    };

    struct CheckCode {
        std::uint64_t code = 0;
        int time = 0;
    };

    Json Open(LinkID link, Player& player);
    Player& CreatePlayer(const std::string& address);
    const Player* BoundTo(const std::string& account) const;

    World& world_;
    const Vault& vault_;
    Interference& interference_;
    NewAccountRate newAccounts_;
    /// Of the player that the last `StartNew` made, if it did.
    std::optional<std::string> newPlayerFrom_;
    std::map<LinkID, Session> sessions_;
    std::map<LinkID, CheckCode> checkCodes_;
};

}  // namespace Tavro::Server
