#pragma once

#include <span>
#include <vector>

#include "framework/net/command.h"

namespace YarroSDK {

class ServerAPI;
struct ApiResponce;

enum class ServerConnectionState { notConnected, connected, lost, broked };

/// Numbers commands, applies them at once and sends them in batches until the server has answered for each.
/// When the server refuses one, every queued command is undone, newest first. A command that the server
/// carried out but whose answer was lost leaves the model behind the server, until a state loaded with
/// nothing queued brings it up to date.
class CommandManager final : public Object {
public:
    static constexpr std::size_t kMaxBatchSize = 10;
    /// Seconds between batches, unless an immediate command is registered.
    static constexpr float kBatchInterval = 5;

    /// Makes `instance`, once the link has a session. It lives until Remove() or the application's shutdown.
    static void Create(ServerAPI& serverApi);
    static const Ref<CommandManager>& instance();
    static void UpdateActive(float deltaTime);

    explicit CommandManager(ServerAPI& serverApi);

    /// Throws std::logic_error for a command that was registered before.
    void RegisterCommand(Ref<Command> command);
    /// Passes a correction to every queued command, oldest first.
    void ApplyCorrection(const HistoryCorrection& correction);
    /// Forgets the queue without undoing it, because the whole state is about to be loaded again.
    void SessionRestarted();
    /// For a state that the server gave after the command `lastID`: whether it shows the model what the
    /// server did while `behind`, which it does when no command has been registered since and none is
    /// queued. Then the model is no longer behind.
    bool CaughtUp(int lastID);
    void Remove() override;

    /// Registered and not yet answered for, oldest first.
    std::span<const Ref<Command>> commands() const { return commands_; }

    /// The id given last.
    int lastID() const { return commandID_; }
    /// Whether the server may have carried out a command whose answer the model never had: one answered
    /// "already executed", or one of a queue that was forgotten.
    bool behind() const { return behind_; }

    /// True when the server had no room on its disk for a batch, which stays queued and goes again; false
    /// when a batch is taken after that.
    Signal<bool> serverDiskFull;

    /// Batches go out only while this is `connected`.
    ServerConnectionState connectionState = ServerConnectionState::connected;
    /// Raised when the queue has emptied while the model is `behind`: the state wants loading again.
    Signal<> onBehind;

private:
    void Update(float deltaTime);
    void ConfirmCommands();
    void ExecuteCollback(const ApiResponce& answer, std::span<const int> batch);
    void ProcessAnswer(const ApiResponce& answer, std::span<const int> batch);
    /// Whether the entries after this one still count.
    bool ProcessEntry(const Json& entry);
    void ConfirmHead(const Json& entry);
    void DropExecutedHead(int lastId);
    void FailHead(CommandExecuteState state);
    void UndoCommands();
    void DropCommands();
    bool IsQueued(int id) const;
    Ref<Command> TakeHead();

    Ref<ServerAPI> serverApi_;
    std::vector<Ref<Command>> commands_;
    int commandID_;
    float delay_ = 0;
    bool isServerFull_ = false;
    bool behind_ = false;
};

}  // namespace YarroSDK
