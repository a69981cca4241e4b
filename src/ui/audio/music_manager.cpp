/*
 * Plays music through a single player that owns two looping sources, so that one track can fade
 * out while the next fades in. Play and Disable only set the state and the progress; BeforeUpdate
 * then moves the volumes frame by frame until FinishFade settles on looping or silence. The player
 * sits in the frame cycle just for the length of a fade. A track asked for by name is loaded from
 * its bundle the first time and taken from the player's cache afterwards.
 */
#include "ui/audio/music_manager.h"

#include <algorithm>
#include <map>

#include "core/process_wide.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/scene/node.h"
#include "framework/application.h"
#include "framework/assets/bundle_manager.h"
#include "framework/dev_tools.h"
#include "framework/updatable_object.h"

namespace YarroSDK::UI {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using State = MusicManager::PlayerState;

constexpr int kPriority = 180;
// Fades a second.
constexpr float kFadeRate = 0.75f;
// A cross-fade takes 1 / 0.3, about 3.3 seconds, against 1 / 0.75, about 1.3, for a plain fade.
constexpr float kCrossFadeRate = 0.3f;

// Kept outside the player, so it can be set before Init and outlasts RemoveManager.
ProcessWide<float> globalVolume = 1;

class MusicPlayer final : public Object, public IUpdatableObject {
public:
    MusicPlayer()
        : musicEmmiter_(Make<Engine::Node>("music Emmiter")), current_(AddSource()), previous_(AddSource()) {
        musicEmmiter_->KeepAcrossScenes();
    }

    void Remove() override {
        // Takes the player out of the frame cycle if a fade is under way, before its sources go.
        Enter(State::mute);
        musicEmmiter_->Remove();
        Object::Remove();
    }

    State state() const { return state_; }

    void Play(const Ref<AudioClip>& clip) {
        if (current_->clip() == clip) {
            return;
        }
        const bool fromSilence = !current_->clip();
        if (!fromSilence) {
            // The playing track moves to `previous_` to fade out, and the other source takes the
            // new clip. If that source was still fading out an older track, that track is cut off
            // here.
            std::swap(current_, previous_);
        }
        current_->SetClip(clip);
        current_->volume = 0;
        current_->Play();
        progress_ = 0;
        Enter(fromSilence ? State::fadeIn : State::switchTrack);
    }

    void Disable(bool forced) {
        if (current_->clip()) {
            // Keeps the previous track from jumping in volume. A cross-fade cut at progress 0.4
            // leaves it at 0.6; a second call halfway through that fade-out gives 0.6 * 0.5 = 0.3.
            previousShare_ = state_ == State::switchTrack ? 1 - progress_ : previousShare_ * (1 - progress_);
            // Forced, the fade starts at its end, and the next update finishes it.
            progress_ = forced ? 1 : 0;
            Enter(State::fadeOut);
        }
    }

    void VolumeChanged() {
        // A looping track gets no updates, so the new level must be written here. A running fade
        // picks it up on its next update.
        if (state_ == State::loop) {
            SetShares(1, 0);
        }
    }

    float currentVolume = 1;
    // Clips by track name. It lives and goes with the player.
    std::map<std::string, Ref<AudioClip>> cash;

private:
    Ref<AudioSource> AddSource() const {
        auto source = musicEmmiter_->AddComponent<AudioSource>();
        source->loop = true;
        source->priority = kPriority;
        source->volume = 0;
        return source;
    }

    void BeforeUpdate(float deltaTime) override {
        // The cap makes progress land on exactly 1, which the test of `left` against 0 relies on.
        progress_ = std::min(
            progress_ + deltaTime * (state_ == State::switchTrack ? kCrossFadeRate : kFadeRate), 1.0f);
        const float left = 1 - progress_;
        if (state_ == State::fadeOut) {
            SetShares(left, previousShare_ * left);
        } else {
            SetShares(progress_, state_ == State::switchTrack ? left : 0);
        }
        if (left == 0) {
            FinishFade();
        }
    }

    void FinishFade() {
        previous_->Stop();
        previousShare_ = 0;
        if (state_ == State::fadeOut) {
            // Without a clip the next Play sees silence, and so fades in instead of crossing over,
            // even for the same track.
            current_->SetClip(nullptr);
        }
        Enter(state_ == State::fadeOut ? State::mute : State::loop);
    }

    void SetShares(float current, float previous) {
        current_->volume = globalVolume * currentVolume * current;
        previous_->volume = globalVolume * currentVolume * previous;
    }

    /// The frame cycle steps the player only while it fades.
    void Enter(State state) {
        // Only a change between fading and not fading counts: going from fadeIn to switchTrack
        // registers nothing twice.
        const bool wasFading = isFading();
        state_ = state;
        if (isFading() && !wasFading) {
            Application::RegisterUpdatableObject(this);
        } else if (!isFading() && wasFading) {
            Application::RemoveUpdatableObject(this);
        }
    }

    bool isFading() const { return state_ != State::loop && state_ != State::mute; }

    Ref<Engine::Node> musicEmmiter_;
    Ref<AudioSource> current_;
    Ref<AudioSource> previous_;
    State state_ = State::mute;
    float progress_ = 0;
    /// How loud the previous track still was when a fade-out cut its cross-fade short.
    float previousShare_ = 0;
};

Ref<MusicPlayer> player;

void PlayMainAsset(const std::string& name, BundleDescriptor& bundle, const Action& readyToPlay) {
    const Ref<AudioClip> clip = bundle.mainAsset<AudioClip>();
    if (!clip) {
        DevTools::Report("Not audio clip assset. On Music " + name, " ", ReportLevel::warning);
    } else if (player) {
        // Stored before the call below, which finds the clip by name and so does not load the
        // bundle again. The player is checked first because it may have been removed while the
        // bundle was loading. Without a clip or a player, `readyToPlay` does not run.
        player->cash[name] = clip;
        MusicManager::Play(name, readyToPlay);
    }
}

}  // namespace

void MusicManager::Init() {
    if (!player) {
        player = Make<MusicPlayer>();
    }
}

void MusicManager::RemoveManager() {
    Engine::Log::Debug("------------------- MusicManager.RemoveManager");
    if (player) {
        // The global is emptied first, so anything that looks for the player during Remove finds
        // none.
        std::exchange(player, nullptr)->Remove();
    }
}

void MusicManager::Play(const Ref<AudioClip>& clip) {
    player->Play(clip);
}

void MusicManager::Play(const std::string& name, Action readyToPlay) {
    if (const auto known = player->cash.find(name); known != player->cash.end()) {
        Play(known->second);
        readyToPlay();
        return;
    }
    BundleManager::LoadBundle(
        "music/music-" + name, "music-" + name,
        {player, [name, readyToPlay = std::move(readyToPlay)](BundleDescriptor& bundle) {
             PlayMainAsset(name, bundle, readyToPlay);
         }});
}

void MusicManager::Disable(bool forced) {
    if (player) {
        player->Disable(forced);
    }
}

State MusicManager::playerState() {
    return player->state();
}

float MusicManager::correntVolume() {
    return player->currentVolume;
}

void MusicManager::SetCorrentVolume(float volume) {
    player->currentVolume = volume;
    player->VolumeChanged();
}

void MusicManager::SetGlobalVolume(float volume) {
    globalVolume = volume;
    if (player) {
        player->VolumeChanged();
    }
}

}  // namespace YarroSDK::UI
