#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/object.h"

namespace YarroSDK {
class Json;
}

namespace YarroSDK {

struct SessionData;

}  // namespace YarroSDK

namespace Tavro {

/// The session of this device. Its key is kept in the credential store, never in the document.
class ConnectionData {
public:
    bool isSessionDataAvailable() const { return !secretKey_.empty(); }
    std::uint64_t clientID() const { return clientID_; }

    SessionData GetSessionData() const;
    // These two reach the disk with the next save.
    void SetSessionData(const SessionData& session);
    void ClearSessionData() { *this = {}; }

private:
    friend class GamePrefs;

    void Load(const Json& source);

    std::uint64_t clientID_ = 0;
    std::string secretKey_;
};

/// The sound and vibration settings. Each change takes effect at once. Volumes run from 0 to 100.
class Config {
public:
    void ChangeVibration(bool on);
    void ChangeAudio(int volume);
    void ChangeMusic(int volume);
    // These two keep the volume for later.
    void OffAudio();
    void OffMusic();

    bool vibration() const { return vibration_; }
    int audioValume() const { return audioValume_; }
    int musicValume() const { return musicValume_; }
    bool audioOff() const { return audioOff_; }
    bool musicOff() const { return musicOff_; }

private:
    friend class GamePrefs;
    static constexpr int kFullVolume = 100;

    void InitNew();
    void Load(const Json& source);

    bool vibration_ = false;
    int audioValume_ = kFullVolume;
    int musicValume_ = kFullVolume;
    bool audioOff_ = false;
    bool musicOff_ = false;
};

struct Legal {
    bool CheckAgreement(int version) const { return agreementAccepted && agreementVersion >= version; }
    void AcceptAgreement(int version) { *this = {true, version}; }

    bool agreementAccepted = false;
    int agreementVersion = 0;
};

/// When to ask the player for a rating.
struct Rate {
    /// Puts the question off, by more wins each time.
    void UpdateLater();

    bool Rated = false;
    /// The number of wins from which to ask.
    int triggeredBattle = 8;
    int delayCount = 0;
};

/// What the device keeps between runs.
class GamePrefs final : public Object {
public:
    /// A missing or broken file gives a new document.
    static Ref<GamePrefs> TryLoadOrCreate();

    /// A failure is reported, and leaves the earlier document readable.
    void Save();

    ConnectionData connectionData;
    Config config;
    Legal legal;
    Rate rate;

private:
    bool TryLoad(std::string_view payload);
    std::string ToJSON() const;
    void Write();

    /// What the disk holds, so that the keyring is asked only when the session has changed.
    ConnectionData stored_;
};

}  // namespace Tavro
