/*
 * Loads the clip by its path on each call and plays it through the interface's sound manager,
 * passing the caller's settings on unchanged.
 */
#include "screens/rewards/reward_sounds.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "ui/audio/sound_manager.h"

namespace Tavro::UI::Rewards {

using YarroSDK::UI::SoundManager;

void PlayRewardSound(std::string_view clip, float volume, bool loop, float length, float pitch) {
    SoundManager::PlayIntarface(Engine::Resources::Load<Engine::AudioClip>(std::string(clip)), volume, loop,
                                length, pitch);
}

}  // namespace Tavro::UI::Rewards
