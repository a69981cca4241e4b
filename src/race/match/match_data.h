#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogues/car_info.h"
#include "core/signal.h"
#include "game/clans/clan_data.h"
#include "race/match/match_component.h"
#include "rules/cards/deck_snapshot.h"
#include "rules/protocol/race_events.h"
#include "rules/race/race_info.h"
#include "rules/race/server_socket_address.h"

namespace Tavro {

struct PlayerInfo {
    std::string name = "unknown";
    int rating = 0;
};

/// One side of a match.
struct Claim {
    void ParseData(const Json& source);

    bool isPlayer = false;
    /// 0 until the server has registered it.
    int claimID = 0;
    PlayerInfo playerInfo;
    DeckSnapshot deck;
    CarInfo car;
    std::optional<ClanTitleInfo> clan;
};

/// Where the race server waits for the player.
struct RaceStarted {
    ServerSocketAddress address;
    std::uint16_t sessionID = 0;
};

/// One race, from the moment the player asks for it until the race server takes over: registered, then
/// matched, then started. It hears the server's events for its own claim until it is removed.
class MatchData : public Object {
public:
    static constexpr int kNoOpponent = Protocol::ClaimMatched::kNoOpponent;

    /// Registers the command that claims this kind of race.
    virtual void SendRegisterRequest() = 0;
    // For that command.
    void SetAsRegistred();
    /// Raises `onRefused` and removes the match. `reason` is the server's word for why, if it gave one.
    void SetAsRefused(std::string reason = {});
    /// Empty unless the server turned the claim down with a reason.
    const std::string& refusal() const { return refusal_; }

    void AddComponent(Ref<MatchComponent> component) { components_.push_back(std::move(component)); }
    const std::vector<Ref<MatchComponent>>& components() const { return components_; }
    /// Those that are a `T`, in their order.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const Ref<MatchComponent>& component : components_) {
            if (T* fitting = dynamic_cast<T*>(component.get())) {
                found.push_back(fitting);
            }
        }
        return found;
    }
    template <class T>
    T* GetComponent() const {
        const std::vector<T*> found = GetComponents<T>();
        return found.empty() ? nullptr : found.front();
    }
    // Both are passed on to every component.
    void RaceReady(RaceClient& race) const;
    void RaceConnected(RaceConnection& connection) const;

    void Remove() override;

    bool isRegistred() const { return isRegistred_; }
    bool IsMatched() const { return isMatched_; }
    bool isStarted() const { return isStarted_; }
    /// The opponent's place among the race server's participants.
    int OpponentIndex() const { return opponentIndex_; }
    int matchID() const { return matchID_; }

    const Tavro::RaceInfo RaceInfo;
    bool SoloRace = false;
    /// The lobby is shown while the match is made.
    bool UseLobby = true;
    /// The dashboard shows no shift zones.
    bool hideThm = false;
    Claim PlayerClaim{.isPlayer = true};
    std::optional<Claim> OpponentClaim;

    Signal<> onRegistred;
    /// There will be no race, so its environment has to go.
    Signal<> onRefused;
    /// With the opponent's claim; null in a solo race.
    Signal<const Claim*> OnMatched;
    Signal<const RaceStarted&> onRaceStarted;

protected:
    explicit MatchData(Tavro::RaceInfo raceInfo);

private:
    void ClaimMatched(const Json& params);
    void MatchStarted(const Json& params);

    std::vector<Ref<MatchComponent>> components_;
    bool isRegistred_ = false;
    bool isMatched_ = false;
    bool isStarted_ = false;
    int opponentIndex_ = kNoOpponent;
    int matchID_ = 0;
    std::string refusal_;
};

}  // namespace Tavro
