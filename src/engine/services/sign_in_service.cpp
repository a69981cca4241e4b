/*
 * Queues sign-in answers for Update to deliver, so the signed-in state changes at delivery and not
 * when Authenticate is called.
 */
#include "engine/services/sign_in_service.h"

#include <utility>

#include "engine/platform/credential_store.h"
#include "rules/account_id.h"

namespace YarroSDK::Engine {

void LocalSignIn::Authenticate(std::function<void(SignInStatus)> onAnswer) {
    ++authenticateCount;
    answers_.emplace_back([this, onAnswer = std::move(onAnswer)] {
        // Set before the handler runs, so that it can read userId() at once. Any answer but
        // success also ends an earlier sign-in.
        signedIn_ = answer == SignInStatus::success;
        onAnswer(answer);
    });
}

std::string LocalSignIn::userId() const {
    return signedIn_ ? AccountIdOf(Code()) : std::string();
}

void LocalSignIn::RequestServerSideAccess(bool, std::function<void(std::string)> onCode) {
    // The code is worked out at delivery, so a request queued right after Authenticate already
    // sees its outcome.
    answers_.emplace_back([this, onCode = std::move(onCode)] { onCode(Code()); });
}

void LocalSignIn::Update() {
    for (const auto& deliver : std::exchange(answers_, {})) {
        deliver();
    }
}

std::string LocalSignIn::Code() const {
    if (!signedIn_) {
        return {};
    }
    // An account set by hand wins, and the credential store is then not touched.
    return account.empty() ? CredentialStore::ReadOrCreate("account") : account;
}

}  // namespace YarroSDK::Engine
