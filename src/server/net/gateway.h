#pragma once

#include "server/net/event_log.h"
#include "server/net/sessions.h"

namespace Tavro::Server {

class Matchmaker;
class Store;

/// Speaks the game protocol: reads requests, has them done, and sends answers and pushed events. Events
/// always follow the answer of the request that caused them, in a message of their own.
class Gateway final : private Listener::Handler {
public:
    /// The clock times the links' limits. `newAccountsPerHour` is how many players one address may make in an
    /// hour, and `allNewAccountsPerHour` how many all of them may. The store is the world's, and lends its
    /// vault to the sessions.
    Gateway(const std::string& address, int port, const LinkLimits& limits, const Clock& clock, World& world,
            Matchmaker& matchmaker, const Store& store, Interference& interference, int newAccountsPerHour,
            int allNewAccountsPerHour);

    int port() const { return listener_.port(); }
    int capacity() const { return listener_.capacity(); }

    /// As `Listener::Poll`.
    void Poll(double wait, double budget);
    /// Sends what has been pushed since the last request. What is sent while the store has changes that are
    /// not on the disk yet leaves only at `Release`.
    void Flush();
    /// Lets out all that has been sent: only once the changes that it tells of are stored.
    void Release() { listener_.Release(); }
    void DropAllLinks();
    std::optional<Listener::Traffic> newestLinkTraffic() const { return listener_.newestLinkTraffic(); }

private:
    void Received(LinkID link, std::string_view message) override;
    void Lost(LinkID link) override;

    Json Answer(LinkID link, const Json& request, const Json& credentials);
    Json Run(LinkID link, std::string_view method, const Json& params, const Json& credentials);
    Json RunForPlayer(PlayerID player, std::string_view method, const Json& params);
    void Welcome(LinkID link);
    void SignOut(LinkID link);
    void Drop(LinkID link);
    void QueueEvents(LinkID link, Json events);

    std::size_t requestValues_;
    World& world_;
    const Store& store_;
    Matchmaker& matchmaker_;
    Interference& interference_;
    Sessions sessions_;
    std::map<PlayerID, LinkID> links_;
    std::map<PlayerID, EventLog> eventLogs_;
    std::vector<std::pair<LinkID, std::string>> unsent_;
    Listener listener_;
};

}  // namespace Tavro::Server
