#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game_ui/windows/large_titled_window.h"

namespace Tavro {
struct FullPlayerData;
}

namespace Tavro::UI {

class CarSkinLargeCard;
class SmallTuningInfo;

namespace Clans {

class ParticipantSettingsMenu;

/// Another player's profile: name, clan, active car and deck, and ten figures, all from one request that is
/// sent when the window opens. An officer who looks at a member of his own clan also gets the member menu.
/// It shows itself: make it with `Make`, not `OpenWindow`. Keeping to one profile at a time is the opener's
/// rule; an answer that comes after the window has closed is dropped.
class PlayerInfoWindow final : public LargeTitledWindow {
public:
    static constexpr int kStatisticRows = 10;

    /// Without a name the title reads "load" until the answer. The name is shown as it stands.
    PlayerInfoWindow(std::uint64_t uid, std::optional<std::string> name);

    void Appear() override;
    void Desappear() override;

    std::uint64_t userID() const { return userID_; }
    const std::optional<std::string>& name() const { return name_; }
    /// The value shown in statistic row `row`.
    const Label& statValue(int row) const { return *statLabel_.at(2 * row + 1); }
    const Label& clanNameLabel() const { return *clanNameLabel_; }
    /// Null unless the viewer may manage the player.
    ParticipantSettingsMenu* participantSettings() const { return participantSettings_.get(); }
    bool loaded() const { return loaded_; }

    /// The texts of the statistic rows for this profile, in order.
    static std::vector<std::string> StatisticTexts(const FullPlayerData& data);
    /// Whether the local player may manage this one through the member menu.
    static bool OffersMemberMenu(const FullPlayerData& data);

private:
    void Created() override;
    void CreateComponents();
    void CreateStatistics();
    void DataReady(const FullPlayerData& data);
    void ShowClan(const FullPlayerData& data);
    void ShowCar(const FullPlayerData& data);
    void CreateMemberMenu(const FullPlayerData& data);

    std::uint64_t userID_;
    std::optional<std::string> name_;
    Ref<Panel> clanNameBack_;
    Ref<Label> clanNameLabel_;
    Ref<Panel> emblemBack_;
    Ref<TexturedRect> emblem_;
    Ref<TexturedRect> verticalDividerLine_;
    std::vector<Ref<Label>> statLabel_;
    std::vector<Ref<TexturedRect>> statBack_;
    Ref<Rect> deckHolder_;
    Ref<ParticipantSettingsMenu> participantSettings_;
    Ref<CarSkinLargeCard> playerCar_;
    Ref<SmallTuningInfo> smallTuningInfo_;
    bool arreared_ = false;
    bool loaded_ = false;
};

}  // namespace Clans
}  // namespace Tavro::UI
