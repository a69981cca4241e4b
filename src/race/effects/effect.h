#pragma once

#include <stdexcept>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"

namespace YarroSDK::Engine {
class Node;
}

namespace Tavro {

class CarPhysicView;

/// One of a car's sounds or sights. Its `EffectsSystem` makes every call.
class Effect : public Object {
public:
    /// An override calls its base.
    virtual void BindPhysic(CarPhysicView& physicView);
    /// From 0 to 1.
    virtual void SetVolume(float volume) { masterValume_ = volume; }
    virtual void RegisterDummy(Engine::Node& /*dummy*/) {}
    /// Only once it is bound.
    virtual void Update(float /*dT*/) {}
    virtual void SetEnabled(bool /*enabled*/) {}

    bool isBound() const { return static_cast<bool>(physicView_); }

protected:
    /// Throws if it is missing, with the error given or else one that names the path.
    template <class T>
    static Ref<T> Require(const std::string& path, const std::string& error = {}) {
        Ref<T> resource = Engine::Resources::Load<T>(path);
        return resource ? resource : throw std::runtime_error(error.empty() ? path + " is null" : error);
    }

    const CarPhysicView& car() const { return *physicView_; }
    float masterValume() const { return masterValume_; }

private:
    Ref<CarPhysicView> physicView_;
    float masterValume_ = 1;
};

/// An effect with one voice, heard from where the car is.
class SoundEffect : public Effect {
public:
    void SetVolume(float volume) override;

    Engine::AudioSource& source() const { return *source_; }

protected:
    explicit SoundEffect(Engine::Node& holder);

    void Play(const Ref<Engine::AudioClip>& clip, bool loop = false);
    /// Nothing if there are none yet.
    void PlayOneOf(const std::vector<Ref<Engine::AudioClip>>& clips);

private:
    Ref<Engine::AudioSource> source_;
};

}  // namespace Tavro
