/*
 * Declares the commands for founding, editing, finding, joining, leaving and running a clan. Each
 * constructor packs the request's parameters, and each outcome comes through a `Reply` or a change
 * in `PlayerClan`. Two bases, `SaveClan` and `MemberCommand`, fix the handling of the answer in a
 * final `Confirm` and leave their subclasses a hook for success. Values that the hook needs are
 * kept in fields besides being sent.
 */
#pragma once

#include <optional>

#include "commands/game_command.h"
#include "commands/player_commands.h"
#include "game/clans/clan_data.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"

namespace Tavro {

/// Sends a clan's settings, which the server may turn down.
class SaveClan : public GameCommand {
public:
    Reply<> onSuccess{this, "editClanSuccess"};
    Reply<ClanSaveError> onFailed{this, "editClanFailed"};

protected:
    // Packs the settings into one nested map, so creating and editing send the same layout under
    // different method names.
    SaveClan(std::string name, const ClanConfig& config);

    /// Runs ahead of `onSuccess`.
    virtual void Saved(const Json& /*result*/, CommandManager& /*commander*/) {}

private:
    void Confirm(const Json& result, CommandManager& commander) final;
};

// Takes the silver as soon as it is registered: a player with 5000 sees 4000 before the answer. A
// refusal refunds it, and success checks it against the server's amount.
class CreateClan final : public SaveClan {
public:
    static constexpr int kSilverCost = 1000;

    explicit CreateClan(const ClanConfig& config)
        : SaveClan(Protocol::Methods::ClansAdminCreateNew, config) {}

private:
    void Apply() override { predicted.Move(Figure::silver, -kSilverCost); }
    void Saved(const Json& result, CommandManager& commander) override;
};

// Costs nothing and changes nothing locally on success; whoever sent it learns the outcome from
// `onSuccess` or `onFailed`.
class EditClan final : public SaveClan {
public:
    explicit EditClan(const ClanConfig& config) : SaveClan(Protocol::Methods::ClansAdminEdit, config) {}
};

class DeleteClan final : public AcknowledgedCommand {
public:
    DeleteClan() : AcknowledgedCommand(Protocol::Methods::ClansAdminDelete) {}

private:
    void Succeeded() override;
};

// Has no reply of its own. The player becomes a newbie of the clan that the answer describes, not
// merely of the id that was asked for.
class JoinAClan final : public GameCommand {
public:
    explicit JoinAClan(std::uint64_t clanID)
        : GameCommand(Protocol::Methods::ClansJoin, {{Protocol::ClanArguments::kClan, clanID}}) {}

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

// Takes the player out of the clan at once, without waiting for the server, and puts them back if
// the command is undone.
class LeaveClan final : public GameCommand {
public:
    LeaveClan() : GameCommand(Protocol::Methods::ClansLeave, CommandType::deferred) {}

private:
    void Apply() override;
    void Revert() override;

    // Filled by `Apply` and read by `Revert`; neither means anything before that.
    ClanTitleInfo pastClan_;
    std::optional<ParticipantDesc> pastRecord_;
};

struct ClanSearchResult {
    // Tells a failed search from one that found no clans, as the list is empty in both cases.
    bool success = false;
    std::vector<ClanShortData> clans;
};

class SearchClan final : public GameCommand {
public:
    /// An empty filter asks for recommendations.
    explicit SearchClan(const std::string& filter)
        : GameCommand(Protocol::Methods::ClansSearch, {{Protocol::ClanArguments::kFilter, filter}}) {}

    Reply<const ClanSearchResult&> onComplited{this, Protocol::Methods::ClansSearch};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

class GetClanInfo final : public GameCommand {
public:
    explicit GetClanInfo(std::uint64_t clanID)
        : GameCommand(Protocol::Methods::ClansGetInfo, {{Protocol::ClanArguments::kClan, clanID}}) {}

    Reply<const ClanFullData&> onDataReady{this, Protocol::Methods::ClansGetInfo};

private:
    void Confirm(const Json& result, CommandManager& commander) override;
};

// Ignores the answer: it has neither a `Confirm` nor a reply, so the sender does not learn the
// outcome.
class InviteToClanCommand final : public GameCommand {
public:
    explicit InviteToClanCommand(std::uint64_t uid) : GameCommand("clans.admin.invite", {{"uid", uid}}) {}
};

/// Changes a member. Once the server agrees, `PlayerClan`'s signals tell the member list, ahead of
/// `onResult`.
class MemberCommand : public GameCommand {
public:
    // Raised for a refusal too, with false.
    Reply<bool> onResult{this, "clans.admin"};

protected:
    MemberCommand(std::string name, Json::Map params) : GameCommand(std::move(name), std::move(params)) {}

private:
    void Confirm(const Json& result, CommandManager& commander) final;
    // Runs only on success, and should bring `PlayerClan` in line with what the server has done.
    virtual void Succeeded() = 0;
};

class KickFromClan final : public MemberCommand {
public:
    explicit KickFromClan(std::uint64_t uid)
        : MemberCommand(Protocol::Methods::ClansAdminKick, {{Protocol::ClanArguments::kMember, uid}}),
          uid_(uid) {}

private:
    void Succeeded() override;

    std::uint64_t uid_;
};

// The role is kept as well as sent, because the local change is made from these fields and not
// from the answer.
class ChangeRole final : public MemberCommand {
public:
    ChangeRole(std::uint64_t uid, ClanRole role)
        : MemberCommand(Protocol::Methods::ClansAdminSetRole,
                        {{Protocol::ClanArguments::kMember, uid}, {Protocol::ClanArguments::kRole, role}}),
          uid_(uid),
          role_(role) {}

private:
    void Succeeded() override;

    std::uint64_t uid_;
    ClanRole role_;
};

// For the current head, who becomes vice head on success. Only the heir is sent; `oldHead` serves
// the local update alone.
class ClanTransfer final : public MemberCommand {
public:
    ClanTransfer(std::uint64_t oldHead, std::uint64_t newHead)
        : MemberCommand(Protocol::Methods::ClansAdminTransfer, {{Protocol::ClanArguments::kHeir, newHead}}),
          oldHead_(oldHead),
          newHead_(newHead) {}

private:
    void Succeeded() override;

    std::uint64_t oldHead_;
    std::uint64_t newHead_;
};

}  // namespace Tavro
