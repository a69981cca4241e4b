/*
 * Loads rankings and turns their records into table rows, with the player's own row pinned below
 * the list. StartLoad sends the request; the answer reaches OnBoardReady, which stores the
 * records, works out the own rank and calls back through Arrived or CameEmpty. FillTable then adds
 * the rows and hands the table its pinned row, and ActiveTable shows or hides both. The concrete
 * boards differ in which value they compare, how they recognise the player and how they print a
 * row.
 */
#include "screens/progression/leaderboards/boards.h"

#include <fmt/core.h>

#include "framework/net/command.h"
#include "rules/race/race_info.h"
#include "screens/progression/leaderboards/filling_table.h"

namespace Tavro::UI::Leaderboard {
namespace {

// In screen heights, so that the pinned row, which lies outside the table, is as wide as the
// listed ones.
constexpr float kRowWidth = kTableCanvasWidth * kTableWidthShare * kRowWidthShare;
/// Times and speeds are shown to the thousandth.
constexpr int kDecimals = 3;

/// The podium has looks of its own, even for the player; further down only the player's row stands out.
BoardEntryType LookOf(int rank, int fixedRank) {
    // Ranks 1, 2 and 3 become the enumerators with the values 2, 3 and 4, so the order of
    // BoardEntryType matters here.
    if (rank <= 3) {
        return static_cast<BoardEntryType>(rank + 1);
    }
    return rank == fixedRank ? BoardEntryType::player : BoardEntryType::common;
}

/// Built with its labels, at the bottom of the screen's content, below the table's frame, and faded out.
Entry& Pin(Entry& entry, FillingTable& table) {
    // A listed row makes its labels when scrolling first brings it into view; this one has them
    // made at once.
    entry.Create();
    // Under the list's column, which stands centred in the canvas at the content's right edge.
    entry.Style(fmt::format("w:{}sh;h:0.042sh;b:0sh;r:{}sh;z-index:10;", kRowWidth,
                            (kTableCanvasWidth - kRowWidth) / 2));
    // Two levels above the table, the row does not scroll with the list. If there is no such
    // element, the table itself holds it.
    Element* holder = table.parentNode() ? table.parentNode()->parentNode() : nullptr;
    (holder ? *holder : static_cast<Element&>(table)).Append(entry);
    return entry;
}

template <class Record>
Ref<PlayerEntry> PlayerRow(int rank, const Record& record, BoardEntryType look, bool withClan) {
    // With an empty clan name the row makes no clan label.
    return Make<PlayerEntry>(rank, record.desc.name, look, record.desc.uid,
                             withClan ? record.desc.clanName : std::string());
}

// The table places a row by the number already added, so rows must come in rank order.
void AddRow(FillingTable& table, Entry& row) {
    row.Style(fmt::format("w:{}%;h:0.042sh;c:0sh;", kRowWidthShare * 100));
    table.AddEntry(row);
}

}  // namespace

void Board::StartLoad(Action onReady, Handler<BoardLoss> onLoss) {
    onBoardReady_ = std::move(onReady);
    onLoss_ = std::move(onLoss);
    loadCommand_ = MakeLoadCommand();
    // Callbacks and subscription are in place before Register, so even an immediate answer finds
    // them.
    loadCommand_->onUndo.Subscribe(this, &Board::Failed);
    loadCommand_->Register();
}

void Board::Remove() {
    Object::Remove();
    // Arrived, CameEmpty and Failed test these callbacks, so an answer that comes after removal
    // calls nobody.
    onBoardReady_ = {};
    onLoss_ = {};
    loadCommand_ = {};
    fillingTable_ = {};
    outerEntry_ = {};
}

void Board::ActiveTable(bool active) {
    if (!fillingTable_) {
        return;
    }
    if (!active) {
        fillingTable_->BlockScrilling(true);
        // The pinned row is not part of the table, so hiding the table would leave it on the
        // screen.
        if (outerEntry_) {
            outerEntry_->Desappear();
        }
        fillingTable_->Hide();
        return;
    }
    // The order matters: the visibility check returns early while the table is hidden, and it
    // reads the scroll offset, so the table is shown and sent to the top first.
    fillingTable_->Show();
    fillingTable_->ScrollintTo(0);
    fillingTable_->UpdateOuterEntryVisiblity();
    fillingTable_->BlockScrilling(false);
}

void Board::Arrived() {
    if (onBoardReady_) {
        onBoardReady_();
    }
}

void Board::CameEmpty() {
    if (onLoss_) {
        onLoss_(BoardLoss::empty);
    }
}

void Board::Failed() {
    // An undo that follows a successful answer is not reported as a loss.
    if (onLoss_ && !loaded_) {
        onLoss_(BoardLoss::failed);
    }
}

template <class TRecord>
void OddBoard<TRecord>::FillTable(FillingTable& table) {
    // Kept before anything else, because AddEntry and GetOuterEntry both use it. SetRange must
    // also precede the rows: it clears the old ones and sets the limit beyond which the table
    // throws.
    fillingTable_ = table;
    table.SetRange(listed());
    for (int rank = 1; rank <= listed(); ++rank) {
        AddEntry(rank);
    }
    table.SetControlOuterEntry(GetOuterEntry());
}

// The template's body is in this source file, so a board with a new record type needs its own line
// here to link.
template class OddBoard<TimeRecord>;
template class OddBoard<RatingBoardRecord>;
template class OddBoard<SpeedRecord>;
template class OddBoard<DonationBoardRecord>;
template class OddBoard<ClanBoardRecord>;

// Less time is better. With a last listed time of 13.0, an own 12.4 is looked up among the rows,
// while 13.5 takes the server's place: with 100 rows, place 250 stays 250 and place 0 becomes 101.
bool QuarterBoard::CompareFixingValue() const {
    return ownRecord().time <= last().time;
}

bool QuarterBoard::CheckID(int i) const {
    return board_.records.at(static_cast<std::size_t>(i)).desc.uid == ownRecord().desc.uid;
}

void QuarterBoard::AddEntry(int rank) {
    // Ranks count from 1 and records from 0, so rank 7 reads index 6; at() throws if the rank is
    // not listed.
    const TimeRecord& record = board_.records.at(static_cast<std::size_t>(rank - 1));
    const Ref<PlayerEntry> row = PlayerRow(rank, record, LookOf(rank, fixedRank_), true);
    row->SetValue(record.time, kDecimals);
    AddRow(*fillingTable_, *row);
}

Entry* QuarterBoard::GetOuterEntry() {
    // Made once and then reused. A rank of 0 means the player has not been placed, and the result
    // is null. Pin needs the table, so FillTable must have run.
    if (!outerEntry_ && fixedRank_ > 0) {
        const Ref<PlayerEntry> row = PlayerRow(fixedRank_, ownRecord(), BoardEntryType::player, false);
        row->SetValue(ownRecord().time, kDecimals);
        outerEntry_ = Pin(*row, *fillingTable_);
    }
    return outerEntry_.get();
}

bool RatingBoard::CompareFixingValue() const {
    // A higher rating is better, and a tie with the last row still counts as good enough to be
    // listed.
    return ownRecord().rating >= last().rating;
}

bool RatingBoard::CheckID(int i) const {
    return board_.records.at(static_cast<std::size_t>(i)).desc.uid == ownRecord().desc.uid;
}

void RatingBoard::AddEntry(int rank) {
    const RatingBoardRecord& record = board_.records.at(static_cast<std::size_t>(rank - 1));
    const Ref<PlayerEntry> row = PlayerRow(rank, record, LookOf(rank, fixedRank_), true);
    // The icon is added before the labels are made, so that fitting the clan tag leaves room for
    // it.
    row->SetValue(record.rating).CreateIcon();
    AddRow(*fillingTable_, *row);
}

Entry* RatingBoard::GetOuterEntry() {
    if (!outerEntry_ && fixedRank_ > 0) {
        const Ref<PlayerEntry> row = PlayerRow(fixedRank_, ownRecord(), BoardEntryType::player, false);
        row->SetValue(ownRecord().rating).CreateIcon();
        outerEntry_ = Pin(*row, *fillingTable_);
        outerEntry_->SetName("outerEntry");
    }
    return outerEntry_.get();
}

bool SpeedBoard::CompareFixingValue() const {
    // Both sides are in metres per second; the conversion is for display alone.
    return ownRecord().speed >= last().speed;
}

bool SpeedBoard::CheckID(int i) const {
    return board_.records.at(static_cast<std::size_t>(i)).desc.uid == ownRecord().desc.uid;
}

float SpeedBoard::TransformSpeedUnits(float metresPerSecond) {
    // For example, 100 metres per second come to about 223.694 miles per hour.
    return metresPerSecond * kMphPerMetrePerSecond;
}

void SpeedBoard::AddEntry(int rank) {
    const SpeedRecord& record = board_.records.at(static_cast<std::size_t>(rank - 1));
    const Ref<PlayerEntry> row = PlayerRow(rank, record, LookOf(rank, fixedRank_), true);
    row->SetValue(TransformSpeedUnits(record.speed), kDecimals);
    AddRow(*fillingTable_, *row);
}

Entry* SpeedBoard::GetOuterEntry() {
    if (!outerEntry_ && fixedRank_ > 0) {
        const Ref<PlayerEntry> row = PlayerRow(fixedRank_, ownRecord(), BoardEntryType::player, false);
        row->SetValue(TransformSpeedUnits(ownRecord().speed), kDecimals);
        outerEntry_ = Pin(*row, *fillingTable_);
    }
    return outerEntry_.get();
}

bool DonationBoard::CompareFixingValue() const {
    return ownRecord().donation >= last().donation;
}

bool DonationBoard::CheckID(int i) const {
    return board_.records.at(static_cast<std::size_t>(i)).desc.uid == ownRecord().desc.uid;
}

void DonationBoard::AddEntry(int rank) {
    const DonationBoardRecord& record = board_.records.at(static_cast<std::size_t>(rank - 1));
    // No clan tag is asked for here, unlike in the other player boards.
    const Ref<PlayerEntry> row = PlayerRow(rank, record, LookOf(rank, fixedRank_), false);
    row->SetValue(record.donation);
    AddRow(*fillingTable_, *row);
}

Entry* DonationBoard::GetOuterEntry() {
    if (!outerEntry_ && fixedRank_ > 0) {
        const Ref<PlayerEntry> row = PlayerRow(fixedRank_, ownRecord(), BoardEntryType::player, false);
        row->SetValue(ownRecord().donation);
        outerEntry_ = Pin(*row, *fillingTable_);
    }
    return outerEntry_.get();
}

bool ClanRatingBoard::CompareFixingValue() const {
    return ownRecord().rating <= last().rating;
}

bool ClanRatingBoard::CheckID(int i) const {
    // Matched by the clan, not by a player's uid.
    return board_.records.at(static_cast<std::size_t>(i)).desc.clanID == ownRecord().desc.clanID;
}

void ClanRatingBoard::AddEntry(int rank) {
    const ClanBoardRecord& record = board_.records.at(static_cast<std::size_t>(rank - 1));
    const Ref<ClanEntry> row =
        Make<ClanEntry>(rank, record.desc.name, LookOf(rank, fixedRank_), record.desc.clanID);
    row->SetValue(record.rating).CreateIcon();
    AddRow(*fillingTable_, *row);
}

Entry* ClanRatingBoard::GetOuterEntry() {
    if (outerEntry_ || fixedRank_ <= 0) {
        return outerEntry_.get();
    }
    // The own record's rating is unknown, -1, whenever the server placed the clan; the listed row knows it.
    ClanBoardRecord record = ownRecord();
    // At rank 5 the record at index 4 replaces the local copy, and the stored board stays as it
    // was.
    if (record.rating == -1 && fixedRank_ <= listed()) {
        record = board_.records.at(static_cast<std::size_t>(fixedRank_ - 1));
    }
    // Without a known rating there is no row to pin. Nothing is kept, so a later call tries again,
    // and the table accepts the null.
    if (record.rating == -1) {
        return nullptr;
    }
    const Ref<ClanEntry> row =
        Make<ClanEntry>(fixedRank_, record.desc.name, BoardEntryType::player, record.desc.clanID);
    row->SetValue(record.rating).CreateIcon();
    outerEntry_ = Pin(*row, *fillingTable_);
    return outerEntry_.get();
}

}  // namespace Tavro::UI::Leaderboard
