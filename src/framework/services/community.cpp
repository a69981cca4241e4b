/*
 * Signs the player in through the engine's sign-in service and turns its answers into callbacks.
 * Connect and RequestServerSideAccess queue what the caller passed and start a platform request;
 * Deliver posts the answer to the main thread, where it is paired with the oldest waiting entry.
 * The single provider lives from CommunityManager's Init to its Shutdown, and an answer that finds
 * no provider is dropped.
 */
#include "framework/services/community.h"

#include "engine/services/services.h"
#include "engine/services/sign_in_service.h"
#include "framework/application.h"

namespace YarroSDK::Community {
namespace {

using Engine::Services;

Ref<GameServices> provider;

// Subscribes the callback to a throwaway signal, so that EvensManager runs it under the event's
// name as it does the listeners of a lasting signal.
template <class E>
void RaiseSafely(Object* owner, const Callback<const E&>& callback, std::string_view eventName) {
    Signal<const E&> event;
    event.Subscribe(owner, callback);
    EvensManager::Execute(event, E{}, eventName);
}

// An empty queue gives a default-constructed T, so an answer that nobody waits for any more does
// not read past the end.
template <class T>
T TakeOldest(std::deque<T>& queue) {
    T oldest;
    if (!queue.empty()) {
        oldest = std::move(queue.front());
        queue.pop_front();
    }
    return oldest;
}

/// Carries an answer from the platform's thread to the provider, if there still is one.
template <class Method, class Answer>
void Deliver(Method method, Answer answer) {
    Application::PostToMainThread([method, answer = std::move(answer)] {
        // Checked when the task runs, not when the answer arrives, because a Shutdown may come
        // between the two.
        if (provider) {
            (*provider.*method)(answer);
        }
    });
}

}  // namespace

CommunityProvider::CommunityProvider(CommunityProviderID id)
    : id(id),
      isAuthorized("communityProvider." + EnumName(id) + ".authorization"),
      isConnected("communityProvider." + EnumName(id) + ".connect") {}

void CommunityProvider::RaiseSuccess(const SuccessCallback& onSuccess) {
    RaiseSafely<ConenctionSuccess>(this, onSuccess, "community.connected");
}

void CommunityProvider::RaiseFailure(const FailureCallback& onFailed) {
    RaiseSafely<ConenctionFailed>(this, onFailed, "community.connectionFailed");
}

GameServices::GameServices() : CommunityProvider(CommunityProviderID::gameServices) {}

void GameServices::Connect(SuccessCallback onSuccess, FailureCallback onFailed) {
    if (isConnected.value()) {
        RaiseSuccess(onSuccess);
        return;
    }
    // Queued before the request, so the entry is there however soon the answer comes. Each request
    // adds one entry and each answer takes one: two early calls make two attempts, served in
    // order.
    attempts_.push_back({std::move(onSuccess), std::move(onFailed)});
    Services::signIn().Authenticate([](Engine::SignInStatus status) {
        Deliver(&GameServices::Authenticated, status == Engine::SignInStatus::success);
    });
}

bool GameServices::CheckForConnection(std::uint64_t authID) {
    // Zero marks the provider as disconnected, so the next Connect asks the platform again.
    // Authorization is left as it was.
    SetConencted(authID != 0);
    return authID != 0;
}

std::string GameServices::userId() {
    return Services::signIn().userId();
}

void GameServices::RequestServerSideAccess(Callback<const std::string&> onCode) {
    codeRequests_.push_back(std::move(onCode));
    Services::signIn().RequestServerSideAccess(
        true, [](std::string code) { Deliver(&GameServices::CodeArrived, std::move(code)); });
}

void GameServices::Remove() {
    attempts_.clear();
    codeRequests_.clear();
    CommunityProvider::Remove();
}

void GameServices::Authenticated(bool success) {
    const Attempt attempt = TakeOldest(attempts_);
    if (success) {
        // Both values are set before the callback, which therefore already sees the new state. A
        // failure leaves them unchanged.
        SetConencted(true);
        SetAuthorized(true);
        RaiseSuccess(attempt.onSuccess);
    } else {
        RaiseFailure(attempt.onFailed);
    }
}

void GameServices::CodeArrived(const std::string& code) {
    TakeOldest(codeRequests_)(code);
}

void CommunityManager::Init() {
    // A repeated Init replaces the provider; callbacks still waiting on the old one are dropped
    // without being called.
    Shutdown();
    provider = Make<GameServices>();
}

void CommunityManager::Shutdown() {
    if (provider) {
        std::exchange(provider, nullptr)->Remove();
    }
}

GameServices& CommunityManager::gameServices() {
    return *provider;
}

}  // namespace YarroSDK::Community
