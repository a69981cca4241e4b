#include "server/race/hosted_race.h"

#include <algorithm>
#include <utility>

namespace Tavro::Server {
namespace {

// All in steps.
constexpr int kFrameInterval = 2;
constexpr int kConnectLimit = 2000;
constexpr int kAcknowledgeLimit = 3000;
/// Long enough in a rating race to read who the opponent is.
constexpr int kRatingLobby = 250;
constexpr int kBriefLobby = 50;
/// The game goes on along the last two frames that it has, so the last few must show the cars standing.
constexpr int kStandstill = 20;

/// After a longer pause of the server, the race resumes instead of having gone by unseen.
constexpr double kMaxCatchUp = 0.5;
/// A race still behind after this long is one of more than the server can step.
constexpr double kMaxTimeBehind = 1;
/// More would not fit a datagram.
constexpr std::size_t kMaxSoloRewards = 32;

void WriteInit(BufferWriter& writer, std::size_t participant) {
    writer.WriteChank(ChankType::raceInitData, [&] { writer.WriteByte(static_cast<int>(participant)); });
}

}  // namespace

HostedRace::HostedRace(Race race, RaceKind kind, const RaceTicket& ticket,
                       const std::array<std::uint32_t, 2>& addresses, RaceServer::OnEnded onEnded,
                       UdpLink& link, double now, const RaceServer::Witness& witness)
    : race_(std::move(race)),
      kind_(kind),
      matchID_(ticket.matchID),
      onEnded_(std::move(onEnded)),
      link_(link),
      witness_(witness),
      nextStepTime_(now + kRaceStep) {
    for (std::size_t participant = 0; participant < ticket.sessions.size(); ++participant) {
        if (ticket.sessions[participant] != 0) {
            const std::uint32_t address = addresses[participant];
            seats_.push_back({.participant = participant,
                              .session = ticket.sessions[participant],
                              .address = address,
                              .isDeaf = address == kNoAddress});
        }
    }
}

bool HostedRace::HasSession(std::uint16_t session) const {
    return std::ranges::find(seats_, session, &Seat::session) != seats_.end();
}

void HostedRace::Receive(const Peer& from, const RaceRequest& request) {
    const auto seat = std::ranges::find(seats_, request.sessionID, &Seat::session);
    if (seat == seats_.end()) {
        return;
    }
    if (seat->address != from.address) {
        // Were it let go on, an opponent could try every session until it had this seat as well.
        for (Seat& own : seats_) {
            own.isDeaf = own.isDeaf || own.address == from.address;
        }
        return;
    }
    if (seat->isDeaf) {
        return;
    }
    const bool connecting =
        request.code == RequestCode::connecting && std::ranges::equal(request.payload, kConnectPayload);
    if (connecting && !seat->peer) {
        seat->peer = from;
        isJoined_ = true;
    }
    if (seat->peer != from) {
        return;
    }
    if (connecting) {
        Greet(*seat);
    } else if (request.code == RequestCode::endingAcknowledge) {
        seat->acknowledged = IsEnded(race_.state());
    } else if (request.code == RequestCode::controllState) {
        if (const std::optional<ControlRecord> controls = ControlRecord::Read(request.payload)) {
            race_.SetControls(seat->participant, *controls);
        }
    }
}

void HostedRace::Leave(std::size_t participant) {
    const auto seat = std::ranges::find(seats_, participant, &Seat::participant);
    if (seat == seats_.end()) {
        return;
    }
    seat->isDeaf = true;
    seat->peer.reset();
    if (!std::ranges::all_of(seats_, &Seat::isDeaf)) {
        return;
    }
    // A training race that was left has taught nothing, and starts again in the player's next.
    if ((race_.state() == RaceStateID::waitPlayers && !isJoined_) || kind_ == RaceKind::training) {
        race_.Expire();
    } else {
        // Its result is settled as for players whose links have gone, but nobody can change it any more, so
        // it is run out now rather than hold its place for a minute.
        isUnattended_ = true;
    }
}

void HostedRace::Resume(double now) {
    nextStepTime_ = std::max(nextStepTime_, now - kMaxCatchUp);
}

bool HostedRace::StepIfDue(double now) {
    if ((nextStepTime_ > now && !isUnattended_) || done()) {
        return false;
    }
    nextStepTime_ += kRaceStep;
    Step();
    return true;
}

void HostedRace::KeepPace(double now) {
    if (nextStepTime_ > now || isUnattended_ || done()) {
        behindSince_.reset();
    } else if (!behindSince_) {
        behindSince_ = now;
    } else if (now - *behindSince_ >= kMaxTimeBehind) {
        CloseBehind();
    }
}

// It is not stepped again: its players are told once that it has expired.
void HostedRace::CloseBehind() {
    if (!race_.over()) {
        race_.Expire();
    }
    // So that its last frame is newer than the one before.
    race_.Step();
    closed_ = true;
    TakeOutcome();
    for (const Seat& seat : seats_) {
        if (seat.peer) {
            SendFrame(seat);
        }
    }
}

bool HostedRace::done() const {
    if (closed_) {
        return true;
    }
    // Nobody acknowledges that a race has expired.
    const bool heard = race_.outcome().expired || std::ranges::all_of(seats_, [](const Seat& seat) {
                           return seat.acknowledged || seat.isDeaf;
                       });
    return (heard && stepsAtRest_ >= kStandstill) || stepsSinceEnd_ >= kAcknowledgeLimit;
}

void HostedRace::Step() {
    if (race_.state() == RaceStateID::waitPlayers) {
        LeaveLobbyIfDue();
    }
    race_.Step();
    if (race_.over()) {
        ++stepsSinceEnd_;
        stepsAtRest_ += race_.carsAtRest() ? 1 : 0;
        TakeOutcome();
    }
    if (race_.step() % kFrameInterval != 0) {
        return;
    }
    if (witness_) {
        StateFrame frame = race_.frame();
        frame.rewards = payout_.rewards;
        witness_(frame, {race_.car(0), race_.car(1)});
    }
    for (const Seat& seat : seats_) {
        if (seat.peer) {
            SendFrame(seat);
        }
    }
}

void HostedRace::TakeOutcome() {
    if (onEnded_) {
        payout_ = std::exchange(onEnded_, nullptr)(race_.outcome());
        payout_.soloRewards.resize(std::min(payout_.soloRewards.size(), kMaxSoloRewards));
    }
}

void HostedRace::LeaveLobbyIfDue() {
    // A player who is no longer heard is not waited for: the race goes on without its driver.
    if (std::ranges::all_of(seats_, [](const Seat& seat) { return seat.peer || seat.isDeaf; })) {
        if (race_.step() >= (kind_ == RaceKind::rating ? kRatingLobby : kBriefLobby)) {
            race_.BeginCountdown();
        }
    } else if (race_.step() >= kConnectLimit) {
        race_.Expire();
    }
}

void HostedRace::Greet(const Seat& seat) {
    BufferWriter writer;
    writer.WriteShort(seat.session);
    writer.WriteChank(ChankType::connected, [&] { writer.WriteShort(seat.session); });
    WriteInit(writer, seat.participant);
    link_.Send(*seat.peer, writer.bytes());
}

void HostedRace::SendFrame(const Seat& seat) {
    BufferWriter writer;
    writer.WriteShort(seat.session);
    if (race_.state() == RaceStateID::waitPlayers || race_.state() == RaceStateID::starting) {
        WriteInit(writer, seat.participant);
    }
    WriteFrame(writer);
    link_.Send(*seat.peer, writer.bytes());
}

void HostedRace::WriteFrame(BufferWriter& writer) const {
    if (race_.state() == RaceStateID::ended_custom) {
        writer.WriteChank(ChankType::soloRewards, [&] {
            WriteRewardList(writer, payout_.soloRewards);
            if (!race_.solo()) {
                WriteRewardList(writer, {});
            }
        });
    }
    StateFrame frame = race_.frame();
    frame.rewards = payout_.rewards;
    writer.WriteChank(ChankType::raceState, [&] { frame.Write(writer, race_.solo()); });
    writer.WriteChank(ChankType::physicFrame, [&] {
        race_.car(0).Write(writer);
        race_.car(1).Write(writer);
    });
    writer.WriteChank(ChankType::metadata, [&] {
        writer.WriteShort(race_.controlsVersion(0));
        writer.WriteShort(race_.controlsVersion(1));
    });
    if (const std::optional<QuestState> lesson = race_.lesson()) {
        writer.WriteChank(ChankType::scrptState, [&] { writer.WriteByte(static_cast<int>(*lesson)); });
    }
}

}  // namespace Tavro::Server
