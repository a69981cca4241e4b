/*
 * Each message from a link is parsed, run as a method and answered, and `Flush` then passes the
 * answer and the events it caused to the listener. Messages first gather in `unsent_`, which keeps
 * their order, and the listener writes them only at its release. `links_` ties a signed-in player
 * to a link, while `eventLogs_` outlives the link, so that a returning player can be sent what was
 * not acknowledged. A player counts as online only after loading the full state, not from signing
 * in.
 */
#include "server/net/gateway.h"

#include <utility>

#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/batch.h"
#include "server/interference.h"
#include "server/matches/matchmaker.h"
#include "server/report.h"
#include "server/store/store.h"
#include "server/world/championships.h"
#include "server/world/full_state.h"
#include "server/world/profile.h"

namespace Tavro::Server {
namespace {

using enum ApiSystemResponceCode;

// Has no "responce" key, by which `Received` tells a failed load from a successful one.
Json ErrorAnswer(ApiSystemResponceCode code, const char* text) {
    return Json::Map{{"status", Json::Map{{"code", code}, {"error", text}}}};
}

}  // namespace

// `listener_` is the last member, so all that its callbacks use is built before it and destroyed
// after it.
Gateway::Gateway(const std::string& address, int port, const LinkLimits& limits, const Clock& clock,
                 World& world, Matchmaker& matchmaker, const Store& store, Interference& interference,
                 int newAccountsPerHour, int allNewAccountsPerHour)
    : requestValues_(limits.requestValues),
      world_(world),
      store_(store),
      matchmaker_(matchmaker),
      interference_(interference),
      sessions_(world, store.vault(), interference, newAccountsPerHour, allNewAccountsPerHour),
      listener_(address, port, *this, clock, limits) {}

void Gateway::Poll(double wait, double budget) {
    listener_.Poll(wait, budget);
}

void Gateway::Flush() {
    std::map<PlayerID, Json> events;
    for (const PushedEvent& event : world_.TakeEvents()) {
        // Events of players who are offline are numbered and logged as well, though only those
        // that the log keeps can reach them later.
        events[event.player].Append(eventLogs_[event.player].Add(event));
    }
    for (auto& [player, list] : events) {
        if (world_.IsOnline(player)) {
            QueueEvents(links_.at(player), std::move(list));
        }
    }
    // While messages are held, they pile up in `unsent_` and leave in order at a later flush.
    if (!interference_.HoldsMessages()) {
        for (auto& [link, message] : std::exchange(unsent_, {})) {
            listener_.Send(link, std::move(message));
        }
    }
    // Nothing that was sent can tell of a change that the disk does not have yet.
    if (store_.isSynced()) {
        listener_.Release();
    }
}

void Gateway::DropAllLinks() {
    // Iterates over a copy, because `Drop` erases from `links_` by way of `SignOut`.
    for (const auto& [player, link] : std::map(links_)) {
        Drop(link);
    }
}

void Gateway::Received(LinkID link, std::string_view message) {
    const Json envelope = Json::ParseBounded(message, requestValues_);
    const Json& request = envelope.GetJSON("request");
    // A missing ID reads as -1 and costs the link, as no answer could be matched to the request; 0
    // is valid.
    const int requestID = request.GetInt("id", -1);
    if (requestID < 0) {
        Drop(link);
        return;
    }
    // Answered before any method runs, so such a link never gets a session.
    if (listener_.CameWhenFull(link)) {
        Json answer = ErrorAnswer(error_serverFull, "The server is full: try again soon");
        answer["reqId"] = requestID;
        listener_.Refuse(link, answer.Encode());
        return;
    }
    Json answer = Answer(link, request, envelope.GetJSON("credentials"));
    answer["reqId"] = requestID;
    // Queued before the flush, which appends the events that the request has caused behind it.
    unsent_.emplace_back(link, answer.Encode());
    Flush();

    // Only now does the game have handlers for events.
    if (request.GetString("method") == Protocol::Methods::GameLoadFullState && answer.Contains("responce")) {
        const PlayerID player = sessions_.PlayerOn(link);
        world_.SetOnline(player, true);
        // These wait in `unsent_` for the next flush, and so follow the full state sent above.
        QueueEvents(link, eventLogs_[player].Unacknowledged());
    }
}

// Does not close the link: the listener has done so before it calls this, and `Drop` does it
// itself.
void Gateway::Lost(LinkID link) {
    sessions_.Forget(link);
    SignOut(link);
}

void Gateway::SignOut(LinkID link) {
    // The map is keyed by player, so the link is searched for, in a copy because entries are
    // erased. Only an unmatched claim is withdrawn; a match already announced goes on.
    for (const auto& [player, itsLink] : std::map(links_)) {
        if (itsLink == link) {
            links_.erase(player);
            world_.SetOnline(player, false);
            matchmaker_.Withdraw(player);
        }
    }
}

Json Gateway::Answer(LinkID link, const Json& request, const Json& credentials) {
    const std::string method = request.GetString("method");
    if (const ApiSystemResponceCode code = interference_.Admit(method); code != success) {
        return ErrorAnswer(code, "Not now");
    }
    // Handlers are tried in order, so the general one stays last. It reports the details here and
    // gives the game only a fixed text.
    try {
        Json result = Run(link, method, request.GetJSON("params"), credentials);
        interference_.Answering(method, result);
        return Json::Map{{"status", Json::Map{{"code", success}}}, {"responce", std::move(result)}};
    } catch (const RequestError& error) {
        return ErrorAnswer(error.code, error.text);
    } catch (const Refusal& refusal) {
        return ErrorAnswer(error_badRequest, refusal.what());
    } catch (const DiskFull&) {
        // The store has said so once; the game tries again by itself.
        return ErrorAnswer(error_diskFull, "The server's disk is full");
    } catch (const std::exception& fault) {
        ReportFault(fault);
        return ErrorAnswer(error_internal, "The server failed");
    }
}

// The check code needs no session, the two sign-in methods make one, and everything else must pass
// `Authenticate` first.
Json Gateway::Run(LinkID link, std::string_view method, const Json& params, const Json& credentials) {
    if (method == Protocol::Methods::SystemGetSessionCheckCode) {
        return sessions_.GetCheckCode(link);
    }
    Json result;
    const bool isNew = method == Protocol::Methods::SystemStartNewSession;
    if (isNew || method == Protocol::Methods::SystemContinueSession) {
        try {
            // A new player must be stored; signing in again only counts the session.
            world_.Transaction(
                [&] {
                    result = isNew ? sessions_.StartNew(link, listener_.PeerAddress(link), params)
                                   : sessions_.Continue(link, params);
                },
                isNew ? World::Durability::stored : World::Durability::whenThereIsRoom);
        } catch (...) {
            // Clears whatever the failed attempt has tied to this link. The exception goes on to
            // `Answer`, which turns it into an error for the game.
            Lost(link);
            throw;
        }
        if (isNew) {
            sessions_.NewSessionStored();
        }
        // Only after the transaction has succeeded, so a failed sign-in does not cost the player
        // an earlier link.
        Welcome(link);
        return result;
    }
    const PlayerID player = sessions_.Authenticate(link, credentials);
    if (method == Protocol::Methods::CommandExecute) {
        // Not wrapped in a transaction here, unlike the methods below.
        return ExecuteBatch({world_, matchmaker_, interference_, player, listener_.LocalAddress(link),
                             listener_.PeerAddress(link)},
                            params);
    }
    // Of these only the binding of an account is the player's change; the rest read, and settle what time has
    // brought by the way.
    world_.Transaction([&] { result = RunForPlayer(player, method, params); },
                       method == Protocol::Methods::SystemBindAuthGpg ? World::Durability::stored
                                                                      : World::Durability::whenThereIsRoom);
    return result;
}

Json Gateway::RunForPlayer(PlayerID player, std::string_view method, const Json& params) {
    if (method == Protocol::Methods::SystemPing) {
        return Json::Map{};
    }
    if (method == Protocol::Methods::SystemEventProcessed) {
        // Covers all earlier events too: with 3, 5 and 8 kept, acknowledging 5 leaves only 8.
        eventLogs_[player].Acknowledge(params.GetInt(Protocol::RequestArguments::kProcessedEvent));
        return Json::Map{};
    }
    if (method == Protocol::Methods::GameLoadFullState) {
        return LoadFullState(world_, world_.Edit(player));
    }
    if (method == Protocol::Methods::SystemBindAuthGpg) {
        return sessions_.BindGameServices(player, params);
    }
    if (method == Protocol::Methods::PlayerGetFullInfo) {
        // The profile is that of the player named in the request, who need not be the one asking.
        return Json::Map{{"userData", FullProfile(world_, Required(world_.FindPlayer(params.GetUInt64(
                                                              Protocol::RequestArguments::kPlayer))))}};
    }
    if (method == Protocol::Methods::ChampsGetList) {
        const Json list = ListChampionships(world_, *world_.FindPlayer(player),
                                            params.GetInt(Protocol::RequestArguments::kPool));
        return Json::Map{{"pool", Json::Map{{"champs", list}}}};
    }
    throw RequestError(error_unknownMethod, "No such method");
}

/// A player has one link and a link has one player, so the new session ends whatever either had before.
void Gateway::Welcome(LinkID link) {
    const PlayerID newcomer = sessions_.PlayerOn(link);
    // 0 means no link, as the listener numbers them from 1. Signing in again on the same link must
    // not close it.
    if (const LinkID earlier = ValueAt(links_, newcomer); earlier != 0 && earlier != link) {
        Drop(earlier);
    }
    // Must come before the new entry is made, which it would otherwise erase. The player is
    // offline from here until the full state is loaded.
    SignOut(link);
    links_[newcomer] = link;
    // Allows the link longer requests, and spares it when the listener closes links without a
    // session to make room.
    listener_.SignedIn(link);
}

void Gateway::Drop(LinkID link) {
    // Closing from this side does not call `Lost`, so the session and the player's entry are
    // cleared by hand.
    listener_.Close(link);
    Lost(link);
}

void Gateway::QueueEvents(LinkID link, Json events) {
    if (!events.empty()) {
        unsent_.emplace_back(
            link, Json(Json::Map{{"reqId", kPushRequestId}, {"events", std::move(events)}}).Encode());
    }
}

}  // namespace Tavro::Server
