// A datagram to the game or to the race server, as its first byte says. The readers may throw what their
// headers say, never more, and never read outside the datagram.
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "rules/race/car_snapshot.h"
#include "rules/race/chank.h"
#include "rules/race/race_request.h"
#include "rules/race/reward_stream.h"
#include "rules/race/state_frame.h"

namespace {

using namespace Tavro;

void ReadAsTheGame(Bytes datagram) {
    DatagrammParser parser(datagram);
    parser.sessionID();
    while (std::optional<Chank> chank = parser.TryGetNextChank()) {
        try {
            switch (chank->chankType()) {
                case ChankType::raceInitData: chank->ReadByte(); break;
                case ChankType::raceState:
                    StateFrame::Read(*chank, false);
                    chank->ResetReader();
                    StateFrame::Read(*chank, true);
                    break;
                case ChankType::physicFrame: PhysicsSnapshot::Read(*chank); break;
                case ChankType::metadata:
                    chank->ReadShort();
                    chank->ReadShort();
                    break;
                case ChankType::soloRewards:
                    // The list of each participant before the reader's own.
                    ReadRewardList(*chank);
                    ReadRewardList(*chank);
                    break;
                default: break;
            }
        } catch (const std::out_of_range&) {
        }
    }
}

void ReadAsTheServer(Bytes datagram) {
    if (const std::optional<RaceRequest> request = RaceRequest::Read(datagram)) {
        ControlRecord::Read(request->payload);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Bytes datagram(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        ReadAsTheGame(datagram);
    } else {
        ReadAsTheServer(datagram);
    }
    return 0;
}
