/*
 * Carries the state of both cars to and from the wire and works out states between or beyond the
 * frames received. Reading and writing must keep the same field order, since nothing on the wire
 * names a field. With a later frame at hand `GetInterpolated` blends towards it; without one it
 * projects the cars ahead by their own motion.
 */
#include "rules/race/car_snapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers.h"
#include "rules/race/buffer_writer.h"

namespace Tavro {
namespace {

constexpr int kThrottleFlag = 1;
constexpr int kNitroFlag = 2;
constexpr int kStartedFlag = 4;

/// When the server falls silent, speeds stop changing after this many intervals.
constexpr float kMaxRateFactor = 10;

float ReadThousandths(Chank& chank) {
    return static_cast<float>(chank.ReadShort()) / 1000;
}

// 0.75 travels as 750. The clamp makes a value above 32.767 stop there, where a plain cast to 16
// bits would wrap round to a negative one.
int ToThousandths(float value) {
    using Limits = std::numeric_limits<std::int16_t>;
    return std::clamp<int>(AddHalfAndTruncate(value * 1000), Limits::min(), Limits::max());
}

}  // namespace

PhysicEventList::PhysicEventList(std::initializer_list<PhysicEvent> events) {
    for (const PhysicEvent& event : events) {
        push_back(event);
    }
}

CarSnapshot CarSnapshot::Read(Chank& chank) {
    CarSnapshot car;
    car.position = chank.ReadFixedFloat();
    car.velocity = chank.ReadFixedFloat();
    car.acceleration = chank.ReadFixedFloat();
    car.rpm = chank.ReadShort();
    car.normalNitro = ReadThousandths(chank);
    car.slip = ReadThousandths(chank);
    car.activeGear = chank.ReadByte();
    const int flags = chank.ReadByte();
    car.throttleEnabled = (flags & kThrottleFlag) != 0;
    car.nitroEnabled = (flags & kNitroFlag) != 0;
    car.started = (flags & kStartedFlag) != 0;
    for (int left = chank.ReadByte(); left > 0; --left) {
        // Braces evaluate from left to right, so the ID is read before the type, as `Write` puts
        // them.
        car.events.push_back({chank.ReadByte(), PhysicEventType{chank.ReadByte()}});
    }
    return car;
}

void CarSnapshot::Write(BufferWriter& writer) const {
    writer.WriteFixedFloat(position);
    writer.WriteFixedFloat(velocity);
    writer.WriteFixedFloat(acceleration);
    writer.WriteShort(rpm);
    writer.WriteShort(ToThousandths(normalNitro));
    writer.WriteShort(ToThousandths(slip));
    writer.WriteByte(activeGear);
    writer.WriteByte((throttleEnabled ? kThrottleFlag : 0) | (nitroEnabled ? kNitroFlag : 0) |
                     (started ? kStartedFlag : 0));
    writer.WriteByte(static_cast<int>(events.size()));
    for (const PhysicEvent& event : events) {
        writer.WriteByte(event.eventID);
        writer.WriteByte(static_cast<int>(event.eventType));
    }
}

// Position, nitro and slip follow the full factor, while the rates stop at the cap. With
// velocities 20 and 21 and a factor of 12, velocity ends at 30, yet position still moves on by 12
// intervals.
CarSnapshot CarSnapshot::InterpolateTo(const CarSnapshot& target, float factor) const {
    const float rateFactor = std::min(factor, kMaxRateFactor);
    CarSnapshot car = *this;
    car.position = LerpUnclamped(position, target.position, factor);
    car.normalNitro = LerpUnclamped(normalNitro, target.normalNitro, factor);
    car.slip = LerpUnclamped(slip, target.slip, factor);
    car.velocity = LerpUnclamped(velocity, target.velocity, rateFactor);
    car.acceleration = LerpUnclamped(acceleration, target.acceleration, rateFactor);
    const float revs = LerpUnclamped<float>(rpm, target.rpm, rateFactor);
    // An infinite or NaN result becomes 0 here, because it has no integer to convert to.
    car.rpm = static_cast<std::int16_t>(std::isfinite(revs) ? AddHalfAndTruncate(revs) : 0);
    return car;
}

// Assumes constant acceleration: at 10 m/s and 4 m/s², half a second adds 5 + 0.5 m and brings the
// velocity to 12 m/s.
CarSnapshot CarSnapshot::Extrapolate(float seconds) const {
    CarSnapshot car = *this;
    car.position = position + velocity * seconds + acceleration * seconds * seconds / 2;
    car.velocity = velocity + acceleration * seconds;
    return car;
}

PhysicsSnapshot PhysicsSnapshot::Read(Chank& chank) {
    // The braces matter: they guarantee that car A is read first, which the arguments of an
    // ordinary call would not.
    return {CarSnapshot::Read(chank), CarSnapshot::Read(chank)};
}

void PhysicsSnapshot::Write(BufferWriter& writer) const {
    carA.Write(writer);
    carB.Write(writer);
}

PhysicsSnapshot PhysicsSnapshot::GetInterpolated(const PhysicsSnapshot* target, float value) const {
    if (target) {
        return {carA.InterpolateTo(target->carA, value), carB.InterpolateTo(target->carB, value)};
    }
    return {carA.Extrapolate(value), carB.Extrapolate(value)};
}

}  // namespace Tavro
