/*
 * Simulates an advertising network with a queue of notices: Load, Show and Skip add to it, and
 * Update hands them to the game's handler. A unit becomes ready when its loaded notice is
 * delivered, not when Load is called. Update also counts down the playing video, and there is at
 * most one across all formats.
 */
#include "engine/services/local_advertising.h"

#include <utility>

#include "engine/log.h"

namespace YarroSDK::Engine {

using Kind = AdNotice::Kind;

void LocalAdvertising::Initialize(std::function<void(AdConfiguration)> onInitialized,
                                  std::function<void(AdNotice)> onNotice) {
    onInitialized_ = std::move(onInitialized);
    onNotice_ = std::move(onNotice);
}

void LocalAdvertising::ShowMediationDebugger() {
    Log::Debug("Advertising is local: there are no networks to inspect");
}

void LocalAdvertising::Load(AdFormat format, std::string_view) {
    ++unit(format).loadCount;
    if (failLoads) {
        Send({.kind = Kind::loadFailed,
              .format = format,
              .errorCode = "NoFill",
              .errorText = "No video to load"});
    } else {
        Send({Kind::loaded, format});
    }
}

bool LocalAdvertising::IsReady(AdFormat format, std::string_view) const {
    return unit(format).ready;
}

void LocalAdvertising::Show(AdFormat format, std::string_view, std::string_view placement) {
    // Readiness is spent even when the show then fails, so another attempt needs another load.
    const bool wasReady = std::exchange(unit(format).ready, false);
    if (failShows || !wasReady || video_) {
        Send({.kind = Kind::displayFailed,
              .format = format,
              .adInfo = std::string(placement),
              .errorCode = "AdDisplayFailed",
              .errorText = "The video cannot be shown"});
        return;
    }
    video_ = Video{format, kVideoSeconds};
    Send({Kind::displayed, format});
}

std::optional<float> LocalAdvertising::secondsLeft() const {
    return video_ ? std::optional(video_->secondsLeft) : std::nullopt;
}

void LocalAdvertising::Skip() {
    if (video_) {
        // The notice reads the format out of the video, so it must be queued before the reset.
        Send({Kind::hidden, video_->format});
        video_.reset();
    }
}

void LocalAdvertising::Send(AdNotice notice) {
    notices_.push_back(std::move(notice));
}

void LocalAdvertising::Update(float deltaTime) {
    // Clearing the handler as it is taken makes each Initialize get one answer.
    if (const auto onInitialized = std::exchange(onInitialized_, nullptr)) {
        onInitialized({.initialized = !failInitialization, .countryCode = "ZZ"});
    }
    // Play comes before the queue is taken, so a video that ends in this update is also reported
    // in it.
    Play(deltaTime);
    // A notice sent by the handler lands in the emptied member and waits for the next update,
    // which keeps the vector being walked unchanged.
    for (AdNotice& notice : std::exchange(notices_, {})) {
        if (notice.kind == Kind::loaded) {
            // Set before the handler hears of the load, so that it can call Show at once.
            unit(notice.format).ready = true;
        }
        if (onNotice_) {
            onNotice_(std::move(notice));
        }
    }
}

void LocalAdvertising::Play(float deltaTime) {
    if (!video_) {
        return;
    }
    video_->secondsLeft -= deltaTime;
    if (video_->secondsLeft > 0) {
        return;
    }
    // Only a video that ran out gets here, so a direct Skip earns no reward. The reward is queued
    // ahead of the hidden notice. With updates of 2 seconds, the 5 run down to 3, 1 and -1, and
    // the third update queues both.
    if (video_->format == AdFormat::rewarded) {
        Send({Kind::rewardReceived, video_->format});
    }
    Skip();
}

}  // namespace YarroSDK::Engine
