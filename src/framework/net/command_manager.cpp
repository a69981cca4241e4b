/*
 * Queues commands that are already applied locally, sends them to the server in batches, and
 * settles them by its answers. A command joins at the back and is settled from the front; sending
 * does not remove it, so an unanswered batch goes out again. Answers are therefore matched to the
 * queue by id before they act on its head. A refusal undoes the whole queue, since later commands
 * were predicted on top of the refused one. `behind_` marks that the server may have done more
 * than the local model shows.
 */
#include "framework/net/command_manager.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/log.h"
#include "framework/dev_tools.h"
#include "framework/fault.h"
#include "framework/net/server_api.h"
#include "framework/services/metrics_controller.h"
#include "framework/type_name.h"
#include "rules/protocol/methods.h"

namespace YarroSDK {
namespace {

/// Ids skipped at the start of a run, in case the last run's final commands are still on their way.
constexpr int kCommandIdGap = 5;

Ref<CommandManager> activeManager;

void LogIssue(CustomEventParam issue, std::string_view error, std::string_view details = {}) {
    MetricsController::LogCustomEvent("issue", std::move(issue));
    MetricsController::LogError("API", error, details);
}

void ReportFault(std::string_view step, const Command& command, const Fault& fault) {
    DevTools::Report(fmt::format("Command {} exception. {} {}", step, command.Name(), fault.message),
                     fault.stackTrace, ReportLevel::error);
}

}  // namespace

void CommandManager::Create(ServerAPI& serverApi) {
    activeManager = Make<CommandManager>(serverApi);
}

const Ref<CommandManager>& CommandManager::instance() {
    return activeManager;
}

void CommandManager::UpdateActive(float deltaTime) {
    if (activeManager) {
        activeManager->Update(deltaTime);
    }
}

// With a session `commandID` of 40 the counter starts at 45, and the first command gets 46.
CommandManager::CommandManager(ServerAPI& serverApi)
    : serverApi_(serverApi),
      commandID_(serverApi.sessionManager().currentSessionData().commandID + kCommandIdGap) {}

void CommandManager::RegisterCommand(Ref<Command> command) {
    // The counter moves only after `SetID` succeeds, so a command that already has an id uses up
    // no number.
    command->SetID(commandID_ + 1);
    ++commandID_;
    if (command->Type() == CommandType::immediate) {
        // Infinity exceeds the interval whatever is added to it, so the wish to send at once also
        // outlasts a lost connection. Sending resets it to 0.
        delay_ = std::numeric_limits<float>::infinity();
    }
    // Queued before it is applied, so a command registered from within its `Apply` lands behind it
    // and the queue stays in id order. If `Apply` throws, the command remains queued and is still
    // sent.
    commands_.push_back(command);

    Command& registered = *command;
    if (const auto fault = Protect([&] { registered.ApplyCommand(); })) {
        LogIssue({"CommandManager", "RegisterCommand"},
                 "CommandManager error: cannot apply this command -> " + TypeName(typeid(registered)),
                 "RegisterCommand");
        Engine::Log::Debug(fault->message);
    }
}

void CommandManager::ApplyCorrection(const HistoryCorrection& correction) {
    // A correction reaches observers, which may register more commands; those start from the corrected value.
    for (const Ref<Command>& command : std::vector(commands_)) {
        command->CorrectCommand(correction);
    }
}

void CommandManager::SessionRestarted() {
    // Any of them may have been carried out, its answer lost with the link.
    behind_ = behind_ || !commands_.empty();
    DropCommands();
    serverApi_->eventsManager().Restart();
}

bool CommandManager::CaughtUp(int lastID) {
    // The server's last id must equal the newest one given here: after 48 was given, an answer of
    // 47 changes nothing.
    if (lastID == commandID_ && commands_.empty()) {
        behind_ = false;
        return true;
    }
    return false;
}

void CommandManager::Remove() {
    Object::Remove();
    DropCommands();
    // A manager that was already replaced must not clear its successor. This comes last because it
    // may release the final reference to this object.
    if (activeManager == this) {
        activeManager = nullptr;
    }
}

void CommandManager::Update(float deltaTime) {
    // Time also counts while disconnected, so after a long break the first connected update sends
    // at once.
    delay_ += deltaTime;
    if (connectionState == ServerConnectionState::connected && delay_ > kBatchInterval &&
        !commands_.empty()) {
        delay_ = 0;
        ConfirmCommands();
    }
}

void CommandManager::ConfirmCommands() {
    // Takes from the front, so what exceeds the batch size waits for a later one. The span points
    // into the live queue and holds only until that changes.
    const auto batch = commands().first(std::min(commands_.size(), kMaxBatchSize));
    const auto writeBatch = [batch](JSON_Writer& writer) {
        writer.BeginArray("commands");
        for (const Ref<Command>& command : batch) {
            command->GetJSON(writer.BeginMap());
            writer.EndMap();
        }
        writer.EndArray();
    };
    // Copied because the queue may have changed by the time the answer comes.
    std::vector<int> ids;
    for (const Ref<Command>& command : batch) {
        ids.push_back(command->Id());
    }
    serverApi_->Execute(Tavro::Protocol::Methods::CommandExecute, {RequestParams(writeBatch)},
                        {this, [this, ids](const ApiResponce& answer) { ExecuteCollback(answer, ids); }});
}

void CommandManager::ExecuteCollback(const ApiResponce& answer, std::span<const int> batch) {
    ProcessAnswer(answer, batch);
    // Waits until the queue is empty, because `CaughtUp` accepts nothing else.
    if (behind_ && commands_.empty()) {
        onBehind.Raise();
    }
}

// A slow answer has its batch sent again, so by now any of the batch's commands may have been settled by
// another answer. What this one says of them must not fall on the commands that came after.
void CommandManager::ProcessAnswer(const ApiResponce& answer, std::span<const int> batch) {
    const bool refused = answer.stateCode == ApiSystemResponceCode::command_notExists ||
                         answer.stateCode == ApiSystemResponceCode::command_notConsistent;
    // The queue is settled from the front, so a missing last id means the whole batch is settled:
    // for batch 46 to 48 and a queue that starts at 49, the refusal is ignored. `back` needs a
    // non-empty batch, which `Update` ensures.
    if (refused && IsQueued(batch.back())) {
        UndoCommands();
    }
    // The flag limits the signal to changes; failures of another kind leave it alone.
    if (answer.stateCode == ApiSystemResponceCode::error_diskFull && !isServerFull_) {
        isServerFull_ = true;
        serverDiskFull.Raise(true);
    } else if (answer.succeeded() && isServerFull_) {
        isServerFull_ = false;
        serverDiskFull.Raise(false);
    }
    if (!answer.succeeded()) {
        return;
    }
    const Json::List& entries = answer.data.GetArray("status").items();
    for (std::size_t index = 0; index < std::min(entries.size(), batch.size()); ++index) {
        // Entries pair with ids by position. If 46 of the batch 46, 47 was settled earlier, its
        // entry is skipped and the next one meets 47 at the head. The check also guarantees
        // `ProcessEntry` a non-empty queue. False means that the queue was undone, so the
        // remaining entries have nothing to settle.
        if (IsQueued(batch[index]) && !ProcessEntry(entries[index])) {
            return;
        }
    }
    if (entries.size() > batch.size() && commands_.empty()) {
        LogIssue({"API", "empty list"}, "List is empty");
    }
}

bool CommandManager::ProcessEntry(const Json& entry) {
    const auto state = static_cast<CommandExecuteState>(entry.GetInt("state", -1));
    if (state == CommandExecuteState::alreadyExecuted) {
        DropExecutedHead(entry.GetInt("lastId"));
        return true;
    }
    if (state != CommandExecuteState::success) {
        FailHead(state);
    } else if (entry.GetInt("id") == commands_.front()->Id()) {
        ConfirmHead(entry);
        return true;
    } else {
        LogIssue({"API", "id missmatch"}, "Command id mistmatch ");
    }
    UndoCommands();
    return false;
}

void CommandManager::ConfirmHead(const Json& entry) {
    // Taken off first, so a correction raised by its confirmation reaches only the commands still
    // waiting. The local reference keeps it alive until `LeftQueue`.
    const Ref<Command> head = TakeHead();
    if (const auto fault = Protect([&] { head->ConfirmCommand(entry, *this); })) {
        LogIssue({"API", {{"FrontFail", head->Name()}}},
                 fmt::format("Command frontexecute failed {} {}", head->Name(), fault->message),
                 fault->stackTrace);
    }
    head->LeftQueue();
}

// The answer that confirmed it was lost, and what it said with it: the model is behind until the state is
// loaded again.
void CommandManager::DropExecutedHead(int lastId) {
    const int id = commands_.front()->Id();
    // With `lastId` 47, a head of 46 or 47 is dropped and 48 stays. One entry drops at most one
    // command; the next entry deals with the next.
    if (id <= lastId) {
        Engine::Log::Error(fmt::format("В очереди уже исполненая команда {} <= {}", id, lastId));
        LogIssue({"API", "double execute"}, "Command already executed");
        behind_ = true;
        TakeHead()->LeftQueue();
    }
}

void CommandManager::FailHead(CommandExecuteState state) {
    // The head is left in the queue, for the caller's `UndoCommands` to undo together with the
    // rest.
    const Ref<Command> head = commands_.front();
    if (const auto fault = Protect([&] { head->Fail(state); })) {
        ReportFault("Fail", *head, *fault);
    }
    LogIssue({"API", {{"BackFail", {{head->Name(), EnumName(state)}}}}},
             fmt::format("Command back execute failed {} {}", head->Name(), EnumName(state)));
}

void CommandManager::UndoCommands() {
    // Undone from the newest back, as each was applied on top of those before it. The queue is
    // emptied first, so a command registered during an undo goes into the new queue and is not
    // undone here. A failed undo is reported and the loop goes on.
    for (auto undone = std::exchange(commands_, {}); !undone.empty(); undone.pop_back()) {
        Command& command = *undone.back();
        if (const auto fault = Protect([&] { command.Undo(); })) {
            ReportFault("Undo", command, *fault);
        }
        command.LeftQueue();
    }
}

void CommandManager::DropCommands() {
    // The local changes stay, unlike in `UndoCommands`. The loop runs over the detached list, so
    // `LeftQueue` may register commands without disturbing it.
    for (const Ref<Command>& command : std::exchange(commands_, {})) {
        command->LeftQueue();
    }
}

bool CommandManager::IsQueued(int id) const {
    return std::ranges::any_of(commands_, [id](const Ref<Command>& command) { return command->Id() == id; });
}

Ref<Command> CommandManager::TakeHead() {
    // Needs a non-empty queue.
    Ref<Command> head = std::move(commands_.front());
    commands_.erase(commands_.begin());
    return head;
}

}  // namespace YarroSDK
