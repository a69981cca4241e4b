#pragma once

#include "rules/race/race_request.h"

namespace Tavro {

/// What the driver asks of the car. Every change makes a new version, which the race client sends until the
/// race server says that it has applied it.
class PlayerControll {
public:
    void EnableNitro() { SetNitro(true); }
    void DisableNitro() { SetNitro(false); }
    void EnableThrottle() { SetThrottle(ControlRecord::kFullThrottle); }
    void DisableThrottle() { SetThrottle(0); }
    void SetThrottle(std::uint8_t value) { NextVersion().throttleValue = value; }
    void ShiftUp() { ++NextVersion().targetGear; }

    std::uint8_t throttleValue() const { return record_.throttleValue; }
    bool nitroEnabled() const { return record_.nitroEnabled; }
    /// The gear that the driver has asked for; the race server does the shift.
    int targetGear() const { return record_.targetGear; }

    void SetServerVersion(std::int16_t version) { serverVersion_ = version; }
    bool needSynch() const { return record_.version != serverVersion_; }
    const ControlRecord& GetSendData() const { return record_; }

private:
    void SetNitro(bool enabled) {
        if (record_.nitroEnabled != enabled) {
            NextVersion().nitroEnabled = enabled;
        }
    }

    ControlRecord& NextVersion() {
        ++record_.version;
        return record_;
    }

    ControlRecord record_;
    std::int16_t serverVersion_ = 0;
};

}  // namespace Tavro
