#pragma once

#include <string>

#include "core/callback.h"

namespace YarroSDK {

namespace Engine {
class AudioClip;
class Texture;
}  // namespace Engine

/// Pools of sounds and textures by name. A sound's key is its group, a dot and the clip's name.
class CachManager {
public:
    /// Brings in the clips of the bundle "sound/snd-" + `name`, once. `readyAction` runs when they are there.
    static void LoadSoundAsset(const std::string& name, Action readyAction = {});
    static void UnloadSoundAsset(const std::string& name);
    /// Whether the sound bundle of that location has arrived.
    static bool ContainsAsset(const std::string& key);

    static bool ContainsSound(const std::string& key);
    /// Warns, and gives an empty Ref, for an unknown key; GetTexture too.
    static Ref<Engine::AudioClip> GetSound(const std::string& key);
    static void SetSound(const std::string& key, Ref<Engine::AudioClip> clip);

    static bool ContainsTexture(const std::string& name);
    static Ref<Engine::Texture> GetTexture(const std::string& name);
    static void SetTexture(const std::string& name, Ref<Engine::Texture> texture);

    /// Forgets which groups were asked for. The pools keep their entries.
    static void UnloadAllAssets();
    static void Shutdown();
};

}  // namespace YarroSDK
