#include "server/local_server.h"

#include "core/files.h"
#include "server/catalogue/catalogue.h"
#include "server/interference.h"
#include "server/matches/matchmaker.h"
#include "server/net/gateway.h"
#include "server/report.h"
#include "server/store/store.h"
#include "server/world/championships.h"
#include "server/world/clan_life.h"
#include "server/world/drivers.h"

namespace Tavro::Server {
namespace {

// In seconds.
constexpr double kWaitWhileRacing = 0.004;
constexpr double kWaitWhileIdle = 0.05;
constexpr double kSettlingInterval = 1;
constexpr double kClanTurnInterval = 15;

/// Is due once in each interval. Time that is jumped over counts as one.
class Metronome {
public:
    explicit Metronome(double interval) : interval_(interval), next_(interval) {}

    bool IsDue(double now) {
        if (now < next_) {
            return false;
        }
        next_ = now + interval_;
        return true;
    }

private:
    double interval_;
    double next_;
};

/// A fault in one piece of the server's own work must not stop the others. A full disk has been reported by
/// the store, and the work is tried again at its next turn.
void Survive(const std::function<void()>& work) {
    try {
        work();
    } catch (const DiskFull&) {
        // Said once already.
    } catch (const std::exception& fault) {
        ReportFault(fault);
    }
}

void ForEachOnline(World& world, void (*work)(World&, PlayerID)) {
    for (const PlayerID player : world.online()) {
        Survive([&] { world.Transaction([&] { work(world, player); }); });
    }
}

/// Every clan's computer drivers, while someone is there to see them.
void LiveClans(World& world) {
    if (world.online().empty()) {
        return;
    }
    for (const auto& entry : world.clans()) {
        const Clan& clan = entry.second;
        Survive([&] { world.Transaction([&] { LiveAmongThemselves(world, clan); }); });
    }
}

}  // namespace

struct LocalServer::Parts {
    Parts(const ServerOptions& options, const Clock& clock, Interference* interference)
        : clock(clock),
          pollTime(options.pollTime),
          catalogue(options.catalogueFolder.empty() ? AssetsFolder() + "/catalogue"
                                                    : options.catalogueFolder),
          diskGate{.write = [interference](std::size_t bytes) { return interference->DiskHasRoomFor(bytes); },
                   .sync = [interference] { return interference->DiskKeepsWrites(); }},
          store(options.dataFolder, interference ? &diskGate : nullptr,
                options.newWorld ? Store::LostWorld::beginAnew : Store::LostWorld::refuse),
          world(catalogue, store, clock, options.seed ? Random(*options.seed) : Random::FromEntropy()),
          races(catalogue.cards, catalogue.cars, clock, options.address,
                static_cast<std::uint16_t>(options.racePort), options.raceLimits),
          matchmaker(world, clock, races),
          gateway(options.address, options.port, options.links, clock, world, matchmaker, store,
                  interference ? *interference : none, options.newAccountsPerHour,
                  options.allNewAccountsPerHour) {
        Populate(world);
        world.SetFreeStore(options.freeStore);
        world.SetRenamesPerHour(options.renamesPerHour);
    }

    const Clock& clock;
    double pollTime;
    Interference none;
    Catalogue catalogue;
    Database::Gate diskGate;
    Store store;
    World world;
    RaceServer races;
    Matchmaker matchmaker;
    Gateway gateway;
    Metronome settling{kSettlingInterval};
    Metronome clanTurns{kClanTurnInterval};
    /// Why the disk cannot be trusted with what the server confirms, once it has failed to keep a change.
    std::optional<StoreError> lostStore;

    /// What the answers and events speak of is on the disk before they leave, and the store's one sync
    /// serves all the changes since the last.
    void Send() {
        gateway.Flush();
        try {
            store.Sync();
        } catch (const StoreError& lost) {
            lostStore = lost;
            throw;
        }
        gateway.Release();
        store.MoveLongLog();
    }
};

LocalServer::LocalServer(const ServerOptions& options, const Clock& clock, Interference* interference)
    : parts_(std::make_unique<Parts>(options, clock, interference)) {}

LocalServer::~LocalServer() = default;

int LocalServer::port() const {
    return parts_->gateway.port();
}

void LocalServer::Poll(bool mayWait) {
    Parts& parts = *parts_;
    if (parts.lostStore) {
        throw StoreError(*parts.lostStore);
    }
    const double wait = parts.races.busy() ? kWaitWhileRacing : kWaitWhileIdle;
    Survive([&] { parts.gateway.Poll(mayWait ? wait : 0, parts.pollTime); });
    Survive([&] { parts.matchmaker.Poll(); });
    Survive([&] { parts.races.Poll(parts.pollTime); });
    if (parts.settling.IsDue(parts.clock.monotonicTime())) {
        ForEachOnline(parts.world, SettleChampionships);
    }
    if (parts.clanTurns.IsDue(parts.clock.monotonicTime())) {
        ForEachOnline(parts.world, LiveClanLife);
        LiveClans(parts.world);
    }
    parts.Send();
}

void LocalServer::SendPending() {
    if (parts_->lostStore) {
        throw StoreError(*parts_->lostStore);
    }
    parts_->Send();
}

int LocalServer::capacity() const {
    return parts_->gateway.capacity();
}

void LocalServer::AnnounceShutdown(int seconds) {
    parts_->world.AnnounceShutdown(parts_->world.now() + seconds);
}

World& LocalServer::world() {
    return parts_->world;
}

RaceServer& LocalServer::races() {
    return parts_->races;
}

std::optional<Listener::Traffic> LocalServer::newestLinkTraffic() const {
    return parts_->gateway.newestLinkTraffic();
}

void LocalServer::DropAllLinks() {
    parts_->gateway.DropAllLinks();
}

}  // namespace Tavro::Server
