#pragma once

#include <deque>

#include "server/world/world.h"

namespace Tavro::Server {

/// Numbers one player's pushed events, and keeps those that must survive a lost link until they are
/// acknowledged. A game that reconnects reads only its balances, rating and level again.
class EventLog {
public:
    /// The event as it travels.
    Json Add(const PushedEvent& event);
    void Acknowledge(int id);
    /// To be sent after a full state. Repeating them is harmless if the game has read that state whole.
    Json Unacknowledged() const;

private:
    std::deque<Json> kept_;
    int lastID_ = 0;
};

}  // namespace Tavro::Server
