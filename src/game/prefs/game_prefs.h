#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "game/prefs/progress_file.h"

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

/// What start-up made of a damaged file.
enum class PrefsRecovery {
    /// The file was read, or there was none.
    none,
    /// The backup was read in its place.
    fromBackup,
    /// Neither could be read, but the account's sign-in key was still there; the rest starts anew.
    accountKept,
    /// Nothing could be kept.
    lost,
};

/// What the device keeps between runs.
class GamePrefs final : public Object {
public:
    /// A missing file gives a new document. A damaged one gives its backup, or else the account whose sign-in
    /// key is left and otherwise a new document, and says so in `recovery`.
    static Ref<GamePrefs> TryLoadOrCreate();

    /// A failure is reported, and leaves the earlier document readable.
    void Save();

    // A sign-in key is never thrown away: the server may have lost its players and get them back from a
    // backup. An account that it did not know is kept aside, beside the settings in the credential store, and
    // tried again at each start.
    /// Keeps this device's account aside and saves the document without it. Throws std::system_error, with
    /// the account still this device's, if the key cannot be kept.
    void KeepAccountAside();
    /// The accounts kept aside, the one kept last first.
    static std::vector<SessionData> AccountsKeptAside();
    /// A kept account that the server knows again becomes this device's, and is saved. The account that it
    /// replaces keeps its key too, though it is not tried again.
    void TakeBackAccount(const SessionData& kept);

    ConnectionData connectionData;
    Config config;
    Legal legal;
    Rate rate;

    PrefsRecovery recovery() const { return recovery_; }

private:
    bool TryLoad(std::string_view payload);
    bool TryLoad(ProgressCopy copy);
    /// The session of the sign-in key that was written last, if any is left.
    bool TryKeepAccount();
    std::string ToJSON() const;
    void Write();

    PrefsRecovery recovery_ = PrefsRecovery::none;
    /// Whether the ".sav" on the disk is one that was read or written here, and may become the backup.
    bool savedIsGood_ = true;

    /// What the disk holds, so that the keyring is asked only when the session has changed.
    ConnectionData stored_;
};

}  // namespace Tavro
