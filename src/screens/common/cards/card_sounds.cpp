#include "screens/common/cards/card_sounds.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "ui/audio/sound_manager.h"
#include "ui/namespaces.h"

namespace Tavro::UI {
namespace {

const char* PathOf(CardSound sound) {
    switch (sound) {
        case CardSound::take: return "sound/gui/tuning_take_card";
        case CardSound::put: return "sound/gui/tuning_put_card";
        case CardSound::set: return "sound/gui/tuning_set_card";
        case CardSound::remove: return "sound/gui/tuning_remove_card";
        case CardSound::upgrade: return "sound/gui/tuning_upgrade";
        case CardSound::upgradeProgress: return "sound/gui/tuning_upgrade_progress";
        case CardSound::switchSection: return "sound/gui/tuning_switch_section";
    }
    return "";
}

}  // namespace

void PlayCardSound(CardSound sound) {
    // The library keeps what it has loaded, so only the first of each sound reads its file.
    SoundManager::PlayIntarface(Engine::Resources::Load<Engine::AudioClip>(PathOf(sound)));
}

}  // namespace Tavro::UI
