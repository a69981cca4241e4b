/*
 * Signs players in on a link and then checks every request that claims to come from them. A peer
 * gets a session either through StartNew, or by asking GetCheckCode for a code and signing it for
 * Continue; both end in Open, which records the session under its link. Authenticate then matches
 * each request against that record and moves its request id on. Sessions and check codes last only
 * until Forget, while the sealed secret and the bound of used request ids stay with the player's
 * account.
 */
#include "server/net/sessions.h"

#include <algorithm>
#include <utility>

#include "rules/account_id.h"
#include "rules/signature.h"
#include "server/commands/batch.h"
#include "server/interference.h"
#include "server/store/vault.h"
#include "server/world/newcomer.h"

namespace Tavro::Server {
namespace {

using enum ApiSystemResponceCode;

// In server seconds, with the last one included: a code issued at 1000 is still taken at 1060 and
// refused at 1061.
constexpr int kCheckCodeLifetime = 60;

void CheckProtocol(const Json& params) {
    if (params.GetInt("protocol") != kProtocolVersion) {
        throw RequestError(session_needUpdate, "This server speaks another version of the protocol");
    }
}

// Must not be zero, which NextFreeRequestID takes for an account stored without its ids.
constexpr std::uint64_t kFirstRequestID = 1000;
/// Sessions used to begin anywhere below 2^30 + 1000, so an account stored before its ids were goes on above
/// all that it can have used, and still leaves room in the 32 bits that travel.
constexpr std::uint64_t kFirstRequestIDOfOldAccounts = 3u << 29;
/// Ids are set aside in blocks, so that the store is written once a block rather than for every request.
constexpr std::uint64_t kRequestIDBlock = 1024;
/// The game's ids follow one another. One far ahead would use up the account's.
constexpr std::uint64_t kMaxRequestLead = kRequestIDBlock;

/// Above every id that the account has used, so that no request of an earlier session can be played again.
std::uint64_t NextFreeRequestID(const Account& account) {
    return account.requestIDsBelow != 0 ? account.requestIDsBelow : kFirstRequestIDOfOldAccounts;
}

/// The game's own sign-in has no provider to ask: its code is the account's secret.
std::string AccountOf(const Json& params) {
    // Refused here because sign-ins without a code would otherwise all share one account.
    const std::string code = params.GetString("authCode");
    if (code.empty()) {
        throw RequestError(error_badRequest, "No authorisation code");
    }
    return AccountIdOf(code);
}

// Refused commands use up their ids too: with 7 executed and 9 refused last, the peer is told 9.
int HighestCommandID(const Player& player) {
    return std::max(player.account.lastExecutedCommand, player.account.lastRefusedCommand);
}

}  // namespace

Sessions::Sessions(World& world, const Vault& vault, Interference& interference, int newAccountsPerHour,
                   int allNewAccountsPerHour)
    : world_(world),
      vault_(vault),
      interference_(interference),
      newAccounts_(newAccountsPerHour, allNewAccountsPerHour) {}

// A device id proves nothing, so an anonymous start always makes a new player.
Json Sessions::StartNew(LinkID link, const std::string& address, const Json& params) {
    // An earlier start may have failed after its player was made; its address must not be counted
    // for this one.
    newPlayerFrom_.reset();
    CheckProtocol(params);
    const bool isAnonymous = params.GetEnum<BeginSessionMethod>("method") == BeginSessionMethod::anonimus;
    const std::string account = isAnonymous ? "" : AccountOf(params);
    // An anonymous start must not search, since the empty name would match a player bound to no
    // account.
    const Player* known = isAnonymous ? nullptr : BoundTo(account);

    // A known account skips CreatePlayer, so signing in again takes nothing from the address's
    // allowance.
    Player& player = known ? world_.Edit(known->id) : CreatePlayer(address);
    if (!isAnonymous) {
        player.account.gameServices = account;
    }
    // Open fills the link's session, from which the secret is read below.
    Json result = Open(link, player);
    result["userID"] = player.id;
    result["secureCode"] = sessions_[link].secret;
    return result;
}

// Does nothing after a start that found a known player, and counts a new one once, however often
// it is called.
void Sessions::NewSessionStored() {
    if (newPlayerFrom_) {
        newAccounts_.Count(*std::exchange(newPlayerFrom_, {}), world_.now());
    }
}

Json Sessions::GetCheckCode(LinkID link) {
    const CheckCode& check = checkCodes_[link] = {Vault::NewNumber(), world_.now()};
    return Json::Map{{"requestCode", check.code}, {"requestTime", check.time}};
}

Json Sessions::Continue(LinkID link, const Json& params) {
    CheckProtocol(params);
    // Taking the code out spends it whatever follows, so a wrong signature needs a new code. The
    // emptiness test comes first, as an empty node has no value to read.
    const auto issued = checkCodes_.extract(link);
    if (!issued || params.GetInt("requestTime") != issued.mapped().time ||
        world_.now() > issued.mapped().time + kCheckCodeLifetime) {
        throw RequestError(session_codeExpired, "Ask for a new check code");
    }
    const Player* player = world_.FindPlayer(params.GetUInt64("userID"));
    if (!player || player->isComputer) {
        throw RequestError(session_notExisted, "No such player");
    }
    const std::string secret = vault_.Unseal(player->account.sealedSecret);
    if (params.GetUInt64("authCode") != SignRequest(player->id, issued.mapped().code, secret)) {
        throw RequestError(session_validationFailed, "Wrong signature");
    }
    return Open(link, world_.Edit(player->id));
}

Json Sessions::BindGameServices(PlayerID player, const Json& params) {
    const std::string account = AccountOf(params);
    const Player* owner = BoundTo(account);
    // The account belongs to someone else, so nothing is changed; the peer gets what it needs to
    // go on as that player instead.
    if (owner && owner->id != player) {
        return Json::Map{
            {"otherAccaunt", Json::Map{{"userID", owner->id},
                                       {"secureCode", vault_.Unseal(owner->account.sealedSecret)},
                                       {"requestID", NextFreeRequestID(owner->account)},
                                       {"commandID", HighestCommandID(*owner)}}}};
    }
    std::string& bound = world_.Edit(player).account.gameServices;
    // Here the owner is nobody or this player. Binding the same account again therefore succeeds,
    // and only a second, unowned account is refused.
    if (!owner && !bound.empty()) {
        throw RequestError(session_auth_alreadyBinded, "This player is bound to another account");
    }
    bound = account;
    return Json::Map{{"bindedID", account}};
}

PlayerID Sessions::Authenticate(LinkID link, const Json& credentials) {
    const auto found = sessions_.find(link);
    if (found == sessions_.end()) {
        throw RequestError(error_permissionDenied, "No session");
    }
    Session& session = found->second;
    const std::uint64_t requestID = credentials.GetUInt("rid");
    // With 1000 next, ids 1000 to 2023 are accepted. Gaps are allowed but lost: after 1005, the
    // next must be at least 1006. A refused request leaves the session as it was.
    if (credentials.GetUInt64("userId") != session.player || requestID < session.nextRequestID ||
        requestID >= session.nextRequestID + kMaxRequestLead ||
        credentials.GetUInt64("sig") != SignRequest(session.player, requestID, session.secret)) {
        throw RequestError(error_permissionDenied, "Wrong signature");
    }
    // The new bound is set before the id counts as used, so a later session starts above it. With
    // the bound at 2024, ids up to 2023 write nothing, and 2024 raises it to 3048.
    if (requestID >= world_.FindPlayer(session.player)->account.requestIDsBelow) {
        // As a sign-in's, so that reading goes on while the disk is full.
        world_.Transaction(
            [&] { world_.Edit(session.player).account.requestIDsBelow = requestID + kRequestIDBlock; },
            World::Durability::whenThereIsRoom);
    }
    session.nextRequestID = requestID + 1;
    return session.player;
}

PlayerID Sessions::PlayerOn(LinkID link) const {
    return ValueAt(sessions_, link).player;
}

// Either entry may be missing, as when a peer asked for a code but never continued.
void Sessions::Forget(LinkID link) {
    sessions_.erase(link);
    checkCodes_.erase(link);
}

Json Sessions::Open(LinkID link, Player& player) {
    ++player.account.sessions;
    // Runs before HighestCommandID reads the account, so that the peer hears the ids as they stand
    // afterwards.
    RenewWornOutCommandIDs(player.account);
    // Read before the bound moves: with 2024 stored, this session starts at 2024 and the bound
    // becomes 3048. What an earlier session left unused of its block is skipped.
    const std::uint64_t firstRequestID = NextFreeRequestID(player.account);
    player.account.requestIDsBelow = firstRequestID + kRequestIDBlock;
    const Session& session =
        sessions_[link] = {player.id, vault_.Unseal(player.account.sealedSecret), firstRequestID};
    return Json::Map{{"serverTime", world_.now()},
                     {"requestID", session.nextRequestID},
                     {"commandID", HighestCommandID(player)}};
}

// Both allowances are checked before the world is touched, so a refusal leaves no player behind.
// They are only spent in NewSessionStored.
Player& Sessions::CreatePlayer(const std::string& address) {
    if (!newAccounts_.Allows(address, world_.now())) {
        throw RequestError(session_tryLater, "Too many new players from this address: try again later");
    }
    if (!newAccounts_.AllowsAnyone(world_.now())) {
        throw RequestError(session_tryLater, "Too many new players: try again later");
    }
    newPlayerFrom_ = address;
    Player& player = AddNewcomer(world_);
    // Must be set before Open, which unseals it for the session.
    player.account.sealedSecret = vault_.Seal(Vault::NewSecret());
    player.account.requestIDsBelow = kFirstRequestID;
    interference_.PlayerCreated(world_, player);
    return player;
}

// Looks through all players, so its cost grows with their number.
const Player* Sessions::BoundTo(const std::string& account) const {
    for (const auto& [id, player] : world_.players()) {
        if (player.account.gameServices == account) {
            return &player;
        }
    }
    return nullptr;
}

}  // namespace Tavro::Server
