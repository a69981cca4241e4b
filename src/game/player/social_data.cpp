/*
 * Ties the player's account to a game-services account through a chain of callbacks. TryBind
 * connects, SignedIn either finishes at once for the account that is already bound or asks for an
 * access code, Bind sends that code to the server and BindAnswered acts on the reply. Each step
 * hands the caller's onResult on to the next. A reply that names another account switches the
 * session and relaunches the game.
 */
#include "game/player/social_data.h"

#include "core/json.h"
#include "engine/platform/platform.h"
#include "framework/application.h"
#include "framework/dev_tools.h"
#include "framework/net/api_responce.h"
#include "framework/net/server_api.h"
#include "framework/net/session_manager.h"
#include "framework/services/community.h"
#include "game/game.h"
#include "game/prefs/game_prefs.h"
#include "rules/protocol/methods.h"

namespace Tavro {
namespace {

// The order matters: the prefs copy the session after it has changed, and they are saved before
// the relaunch, which loses whatever is only in memory.
void SwitchAccount(const Json& account) {
    DevTools::Report("Other account/ Change session  ", "", ReportLevel::warning);
    SessionManager& sessions = ServerAPI::instance()->sessionManager();
    sessions.ChangeSessionData(account.GetUInt64("userID"), account.GetString("secureCode"),
                               account.GetUInt64("requestID"), account.GetInt("commandID"));
    Game::prefs().connectionData.SetSessionData(sessions.currentSessionData());
    Game::prefs().Save();
    Engine::Platform::Relaunch();
}

}  // namespace

void GameServicesNetworkHandler::Parse(const Json& source) {
    if (source.GetInt("binded") > 0) {
        // The id is set first, so that whoever observes State can already read it.
        networkID_ = source.GetString("id");
        State.SetValue(SocialNetworkState::Binded);
    }
}

void GameServicesNetworkHandler::TryBind(const ResultCallback& onResult) {
    Community::CommunityManager::gameServices().Connect(
        {this, [this, onResult] { SignedIn(onResult); }},
        {this, [onResult] { onResult(SocialNetworkBindingResult::Failed); }});
}

void GameServicesNetworkHandler::SignedIn(const ResultCallback& onResult) {
    auto& services = Community::CommunityManager::gameServices();
    // Without the test for empty, a player with no binding would match a service that reports an
    // empty id.
    if (!networkID_.empty() && services.userId() == networkID_) {
        State.SetValue(SocialNetworkState::Connected);
        return onResult(SocialNetworkBindingResult::Success);
    }
    services.RequestServerSideAccess(
        {this, [this, onResult](const std::string& code) { Bind(code, onResult); }});
}

void GameServicesNetworkHandler::Bind(const std::string& authCode, const ResultCallback& onResult) {
    const auto onAnswer = [this, onResult](const ApiResponce& answer) { BindAnswered(answer, onResult); };
    // A request that Execute refuses ends the attempt here.
    if (!ServerAPI::instance()->Execute(Protocol::Methods::SystemBindAuthGpg, {{"authCode", authCode}},
                                        {this, onAnswer})) {
        onResult(SocialNetworkBindingResult::Failed);
    }
}

void GameServicesNetworkHandler::BindAnswered(const ApiResponce& answer, const ResultCallback& onResult) {
    // Another account takes precedence over `bindedID`. A reply that succeeded but holds neither
    // counts as a failure, and leaves State and networkID_ as they were.
    if (const Json* other = answer.data.TryGetJSON("otherAccaunt"); other && answer.succeeded()) {
        SwitchAccount(*other);
    } else if (const auto id = answer.data.TryGetString("bindedID"); id && answer.succeeded()) {
        DevTools::Report("gpg binded ", "", ReportLevel::warning);
        networkID_ = *id;
    } else {
        return onResult(SocialNetworkBindingResult::Failed);
    }
    // Not sooner: the settings offer no second try to a player who is connected.
    State.SetValue(SocialNetworkState::Connected);
    onResult(SocialNetworkBindingResult::Success);
}

void SocialData::Parse(const Json& source) {
    GameServices->Parse(source.GetJSON("gpg"));
}

}  // namespace Tavro
