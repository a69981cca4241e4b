/*
 * Plays the game's side of a race over UDP. The caller runs `Update` again and again: it takes in
 * the waiting datagrams through `Receive`, which updates the newest frame and the car data, and
 * then sends whatever the server has not yet confirmed. Nothing is sent just once, so a lost
 * datagram is made good by a later `Update`. The lists of states, counts and rewards are there for
 * a test to inspect.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/clock.h"
#include "rules/race/buffer_writer.h"
#include "rules/race/car_snapshot.h"
#include "rules/race/chank.h"
#include "rules/race/race_request.h"
#include "rules/race/reward_stream.h"
#include "rules/race/state_frame.h"
#include "server/race/udp_link.h"

namespace Tavro::Server {

/// The least that a game must do to race: it connects, keeps the newest frame and sends its controls.
struct BareClient {
    /// `from` is the address of the player's game link.
    BareClient(const Clock& clock, std::uint16_t serverPort, std::uint16_t sessionID,
               const std::string& from = "127.0.0.1")
        : link(clock, from, 0), server{0x7F000001, serverPort}, session(sessionID) {}

    void Send(RequestCode code, Bytes payload = {}) {
        BufferWriter writer;
        RaceRequest{code, session, payload}.Write(writer);
        link.Send(server, writer.bytes());
    }

    void SendControls() {
        BufferWriter record;
        controls.Write(record);
        Send(RequestCode::controllState, record.bytes());
    }

    void Update() {
        link.Poll([this](const Peer&, Bytes datagram) { Receive(datagram); });
        if (!connected) {
            Send(RequestCode::connecting, kConnectPayload);
        }
        // Shifts up once the last change has taken effect. In gear 2 with target 2, 6000 rpm is
        // above 5900, so the target becomes 3, and no further shift follows until gear 3 is
        // active.
        if (index >= 0 && cars[index].activeGear == controls.targetGear && cars[index].rpm > shiftAt &&
            cars[index].acceleration > 0) {
            ++controls.targetGear;
            ++controls.version;
        }
        // The controls are sent again at each update until the server reports their version back.
        if (index >= 0 && versions[index] != controls.version) {
            SendControls();
        }
        if (IsEnded(frame.stateID) && acknowledges) {
            Send(RequestCode::endingAcknowledge);
        }
    }

    void Receive(Bytes datagram) {
        DatagrammParser parser(datagram);
        EXPECT_EQ(parser.sessionID(), session);
        while (std::optional<Chank> chank = parser.TryGetNextChank()) {
            switch (chank->chankType()) {
                case ChankType::connected: connected = true; break;
                case ChankType::raceInitData: index = chank->ReadByte(); break;
                case ChankType::soloRewards: rewards = ReadRewardList(*chank); break;
                // Values in braces are read from left to right, so the first short belongs to car
                // 0; the snapshots below rely on the same rule.
                case ChankType::metadata: versions = {chank->ReadShort(), chank->ReadShort()}; break;
                case ChankType::physicFrame:
                    cars = {CarSnapshot::Read(*chank), CarSnapshot::Read(*chank)};
                    break;
                default:
                    // A stale frame also ends the reading of its datagram, but what came before it
                    // has already been applied.
                    if (!Keep(StateFrame::Read(*chank, solo))) {
                        return;
                    }
            }
        }
    }

    bool Keep(const StateFrame& received) {
        // A repeated step counts as stale too: after step 7, both 7 and 6 are dropped.
        if (received.step <= frame.step) {
            ++staleFrames;
            return false;
        }
        if (received.stateID != frame.stateID) {
            states.push_back(received.stateID);
        }
        if (received.stateID == RaceStateID::starting && received.countdown != frame.countdown) {
            counts.push_back(received.countdown);
        }
        // Comes last, as the checks above need the previous frame.
        frame = received;
        return true;
    }

    UdpLink link;
    Peer server;
    std::uint16_t session;
    // Tells `StateFrame::Read` which kind of race to expect, so it must be set before frames
    // arrive.
    bool solo = false;
    bool acknowledges = true;
    int shiftAt = 5900;
    ControlRecord controls;

    bool connected = false;
    // Below zero until the server names this player's car, which keeps `Update` from indexing the
    // arrays too early.
    int index = -1;
    int staleFrames = 0;
    StateFrame frame;
    std::array<CarSnapshot, 2> cars;
    std::array<std::int16_t, 2> versions{};
    std::vector<RaceStateID> states;
    std::vector<StartingCountdown> counts;
    std::vector<StreamReward> rewards;
};

}  // namespace Tavro::Server
