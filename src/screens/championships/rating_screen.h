#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game_ui/stack/screen.h"
#include "screens/progression/leaderboards/filling_table.h"

namespace YarroSDK::UI {
class Label;
class StretchHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro {
class Championship;
class GetTopList;
enum class ChampinshipState;
struct DragParticipant;
}  // namespace Tavro

namespace Tavro::UI {
class CustomItemCanvas;
class ExpireTimer;
class IconButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

/// A row of a championship's standings: place, name, clan, best time and the races used. A tap opens the
/// player's profile, one at a time.
class ChampionshipEntry final : public Leaderboard::Entry {
public:
    ChampionshipEntry(int trys, int maxTrys, int rankPosition, std::string name, std::uint64_t playerId,
                      std::string clanName, Leaderboard::BoardEntryType entryType);

    Entry& Create() override;
    void Appear() override;
    void Desappear() override;
    void TapAction() override;

    std::uint64_t playerId() const { return playerId_; }
    /// Null for a player without a clan, or before the labels are built.
    Label* clanLabel() const { return clanLabel_.get(); }
    Label* champTrysLabel() const { return champTrysLabel_.get(); }
    /// Null below the third place.
    TexturedRect* medalIcon() const { return medalIcon_.get(); }

    /// A profile opened from a championship's row is open.
    static inline ProcessWide<bool> windowOpenned = false;

private:
    std::uint64_t playerId_;
    std::string clanName_;
    int trysValue_;
    int maxTrysValue_;
    Ref<Label> clanLabel_;
    Ref<Label> champTrysLabel_;
    Ref<TexturedRect> medalIcon_;
};

/// The top of a championship's standings, as many places as win prizes, and its end countdown.
class ChampionshipRatingScreen final : public CanvasScreen {
public:
    /// Rows of the table.
    static constexpr int kTableRows = 10;

    explicit ChampionshipRatingScreen(Championship& championship);

    void Deactivation(Action onComplited) override;
    void Appear() override;
    void Desappear() override;

    Leaderboard::FillingTable& fillingTable() const { return *fillingTable_; }
    /// Null unless there is nothing to show.
    Label* noRecordsLabel() const { return noRecordsLabel_.get(); }
    Label& statusLabel() const { return *statusLabel_; }
    ExpireTimer& timer() const { return *timer_; }

private:
    void Created() override;
    void CreateComponents();
    void ChangeState(const ChampinshipState& state);
    void FillTableAfterLoad(const std::vector<DragParticipant>& participants);
    void CreateNoPlayerLabel();
    void UnbindEvents();

    Ref<Championship> championship_;
    Ref<GetTopList> commad_;
    Ref<Label> titleLabel_;
    Ref<StretchHorizontal> headEndLine_;
    Ref<IconButton> infoBtn_;
    Ref<CustomItemCanvas> tableCanvas_;
    Ref<Label> noRecordsLabel_;
    Ref<Leaderboard::FillingTable> fillingTable_;
    Ref<Rect> timerRect_;
    Ref<Label> statusLabel_;
    Ref<ExpireTimer> timer_;
};

}  // namespace Tavro::UI::Events
