/*
 * Loads and saves the settings and the account of this device. The document names the user and
 * holds the settings, while the account's key sits in the credential store under a name made from
 * the user's id. connectionData is what the game works with and stored_ is what the last load or
 * write left behind; Write compares the two to decide which key to add and which to erase. Loading
 * tries the saved file, then the backup, then the keys alone, and remembers whether the saved file
 * may become the backup.
 */
#include "game/prefs/game_prefs.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <optional>

#include "core/json.h"
#include "core/json_writer.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/platform.h"
#include "framework/dev_tools.h"
#include "framework/net/session_manager.h"
#include "framework/services/metrics_controller.h"
#include "framework/services/vibration_manager.h"
#include "game/player/player_state.h"
#include "game/player/statistic.h"
#include "game/prefs/progress_file.h"
#include "rules/saturated.h"
#include "ui/audio/music_manager.h"
#include "ui/audio/sound_manager.h"

namespace Tavro {
namespace {

constexpr std::string_view kFileName = "prefs";

// One entry for each user, so that a save cut short never pairs one user's id with another's key.
constexpr std::string_view kSession = "session";
// An account that the server did not know, and one that a kept account replaced.
constexpr std::string_view kKept = "kept";
constexpr std::string_view kReplaced = "replaced";

std::string KeyName(std::uint64_t userID, std::string_view kind = kSession) {
    return std::string(kind) + std::to_string(userID);
}

// The reverse of KeyName, and strict, since the store's names are searched with it: `session42`
// gives 42, while `kept42`, `session42x`, `session0` and a bare `session` give nothing, as does a
// number too large for 64 bits.
std::optional<std::uint64_t> UserOfKey(std::string_view name, std::string_view kind = kSession) {
    if (!name.starts_with(kind)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(kind.size());
    std::uint64_t userID = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), userID);
    if (error != std::errc{} || end != digits.data() + digits.size() || userID == 0) {
        return std::nullopt;
    }
    return userID;
}

std::string ProgressPath(ProgressCopy copy) {
    return Engine::Platform::dataFolder() + "/" + std::string(kFileName) +
           (copy == ProgressCopy::saved ? ".sav" : ".back");
}

float Fraction(int percent) {
    return static_cast<float>(percent) * 0.01f;
}

}  // namespace

SessionData ConnectionData::GetSessionData() const {
    return {.userID = clientID_, .secretKeyString = secretKey_, .secretKeyData = secretKey_};
}

void ConnectionData::SetSessionData(const SessionData& session) {
    clientID_ = session.userID;
    secretKey_ = session.secretKeyString;
}

// A user whose key is not in the store comes out with an empty one.
void ConnectionData::Load(const Json& source) {
    clientID_ = source.GetUInt64("userID");
    secretKey_ = Engine::CredentialStore::Read(KeyName(clientID_)).value_or("");
}

void Config::ChangeVibration(bool on) {
    vibration_ = on;
    Device::VibrationManager::SetEnabled(on);
}

// Also ends the muted state, so a volume has to be set before OffAudio is called, as Load does.
void Config::ChangeAudio(int volume) {
    audioValume_ = std::clamp(volume, 0, kFullVolume);
    audioOff_ = false;
    UI::SoundManager::SetMasterVolume(Fraction(audioValume_));
}

void Config::ChangeMusic(int volume) {
    musicValume_ = std::clamp(volume, 0, kFullVolume);
    musicOff_ = false;
    UI::MusicManager::SetGlobalVolume(Fraction(musicValume_));
}

// audioValume_ is left alone, so that the chosen volume is not lost.
void Config::OffAudio() {
    audioOff_ = true;
    UI::SoundManager::SetMasterVolume(0);
}

void Config::OffMusic() {
    musicOff_ = true;
    UI::MusicManager::SetGlobalVolume(0);
}

void Config::InitNew() {
    ChangeVibration(false);
    ChangeMusic(kFullVolume);
    ChangeAudio(kFullVolume);
}

void Config::Load(const Json& source) {
    ChangeVibration(source.GetInt("vibration", 1) != 0);
    ChangeAudio(source.GetInt("sndValume", kFullVolume));
    ChangeMusic(source.GetInt("musicValume", kFullVolume));
    if (source.GetInt("audioOff") != 0) {
        OffAudio();
    }
    if (source.GetInt("musicOff") != 0) {
        OffMusic();
    }
}

