#pragma once

#include <functional>
#include <string>
#include <vector>

namespace YarroSDK::Engine {

enum class SignInStatus { success, internalError, canceled };

/// The platform's game services. They may answer on any thread.
class SignInService {
public:
    virtual ~SignInService() = default;

    virtual void Authenticate(std::function<void(SignInStatus)> onAnswer) = 0;
    /// The signed-in account's public id; empty when nobody is signed in.
    virtual std::string userId() const = 0;
    /// The code proves the account to the game server, so it must never be logged. It is empty when nobody is
    /// signed in.
    virtual void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string code)> onCode) = 0;
};

/// Signs in to one account for each user of the machine, one update after it is asked. The account is a
/// random secret in the credential store, and the secret is its authorisation code.
class LocalSignIn final : public SignInService {
public:
    SignInStatus answer = SignInStatus::success;
    /// Signs in to this account in place of the stored one.
    std::string account;
    int authenticateCount = 0;

    void Authenticate(std::function<void(SignInStatus)> onAnswer) override;
    std::string userId() const override;
    void RequestServerSideAccess(bool forceRefresh, std::function<void(std::string)> onCode) override;

    void Update();

private:
    std::string Code() const;

    bool signedIn_ = false;
    std::vector<std::function<void()>> answers_;
};

}  // namespace YarroSDK::Engine
