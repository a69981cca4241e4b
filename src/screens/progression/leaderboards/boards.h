#pragma once

#include <vector>

#include "commands/meta/leaderboard.h"
#include "core/callback.h"

namespace Tavro::UI::Leaderboard {

class Entry;
class FillingTable;

/// What a board's request came to, besides rows to show.
enum class BoardLoss { empty, failed };

/// The model of one ranking: it asks the server for it, works out the player's own rank, turns the records
/// into rows and builds the pinned own row. It keeps its table once filled. A board that came back empty or
/// failed is not loaded, and asks again when it is next chosen.
class Board : public Object {
public:
    /// `onReady` once the ranking has rows; `onLoss` when it has none, or the request failed.
    void StartLoad(Action onReady, Handler<BoardLoss> onLoss);
    /// Fills the table with every row and the pinned one.
    virtual void FillTable(FillingTable& table) = 0;
    /// Shows the table scrolled to the top, or hides it.
    void ActiveTable(bool active);
    /// The pinned own row, made on first call; null when the player has no rank to show.
    virtual Entry* GetOuterEntry() = 0;
    /// Lets go of its request, its table and whoever waits for it.
    void Remove() override;

    bool loaded() const { return loaded_; }
    FillingTable* fillingTable() const { return fillingTable_.get(); }
    Entry* outerEntry() const { return outerEntry_.get(); }

protected:
    /// A new request each time, for one that failed cannot be sent again.
    virtual Ref<Command> MakeLoadCommand() = 0;
    /// The answer had rows.
    void Arrived();
    void CameEmpty();

    bool loaded_ = false;
    Ref<FillingTable> fillingTable_;
    Ref<Entry> outerEntry_;

private:
    void Failed();

    Action onBoardReady_;
    Handler<BoardLoss> onLoss_;
    Ref<Command> loadCommand_;
};

/// What the five rankings share. The server's "count" may say more than the records it sent, so only the
/// records are counted: they are what the table shows.
template <class TRecord>
class OddBoard : public Board {
public:
    const BoardDesc<TRecord>& board() const { return board_; }
    /// From 1; 0 until the player's record has been placed.
    int fixedRank() const { return fixedRank_; }

    void OnBoardReady(const BoardDesc<TRecord>& board) {
        if (board.records.empty()) {
            loaded_ = false;
            return CameEmpty();
        }
        loaded_ = true;
        board_ = board;
        FixCurrentRecordRank();
        Arrived();
    }

    void FillTable(FillingTable& table) override;

protected:
    OddBoard() : own_(TRecord::Own()) {}

    /// The player's record is at least as good as the last listed one.
    virtual bool CompareFixingValue() const = 0;
    /// Listed record `i`, from 0, is the player's.
    virtual bool CheckID(int i) const = 0;
    /// The row of rank `rank`, from 1.
    virtual void AddEntry(int rank) = 0;

    int listed() const { return static_cast<int>(board_.records.size()); }
    const TRecord& last() const { return board_.records.back(); }
    const TRecord& ownRecord() const { return board_.currentRecord.record; }

    Ref<Command> MakeLoadCommand() override {
        Ref<LoadLeaderboard<TRecord>> command = Make<LoadLeaderboard<TRecord>>(own_);
        command->onBoardReady = {this, &OddBoard::OnBoardReady};
        return command;
    }

    BoardDesc<TRecord> board_;
    int fixedRank_ = 0;

private:
    void FixCurrentRecordRank() {
        if (CompareFixingValue()) {
            for (int i = 0; i < listed(); ++i) {
                if (CheckID(i)) {
                    fixedRank_ = i + 1;
                    return;
                }
            }
            return;
        }
        const int place = board_.currentRecord.place;
        fixedRank_ = place > listed() ? place : listed() + 1;
    }

    /// As it was when the screen was built.
    TRecord own_;
};

class QuarterBoard final : public OddBoard<TimeRecord> {
public:
    Entry* GetOuterEntry() override;

private:
    bool CompareFixingValue() const override;
    bool CheckID(int i) const override;
    void AddEntry(int rank) override;
};

class RatingBoard final : public OddBoard<RatingBoardRecord> {
public:
    Entry* GetOuterEntry() override;

private:
    bool CompareFixingValue() const override;
    bool CheckID(int i) const override;
    void AddEntry(int rank) override;
};

class SpeedBoard final : public OddBoard<SpeedRecord> {
public:
    Entry* GetOuterEntry() override;
    /// Metres per second to the miles per hour that the rows show.
    static float TransformSpeedUnits(float metresPerSecond);

private:
    bool CompareFixingValue() const override;
    bool CheckID(int i) const override;
    void AddEntry(int rank) override;
};

class DonationBoard final : public OddBoard<DonationBoardRecord> {
public:
    Entry* GetOuterEntry() override;

private:
    bool CompareFixingValue() const override;
    bool CheckID(int i) const override;
    void AddEntry(int rank) override;
};

/// Clans by rating. The server does not tell the player's clan rating, so the pinned row takes the clan's
/// listed row; a clan that is not listed has none.
class ClanRatingBoard final : public OddBoard<ClanBoardRecord> {
public:
    Entry* GetOuterEntry() override;

private:
    bool CompareFixingValue() const override;
    bool CheckID(int i) const override;
    void AddEntry(int rank) override;
};

}  // namespace Tavro::UI::Leaderboard
