#pragma once

#include <deque>
#include <memory>

#include "server/interference.h"
#include "server/local_server.h"
#include "server/race/race_setup.h"
#include "server/world/world.h"
#include "tests/server/support/impostor.h"
#include "tests/server/support/players.h"

namespace YarroSDK {
class Connection;
}

namespace Tavro::Server {

/// The real server on a loopback port, stepped by its test, with the means to make it misbehave. Its chances
/// are seeded, and it keeps nothing on disk unless the options say so. Move time with the clock that it was
/// given. A `name` is that of a command or the method of a plain request.
class TestServer final : private Interference {
public:
    explicit TestServer(const Clock& clock, ServerOptions options = {});
    ~TestServer() override;
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return options_.port; }
    /// Empty for a server that keeps nothing on disk.
    const std::string& dataFolder() const { return options_.dataFolder; }
    /// Does nothing while the server is down.
    void Poll();

    /// Closes the port without a word. Only a server with a data folder remembers its players afterwards.
    /// The port stays taken, so that connecting is refused and no other test's server is given it.
    void GoDown();
    /// Goes down, and something else takes the port meanwhile and misbehaves there.
    void GoDownFor(Impostor::Misbehaviour misbehaviour);
    /// On the same port, in place of any impostor, whose links close.
    void ComeUp();
    bool up() const { return server_.has_value(); }
    /// How often it has come up, the first time included.
    int starts() const { return starts_; }
    /// Does nothing while the server is down.
    void DropLinks() {
        if (server_) {
            server_->DropAllLinks();
        }
    }
    /// Whether the loopback carries nothing between the game's link and the server: the link is not being
    /// made, and the server's newest link has taken in all that the game sent and the game all that the
    /// server sent. A link that is gone on either side counts as quiet only once the game has seen it go.
    bool QuietWith(const YarroSDK::Connection& game) const;
    void AnnounceShutdown(int seconds) { server_->AnnounceShutdown(seconds); }
    /// For `SetLinkFaults`; include server/race/race_server.h.
    RaceServer& races() { return server_->races(); }

    /// Each new session takes the oldest seed that is left. Without one it makes a newcomer.
    void SeedNextPlayer(players::Seed seed) { seeds_.push_back(std::move(seed)); }
    World& world() { return server_->world(); }
    /// The human player who was created last, or the one with this id.
    const Player& player(PlayerID id = 0);
    /// Changes a player behind the game's back; the game hears only of what the change itself pushes.
    void Edit(const players::Seed::Change& change, PlayerID id = 0);
    /// Runs and settles a whole rated race at once, with a computer of this skill at the player's wheel.
    CurrentRaceReward PlayRatedRace(float skill, PlayerID id = 0);

    /// A command fails; a plain request gets `error_internal`.
    void RefuseNext(std::string name) { refusals_.insert(std::move(name)); }
    void AlterNext(std::string name, std::function<void(Json& result)> alter);
    /// Holds back that answer, and everything that follows it.
    void DelayNext(std::string name, double seconds);
    /// Every request gets this code until `success` is set again: `error_serverPrepairing` for a server that
    /// is starting, `error_serverStoped`, `session_needUpdate`.
    void ForceStatus(ApiSystemResponceCode code) { forcedStatus_ = code; }

    /// The database's disk has that many bytes of room left, and no more; nothing for plenty. Writes that do
    /// not fit fail as on a full disk.
    void SetDiskRoom(std::optional<std::size_t> bytes) { diskRoom_ = bytes; }
    /// Whether the disk's syncs succeed, as they do until told otherwise.
    void SetDiskKeepsWrites(bool keeps) { diskKeepsWrites_ = keeps; }
    /// How often the database's files have been synced to the disk, in vain or not.
    int diskSyncs() const { return diskSyncs_; }

    /// How often each name has been answered with success.
    const std::map<std::string, int>& answered() const { return answered_; }
    int TimesAnswered(const std::string& name) const { return ValueAt(answered_, name); }

private:
    void PlayerCreated(World& world, Player& player) override;
    ApiSystemResponceCode Admit(std::string_view method) override;
    bool RefusesCommand(std::string_view name) override;
    void Answering(std::string_view name, Json& result) override;
    void KeepPort();
    void ReleasePort();
    bool HoldsMessages() override { return clock_.monotonicTime() < heldUntil_; }
    bool DiskHasRoomFor(std::size_t bytes) override;
    bool DiskKeepsWrites() override {
        ++diskSyncs_;
        return diskKeepsWrites_;
    }

    const Clock& clock_;
    ServerOptions options_;
    std::deque<players::Seed> seeds_;
    std::multiset<std::string, std::less<>> refusals_;
    std::multimap<std::string, std::function<void(Json&)>, std::less<>> alterations_;
    ApiSystemResponceCode forcedStatus_ = ApiSystemResponceCode::success;
    double heldUntil_ = 0;
    std::optional<std::size_t> diskRoom_;
    bool diskKeepsWrites_ = true;
    int diskSyncs_ = 0;
    std::map<std::string, int> answered_;
    std::optional<LocalServer> server_;
    std::unique_ptr<Impostor> impostor_;
    /// A socket bound to the port but not listening, while the server is down.
    int portKeeper_ = -1;
    int starts_ = 0;
};

}  // namespace Tavro::Server
