#pragma once

#include <deque>

#include "core/enum_names.h"
#include "framework/observable_value.h"

namespace YarroSDK::Community {

NAMED_ENUM(CommunityProviderID, int, unknown = 0, editorDummy = 1, gameServices = 2);

struct ConenctionSuccess : Event {};
struct ConenctionFailed : Event {};

using SuccessCallback = Callback<const ConenctionSuccess&>;
using FailureCallback = Callback<const ConenctionFailed&>;

/// A service that the player can sign in to.
class CommunityProvider : public Object {
public:
    /// Calls one of the two, either of which may be empty. What it throws is reported and goes no further.
    virtual void Connect(SuccessCallback onSuccess, FailureCallback onFailed) = 0;

    const CommunityProviderID id;
    Observable<bool, CommunityProvider> isAuthorized;
    Observable<bool, CommunityProvider> isConnected;

protected:
    explicit CommunityProvider(CommunityProviderID id);

    void SetAuthorized(bool authorized) { isAuthorized.SetValue(authorized); }
    void SetConencted(bool connected) { isConnected.SetValue(connected); }
    void RaiseSuccess(const SuccessCallback& onSuccess);
    void RaiseFailure(const FailureCallback& onFailed);
};

/// The platform's game services. Their answers are handled at the start of a frame, on the main thread.
class GameServices final : public CommunityProvider {
public:
    GameServices();

    /// Succeeds at once when already signed in.
    void Connect(SuccessCallback onSuccess, FailureCallback onFailed) override;
    bool CheckForConnection(std::uint64_t authID);

    /// The signed-in account's public id.
    static std::string userId();
    /// Asks for a fresh code that proves the account to the game server. Never log it.
    void RequestServerSideAccess(Callback<const std::string&> onCode);

    void Remove() override;

private:
    struct Attempt {
        SuccessCallback onSuccess;
        FailureCallback onFailed;
    };

    void Authenticated(bool success);
    void CodeArrived(const std::string& code);

    // The platform may answer on any thread, so what waits for it stays here.
    std::deque<Attempt> attempts_;
    std::deque<Callback<const std::string&>> codeRequests_;
};

/// Always succeeds.
class EditorDummy final : public CommunityProvider {
public:
    EditorDummy() : CommunityProvider(CommunityProviderID::editorDummy) {}

    void Connect(SuccessCallback onSuccess, FailureCallback) override { RaiseSuccess(onSuccess); }
};

class CommunityManager {
public:
    static void Init();
    static void Shutdown();
    /// Throws before Init.
    static GameServices& gameServices();
};

}  // namespace YarroSDK::Community
