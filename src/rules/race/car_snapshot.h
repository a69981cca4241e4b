#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Tavro {

class BufferWriter;
class Chank;

enum class PhysicEventType : std::uint8_t {
    unknown = 0,
    goodStart = 10,
    perfectStart,
    earlyShift = 13,
    goodShift,
    perfectShift,
    lateShift
};

/// The server's verdict on a launch or a shift.
struct PhysicEvent {
    std::uint8_t eventID = 0;  ///< Grows from 1 for each car.
    PhysicEventType eventType = PhysicEventType::unknown;

    bool operator==(const PhysicEvent&) const = default;
};

/// As many events as a snapshot can count, kept in place so that playing a race back allocates nothing.
class PhysicEventList {
public:
    using value_type = PhysicEvent;
    using const_iterator = const PhysicEvent*;

    PhysicEventList() = default;
    PhysicEventList(std::initializer_list<PhysicEvent> events);

    /// Throws std::out_of_range when it is full.
    void push_back(PhysicEvent event) {
        events_.at(size_) = event;
        ++size_;
    }

    std::size_t size() const { return size_; }
    const PhysicEvent& operator[](std::size_t index) const { return events_[index]; }
    const_iterator begin() const { return events_.data(); }
    const_iterator end() const { return begin() + size_; }

    bool operator==(const PhysicEventList&) const = default;

private:
    std::array<PhysicEvent, UINT8_MAX> events_{};
    std::uint8_t size_ = 0;
};

/// One car at one step of a race. Metres and seconds.
struct CarSnapshot {
    float position = 0;  ///< From the start line.
    float velocity = 0;
    float acceleration = 0;
    float normalNitro = 0;  ///< What is left in the bottle, from 0 to 1.
    float slip = 0;         ///< The pull on the tyres over what they can hold; above 1 they spin.
    std::int16_t rpm = 0;
    std::uint8_t activeGear = 0;  ///< 0 before the launch.
    bool throttleEnabled = false;
    bool nitroEnabled = false;
    bool started = false;
    /// All since the start, so that a lost datagram loses none.
    PhysicEventList events;

    static CarSnapshot Read(Chank& chank);
    void Write(BufferWriter& writer) const;

    /// A factor above 1 goes on beyond the target. Gear, flags and events stay this snapshot's.
    CarSnapshot InterpolateTo(const CarSnapshot& target, float factor) const;
    CarSnapshot Extrapolate(float seconds) const;

    bool operator==(const CarSnapshot&) const = default;
};

/// The body of `ChankType::physicFrame`. A solo race has a second car too, which stands still.
struct PhysicsSnapshot {
    CarSnapshot carA;
    CarSnapshot carB;

    static PhysicsSnapshot Read(Chank& chank);
    void Write(BufferWriter& writer) const;

    /// `value` is a factor towards the target, or seconds ahead when there is none.
    PhysicsSnapshot GetInterpolated(const PhysicsSnapshot* target, float value) const;
};

}  // namespace Tavro
