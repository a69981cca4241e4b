/*
 * Opens an OpenAL context on the sound card or, failing that or on request, on a loopback device
 * that mixes into memory. The outcome stays in loopback_, which decides whether Render does
 * anything. The device is not stored but found through the current context, so that context must
 * stay current while the object lives.
 */
#include "engine/audio/audio_device.h"

#include <cstdlib>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/log.h"

namespace YarroSDK::Engine {
namespace {

// clang-format off
constexpr ALCint kLoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioDevice::kLoopbackRate,
    0};
// clang-format on

bool Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) {
        return false;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // Closed here, so a caller that gets false has nothing to release.
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    return true;
}

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

}  // namespace

AudioDevice::AudioDevice(bool loopback) : loopback_(loopback) {
    if (loopback_) {
        // Otherwise OpenAL looks for the system's sound server all the same, on threads of its own.
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
    if (!loopback_ && !Open(alcOpenDevice(nullptr), nullptr)) {
        Log::Warning("No sound device answers, so the game runs silent. Check the system's sound settings.");
        loopback_ = true;
    }
    if (loopback_ && !Open(alcLoopbackOpenDeviceSOFT(nullptr), kLoopbackFormat)) {
        throw std::runtime_error("OpenAL cannot mix sound. Install OpenAL Soft.");
    }
    // The mixer works distances out itself.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    // Fetched while the context is still current, as CurrentDevice asks for it. The context must
    // go before its device can close.
    ALCdevice* device = CurrentDevice();
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Render(float seconds) {
    if (!loopback_) {
        return;
    }
    // The fraction carries over: 1/64 s is 689.0625 frames, so 689 are mixed and every sixteenth
    // call adds one.
    framesOwed_ += static_cast<double>(seconds) * kLoopbackRate;
    const int frames = static_cast<int>(framesOwed_);
    framesOwed_ -= frames;
    rendered_.resize(2 * static_cast<std::size_t>(frames));
    if (frames > 0) {
        alcRenderSamplesSOFT(CurrentDevice(), rendered_.data(), frames);
    }
}

}  // namespace YarroSDK::Engine
