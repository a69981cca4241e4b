#pragma once

#include <string_view>

namespace Tavro::UI::Rewards {

/// One of the interface's sounds, such as "sound/gui/openchest_show_label". The volume, pitch and, for a
/// loop, its length are those of `SoundManager::PlayIntarface`.
void PlayRewardSound(std::string_view clip, float volume = 1, bool loop = false, float length = 0,
                     float pitch = 1);

}  // namespace Tavro::UI::Rewards