void Rate::UpdateLater() {
    if (!Rated) {
        // With 20 wins the first delay sets 30; a second one at 20 wins would set 33, as
        // delayCount is raised only afterwards. The sum is done in 64 bits, so that a huge count
        // is clipped by Saturated and does not overflow.
        triggeredBattle =
            Saturated(Player().Statistic->winsCount.value() + std::int64_t{delayCount} * 3 + 10);
        delayCount = SaturatedSum(delayCount, 1);
    }
}

Ref<GamePrefs> GamePrefs::TryLoadOrCreate() {
    Ref<GamePrefs> prefs = Make<GamePrefs>();
    // Looked up before any reading, to tell a first start, which has neither file, from files that
    // cannot be read.
    const bool hasSaved = std::filesystem::exists(ProgressPath(ProgressCopy::saved));
    const bool hasBackup = std::filesystem::exists(ProgressPath(ProgressCopy::backup));
    // A save cut short between its renames leaves only the backup, which is then simply the latest.
    if (hasSaved ? prefs->TryLoad(ProgressCopy::saved) : prefs->TryLoad(ProgressCopy::backup)) {
        return prefs;
    }
    if (!hasSaved && !hasBackup) {
        prefs->config.InitNew();
        return prefs;
    }
    // The damaged file must not become the backup at the next save, nor the backup be lost.
    prefs->savedIsGood_ = false;
    if (hasSaved && prefs->TryLoad(ProgressCopy::backup)) {
        // The backup is one save behind, which may be the one before the session was stored. A session's key
        // is stored before the file that names it, so the newest key is the account's.
        prefs->TryKeepAccount();
        prefs->recovery_ = PrefsRecovery::fromBackup;
        return prefs;
    }
    prefs->config.InitNew();
    prefs->recovery_ = prefs->TryKeepAccount() ? PrefsRecovery::accountKept : PrefsRecovery::lost;
    return prefs;
}

bool GamePrefs::TryLoad(ProgressCopy copy) {
    const ProgressReadResult file = ProgressReader::Read(kFileName, copy);
    if (file.state != ReadState::success) {
        return false;
    }
    if (TryLoad(file.rawData)) {
        return true;
    }
    MetricsController::LogError(
        "PlayerState", "GamePrefs error: cannot load or Create this instance: GamePrefs", "TryLoadOrCreate");
    MetricsController::LogCustomEvent(CustomEventsNames::issue, {"GamePrefs", "TryLoadOrCreate"});
    return false;
}

bool GamePrefs::TryKeepAccount() {
    for (const std::string& name : Engine::CredentialStore::Names()) {
        // Only session entries pass; accounts set aside have another prefix. The first with a
        // usable key wins, so the result depends on the order in which the store gives its names.
        const std::optional<std::uint64_t> userID = UserOfKey(name);
        const std::optional<std::string> key = userID ? Engine::CredentialStore::Read(name) : std::nullopt;
        if (key && !key->empty()) {
            connectionData.clientID_ = *userID;
            connectionData.secretKey_ = *key;
            // This key is in the store already, so the next Write neither adds nor erases it.
            stored_ = connectionData;
            return true;
        }
    }
    return false;
}

bool GamePrefs::TryLoad(std::string_view payload) {
    const Json document = Json::Parse(payload);
    if (!document.IsMap()) {
        return false;
    }

    const Json& connection = document.GetJSON("connection");
    // stored_ takes its key from the store alone. If connectionData then gets another from the
    // document, Write sees the difference and stores it.
    stored_.Load(connection);
    connectionData = stored_;
    // Older documents carried the key themselves. The next save moves it.
    connectionData.secretKey_ = connection.GetString("key", stored_.secretKey_);

    config.Load(document.GetJSON("config"));
    const Json& agreement = document.GetJSON("legal");
    legal = {agreement.GetInt("accepted") != 0, agreement.GetInt("version")};
    const Json& rating = document.GetJSON("rate");
    rate = rating.GetInt("rated") != 0
               ? Rate{true}
               : Rate{false, rating.GetInt("triggerBattle"), rating.GetInt("delayCount")};
    return true;
}

