/*
 * Moves race results and rewards between structs and chunks. Readers and writers must agree on
 * field order, which differs from the order of declaration. A winner's reward is longer than a
 * loser's, and its first byte tells which one follows.
 */
#include "rules/race/race_result.h"

#include "rules/race/buffer_writer.h"

namespace Tavro {
namespace {

constexpr int kEndedFlag = 1;
constexpr int kWinnerFlag = 2;

// On the wire, "never" is any negative time.
float ReadSprint(Chank& chank) {
    const float seconds = chank.ReadFixedFloat();
    return seconds < 0 ? RaceResult::kNever : seconds;
}

// `kNever` goes out as -1 and comes back as `kNever`. A NaN fails the comparison, so it is sent as
// never too.
void WriteSprint(BufferWriter& writer, float seconds) {
    writer.WriteFixedFloat(seconds < RaceResult::kNever ? seconds : -1);
}

}  // namespace

RaceResult RaceResult::Read(Chank& chank) {
    RaceResult result;
    result.finishSpeed = chank.ReadFixedFloat();
    result.finishTime = chank.ReadFixedFloat();
    result.to60 = ReadSprint(chank);
    result.to100 = ReadSprint(chank);
    const int flags = chank.ReadByte();
    result.raceEnded = (flags & kEndedFlag) != 0;
    result.winner = (flags & kWinnerFlag) != 0;
    return result;
}

void RaceResult::Write(BufferWriter& writer) const {
    writer.WriteFixedFloat(finishSpeed);
    writer.WriteFixedFloat(finishTime);
    WriteSprint(writer, to60);
    WriteSprint(writer, to100);
    writer.WriteByte((raceEnded ? kEndedFlag : 0) | (winner ? kWinnerFlag : 0));
}

CurrentRaceReward CurrentRaceReward::Read(Chank& chank) {
    CurrentRaceReward reward;
    reward.isWinner = chank.ReadByte() != 0;
    reward.rating = chank.ReadShort();
    // A loser's reward is 3 bytes and a winner's 7. Reading on for a loser would eat into whatever
    // follows or run off the chunk; silver, chest and arena keep their defaults instead.
    if (reward.isWinner) {
        reward.silver = chank.ReadShort();
        reward.chest = static_cast<ChestType>(chank.ReadByte());
        reward.arena = chank.ReadByte();
    }
    return reward;
}

void CurrentRaceReward::Write(BufferWriter& writer) const {
    writer.WriteByte(isWinner);
    writer.WriteShort(rating);
    if (isWinner) {
        writer.WriteShort(silver);
        writer.WriteByte(static_cast<int>(chest));
        writer.WriteByte(arena);
    }
}

}  // namespace Tavro
