/*
 * Turns a race state into its message body and back. Read and Write keep the same order: step,
 * state and time, then the countdown, rewards or results that the state calls for. Both ask
 * ResultCount how many results follow, so the two ends must agree on `solo` or the bytes are
 * misread.
 */
#include "rules/race/state_frame.h"

#include <algorithm>
#include <limits>

#include "core/numbers.h"
#include "rules/race/buffer_writer.h"

namespace Tavro {
namespace {

constexpr float kMillisecond = 0.001f;

template <class Field>
int ToMilliseconds(float seconds) {
    // The clamp keeps a time inside its field: 70 s gives 70000, which becomes 65535 for an
    // unsigned short, and a negative time becomes 0.
    return std::clamp<int>(AddHalfAndTruncate(seconds * 1000), 0, std::numeric_limits<Field>::max());
}

std::size_t ResultCount(RaceStateID state, bool solo) {
    // The other ended states have two results whatever `solo` says.
    if (state == RaceStateID::ended_testing || (state == RaceStateID::ended_custom && solo)) {
        return 1;
    }
    return IsEnded(state) ? 2 : 0;
}

}  // namespace

StateFrame StateFrame::Read(Chank& chank, bool solo) {
    StateFrame frame;
    frame.step = chank.ReadShort();
    frame.stateID = RaceStateID{chank.ReadByte()};
    frame.stateTime = static_cast<float>(chank.ReadUShort()) * kMillisecond;
    if (frame.stateID == RaceStateID::starting) {
        frame.countdown = StartingCountdown{chank.ReadByte()};
        frame.changeDelay = static_cast<float>(chank.ReadShort()) * kMillisecond;
    }
    if (frame.stateID == RaceStateID::ended_mmr) {
        // A braced list is evaluated left to right, so the rewards are read in the order in which
        // Write puts them.
        frame.rewards = {CurrentRaceReward::Read(chank), CurrentRaceReward::Read(chank)};
    }
    for (RaceResult& result : std::span(frame.results).first(ResultCount(frame.stateID, solo))) {
        result = RaceResult::Read(chank);
    }
    return frame;
}

void StateFrame::Write(BufferWriter& writer, bool solo) const {
    writer.WriteShort(step);
    writer.WriteByte(static_cast<int>(stateID));
    writer.WriteShort(ToMilliseconds<std::uint16_t>(stateTime));
    if (stateID == RaceStateID::starting) {
        writer.WriteByte(static_cast<int>(countdown));
        writer.WriteShort(ToMilliseconds<std::int16_t>(changeDelay));
    }
    if (stateID == RaceStateID::ended_mmr) {
        rewards[0].Write(writer);
        rewards[1].Write(writer);
    }
    for (const RaceResult& result : std::span(results).first(ResultCount(stateID, solo))) {
        result.Write(writer);
    }
}

}  // namespace Tavro