std::string GamePrefs::ToJSON() const {
    std::string text;
    JSON_Writer writer(text);
    writer.BeginDocument();
    // The id alone goes into the document, not the key.
    writer.BeginMap("connection").WriteULong("userID", connectionData.clientID()).EndMap();
    writer.BeginMap("config")
        .WriteInt("vibration", config.vibration())
        .WriteInt("sndValume", config.audioValume())
        .WriteInt("musicValume", config.musicValume())
        .WriteInt("audioOff", config.audioOff())
        .WriteInt("musicOff", config.musicOff())
        .EndMap();
    writer.BeginMap("legal")
        .WriteInt("accepted", legal.agreementAccepted)
        .WriteInt("version", legal.agreementVersion)
        .EndMap();
    writer.BeginMap("rate").WriteInt("rated", rate.Rated);
    if (!rate.Rated) {
        writer.WriteInt("triggerBattle", rate.triggeredBattle).WriteInt("delayCount", rate.delayCount);
    }
    writer.EndMap().EndDocument();
    return text;
}

// stored_ is set at the end of Write, so after a failure it still describes the last good save and
// the next Save tries again.
void GamePrefs::Save() {
    try {
        Write();
    } catch (const std::runtime_error& error) {
        DevTools::Report("The preferences could not be saved", error.what(), ReportLevel::error);
    }
}

void GamePrefs::KeepAccountAside() {
    if (!connectionData.isSessionDataAvailable()) {
        return;
    }
    // Kept before the document forgets it, so that there is always one copy of the key.
    Engine::CredentialStore::Write(KeyName(connectionData.clientID_, kKept), connectionData.secretKey_);
    // With no session left, the Write inside Save erases the user's session entry once the new
    // file is there; the kept entry is untouched.
    connectionData.ClearSessionData();
    Save();
}

std::vector<SessionData> GamePrefs::AccountsKeptAside() {
    std::vector<SessionData> kept;
    for (const std::string& name : Engine::CredentialStore::Names()) {
        const std::optional<std::uint64_t> userID = UserOfKey(name, kKept);
        const std::optional<std::string> key = userID ? Engine::CredentialStore::Read(name) : std::nullopt;
        if (key && !key->empty()) {
            kept.push_back({.userID = *userID, .secretKeyString = *key, .secretKeyData = *key});
        }
    }
    return kept;
}

void GamePrefs::TakeBackAccount(const SessionData& kept) {
    // The Save below drops the current account's session entry, so its key is first copied under
    // kReplaced. Taking back the account already in use needs no copy.
    if (connectionData.isSessionDataAvailable() && connectionData.clientID_ != kept.userID) {
        Engine::CredentialStore::Write(KeyName(connectionData.clientID_, kReplaced),
                                       connectionData.secretKey_);
    }
    connectionData.SetSessionData(kept);
    Save();
    // Save swallows the failures it reports, so stored_ shows whether it got through. If not, the
    // kept entry remains for another try.
    if (stored_.clientID_ == kept.userID) {
        Engine::CredentialStore::Erase(KeyName(kept.userID, kKept));
    }
}

// The order keeps a key for whichever document is on disk. Changing from user 7 to user 9 stores
// `session9`, writes the file that names 9 and only then erases `session7`. If the writing throws,
// the key of 7 is still there for the older document.
void GamePrefs::Write() {
    const bool sameUser = connectionData.clientID_ == stored_.clientID_;
    if (connectionData.isSessionDataAvailable() &&
        !(sameUser && connectionData.secretKey_ == stored_.secretKey_)) {
        Engine::CredentialStore::Write(KeyName(connectionData.clientID_), connectionData.secretKey_);
    }
    // After a damaged file was found, the first write leaves the backup alone; from then on the
    // saved file is good again and may become the backup.
    ProgressWriter::Write(ToJSON(), kFileName, savedIsGood_ ? KeepBackup::rotate : KeepBackup::asItIs);
    savedIsGood_ = true;
    // The same user with a new key is not erased: the entry was overwritten above.
    if (stored_.isSessionDataAvailable() && !(sameUser && connectionData.isSessionDataAvailable())) {
        Engine::CredentialStore::Erase(KeyName(stored_.clientID_));
    }
    stored_ = connectionData;
}

}  // namespace Tavro
