#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game_ui/buttons/button_controller.h"
#include "ui/sprites/textured_rect.h"
#include "ui/widgets/scrolling_zone.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI::Leaderboard {

/// The rankings' canvas, in screen heights, at the right edge of the screen's content; the table takes this
/// share of it, centred, and a row this share of the table, centred, so that the player's pinned row below
/// can stand under the column.
inline constexpr float kTableCanvasWidth = 0.828f;
inline constexpr float kTableWidthShare = 0.95f;
inline constexpr float kRowWidthShare = 0.92f;

/// The looks of a row: the three podium places, the player's own and the rest.
enum class BoardEntryType { common = 0, player = 1, awesome = 2, best = 3, good = 4 };

/// One row of a ranking: rank and name on the left, the value on the right, on a plate that marks the
/// podium and the player. It builds its labels only when it first comes into view, and is hidden until
/// `Appear`.
class Entry : public TexturedRect, public IInteractable {
public:
    /// Rows sit this far apart, in screen heights.
    static constexpr float kPitch = 0.0487f;

    Entry& SetValue(int value);
    /// With that many decimals, as the boards' times and speeds have three.
    Entry& SetValue(float value, int decimals);
    /// The rating icon, left of the value.
    Entry& CreateIcon();
    /// Builds the labels, once.
    virtual Entry& Create();
    void SetStyleByType(BoardEntryType type);

    virtual void Appear();
    virtual void Desappear();
    virtual void TapAction() = 0;

    void Crop(const StyleRect& clipRect) override;
    void Hover() override;
    void Out() override;

    BoardEntryType entryType() const { return entryType_; }
    int rank() const { return rankV_; }
    const std::string& name() const { return nameV_; }
    bool created() const { return created_; }
    bool hidden() const { return hidden_; }
    const std::string& valueString() const { return valueString_; }
    /// Null until the labels are built.
    Label* rankingLabel() const { return rankingLabel_.get(); }
    Label* valueLabel() const { return valueLabel_.get(); }
    TexturedRect* icon() const { return icon_.get(); }

protected:
    /// The name is shown literally, whatever it holds.
    Entry(int rank, std::string name, BoardEntryType type);

    /// The two markers of the player's row; empty on the others, and until the labels are built.
    const std::vector<Ref<TexturedRect>>& trings() const { return trings_; }

private:
    void Created() override;
    void SetPlayerEntryStyle();

    Ref<Label> rankingLabel_;
    Ref<Label> valueLabel_;
    std::vector<Ref<TexturedRect>> trings_;
    BoardEntryType entryType_;
    int rankV_;
    std::string nameV_;
    Ref<ButtonController> controller_;
    bool created_ = false;
    std::string valueString_;
    Ref<TexturedRect> icon_;
    bool hidden_ = true;
    Ref<TexturedRect> hightlghter_;
};

/// A player's row: a tap opens the player's profile, one at a time.
class PlayerEntry final : public Entry {
public:
    PlayerEntry(int rank, std::string name, BoardEntryType type, std::uint64_t playerId,
                std::string clanName);

    Entry& Create() override;
    void Appear() override;
    void Desappear() override;
    void TapAction() override;

    std::uint64_t playerId() const { return playerId_; }
    /// Null for a player without a clan, or before the labels are built.
    Label* clanLabel() const { return clanLabel_.get(); }

    /// A profile opened from a row is open: the other rows take no taps.
    static inline ProcessWide<bool> windowOpenned = false;

private:
    float ValueColumn() const;
    void FitClanTag(float room);

    std::uint64_t playerId_;
    std::string clanName_;
    Ref<Label> clanLabel_;
};

/// A clan's row: a tap opens the clan's info window, one at a time.
class ClanEntry final : public Entry {
public:
    ClanEntry(int rank, std::string name, BoardEntryType type, std::uint64_t clanId);

    void TapAction() override;

    std::uint64_t clanId() const { return clanId_; }

    /// A clan opened from a row is open: the other rows take no taps.
    static inline ProcessWide<bool> windowOpenned = false;

private:
    std::uint64_t clanId_;
};

/// The scrolling list of one ranking. It is filled in one go, reports once that the last row is in, and
/// keeps the pinned own row shown exactly while the own row of the list is out of view.
class FillingTable final : public ScrollingZoneVertical {
public:
    FillingTable();

    /// Makes room for that many rows.
    void SetRange(int count);
    /// Places the next row, hidden. Rows beyond the range are refused with a throw.
    void AddEntry(Entry& entry);
    /// A null row leaves the table without one.
    void SetControlOuterEntry(Entry* entry);
    /// Raised once, on the frame after the last row, with every action added.
    FillingTable& OnFillied(Action action);
    /// Takes back the last action added for that owner and method; one added twice is raised once more.
    template <class Method>
    FillingTable& OnFillied_Remove(const Object* owner, Method method) {
        const auto last = std::find_if(onFillied_.rbegin(), onFillied_.rend(),
                                       [&](const Action& action) { return action.Is(owner, method); });
        if (last != onFillied_.rend()) {
            onFillied_.erase(std::next(last).base());
        }
        return *this;
    }
    /// Shows every row.
    void Loaded();
    void UpdateOuterEntryVisiblity();

    void Update() override;
    void Remove() override;

    int range() const { return range_; }
    const std::vector<Ref<Entry>>& entrys() const { return entrys_; }
    Entry* outerEntry() const { return outerEntry_.get(); }
    Entry* playerEntryInList() const { return playerEntryInList_.get(); }
    bool fillied() const { return fillied_; }

private:
    std::vector<Ref<Entry>> entrys_;
    int range_ = 0;
    Ref<Entry> outerEntry_;
    Ref<Entry> playerEntryInList_;
    bool filling_ = false;
    std::vector<Action> onFillied_;
    bool fillied_ = false;
};

}  // namespace Tavro::UI::Leaderboard
