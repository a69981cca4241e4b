#include "server/commands/batch.h"

#include <algorithm>
#include <limits>

#include "server/commands/call.h"
#include "server/interference.h"
#include "server/net/sessions.h"
#include "server/report.h"
#include "server/store/database.h"

namespace Tavro::Server {
namespace {

using enum CommandExecuteState;

constexpr int kMaxBatchSize = 10;
/// How far past the account's last command a batch may reach. The game numbers its commands on from the id
/// that its session gave it, five on, passing over only those that it dropped unanswered, so an honest batch
/// never comes near this. It is small so that a key which runs its ids ahead on purpose needs a few million
/// batches to reach the top.
constexpr int kMaxCommandLead = 1024;
/// So that a game which numbers on from the last id still counts within an int.
constexpr int kHighestCommandID = std::numeric_limits<int>::max() - kMaxCommandLead;
/// No honest game gets past half of the ids: an account beyond it has run its own ids up, and starts again
/// from nothing at its next session rather than be stuck at the top.
constexpr int kWornOutCommandID = std::numeric_limits<int>::max() / 2;

/// Refuses a batch whose ids do not rise.
int LastIDOf(const Json& commands) {
    Require(commands.size() <= kMaxBatchSize);
    int last = 0;
    for (const Json& command : commands) {
        Require(command.GetInt("id") > last && command.GetInt("id") == command.GetInt64("id"));
        last = command.GetInt("id");
    }
    return last;
}

Json InState(CommandExecuteState state) {
    return Json::Map{{"state", state}};
}

Json Execute(const BatchContext& context, const Json& command) {
    const std::string name = command.GetString("name");
    const auto handler = std::ranges::find(AllCommands(), name, &CommandHandler::name);
    if (handler == AllCommands().end()) {
        return InState(unknownMethod);
    }
    Json result;
    try {
        context.world.Transaction([&] {
            Require(!context.interference.RefusesCommand(name));
            Player& player = context.world.Edit(context.player);
            Call call{
                context.world, context.world.catalogue(), context.matchmaker, player, command, context.host,
                context.peer};
            result = handler->run(call);
            player.account.lastExecutedCommand = command.GetInt("id");
        });
    } catch (const Refusal&) {
        return InState(failed);
    } catch (const DiskFull&) {
        // Nothing of it stands, and the game sends it again.
        throw;
    } catch (const std::exception& fault) {
        ReportFault(fault);
        return InState(failed);
    }
    context.interference.Answering(name, result);
    result["state"] = success;
    return result;
}

/// The game undoes everything behind a refused command, so none of that may run when it comes again.
void RememberRefusal(const BatchContext& context, int first, int last) {
    context.world.Transaction([&] {
        Account& account = context.world.Edit(context.player).account;
        if (first > account.lastRefusedCommand) {
            account.firstRefusedCommand = first;
        }
        account.lastRefusedCommand = std::max(account.lastRefusedCommand, last);
    });
}

Json Process(const BatchContext& context, const Json& command) {
    const Account& account = context.world.FindPlayer(context.player)->account;
    const int id = command.GetInt("id");
    if (id >= account.firstRefusedCommand && id <= account.lastRefusedCommand) {
        return InState(failed);
    }
    if (id <= std::max(account.lastExecutedCommand, account.lastRefusedCommand)) {
        return Json::Map{{"state", alreadyExecuted}, {"lastId", account.lastExecutedCommand}};
    }
    return Execute(context, command);
}

}  // namespace

void RenewWornOutCommandIDs(Account& account) {
    if (std::max(account.lastExecutedCommand, account.lastRefusedCommand) > kWornOutCommandID) {
        account.lastExecutedCommand = 0;
        account.firstRefusedCommand = 0;
        account.lastRefusedCommand = 0;
    }
}

Json ExecuteBatch(const BatchContext& context, const Json& params) {
    const Json& commands = params.GetArray("commands");
    const int lastID = LastIDOf(commands);
    const Account& account = context.world.FindPlayer(context.player)->account;
    const std::int64_t highest = std::max(account.lastExecutedCommand, account.lastRefusedCommand);
    if (lastID > std::min(highest + kMaxCommandLead, std::int64_t{kHighestCommandID})) {
        // Nothing is remembered of it: the game undoes the whole batch and goes on from the ids it knows.
        throw RequestError(ApiSystemResponceCode::command_notConsistent,
                           "These command ids are out of reach");
    }
    Json statuses = Json::List{};
    for (const Json& command : commands) {
        try {
            Json status = Process(context, command);
            status["id"] = command.GetInt("id");
            const bool isRefused = status.GetEnum<CommandExecuteState>("state") > alreadyExecuted;
            if (isRefused) {
                RememberRefusal(context, command.GetInt("id"), lastID);
            }
            statuses.Append(std::move(status));
            if (isRefused) {
                break;
            }
        } catch (const DiskFull&) {
            // The commands before this one are stored, and the game must hear so; it sends the rest again.
            if (statuses.empty()) {
                throw;
            }
            break;
        }
    }
    return Json::Map{{"status", std::move(statuses)}};
}

}  // namespace Tavro::Server
