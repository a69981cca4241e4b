/*
 * Checks how a sign-in account gets bound to a player: by the server's success, refusal or notice
 * of another player's account, and without the server when the loaded state already names the
 * account. The Binding fixture starts an attempt in its constructor and keeps the outgoing
 * request, so its tests only have to answer and read the outcome. That outcome arrives through the
 * callback given to TryBind, and result stays empty until then.
 */
#include "game/player/social_data.h"

#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "engine/services/local_services.h"
#include "framework/services/community.h"
#include "game/player/player_state.h"
#include "game/prefs/game_prefs.h"
#include "rules/account_id.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using PlayerModel = GameTest;

class Binding : public GameTest {
protected:
    // The order matters: TryBind needs the loaded player, and NextRequest needs the request that
    // TryBind sends.
    Binding() {
        Community::CommunityManager::Init();
        Load();
        services().TryBind({owner, [this](SocialNetworkBindingResult outcome) { result = outcome; }});
        request = server.NextRequest();
    }

    static GameServicesNetworkHandler& services() { return *Player().Social->GameServices; }

    Json request;
    std::optional<SocialNetworkBindingResult> result;
};

TEST_F(Binding, SucceedsOnlyWithTheServersAnswer) {
    EXPECT_EQ(request.GetString("method"), "system.bindAuth.gpg");
    EXPECT_FALSE(result);
    server.Answer(request, J(R"({"bindedID": "g1"})"));
    TakeReports();
    EXPECT_EQ(result, SocialNetworkBindingResult::Success);
    EXPECT_EQ(services().State.value(), SocialNetworkState::Connected);
    EXPECT_FALSE(Engine::Platform::relaunchRequested());
}

TEST_F(Binding, ARefusalFailsAndCanBeTriedAgain) {
    server.Refuse(request, ApiSystemResponceCode{500});
    TakeReports();
    EXPECT_EQ(result, SocialNetworkBindingResult::Failed);
    EXPECT_EQ(services().State.value(), SocialNetworkState::NotBinded);
}

TEST_F(Binding, AnotherPlayersAccountIsSavedForTheRelaunch) {
    server.Answer(request, J(R"({"otherAccaunt": {"userID": 99, "secureCode": "theirs"}})"));
    // The other player's secret must not appear in a report. Each also passes on an empty list, so
    // having no report is accepted too.
    EXPECT_THAT(TakeReports(), testing::Each(testing::Not(testing::HasSubstr("theirs"))));
    EXPECT_TRUE(Engine::Platform::relaunchRequested());
    EXPECT_EQ(GamePrefs::TryLoadOrCreate()->connectionData.GetSessionData().secretKeyString, "theirs");
}

TEST_F(PlayerModel, AnAccountBoundToThisSignInNeedsNoServerAndAFailedSignInFails) {
    Engine::LocalSignIn& signIn = Engine::Services::local().signIn;
    signIn.account = "mine";
    // The stored id is derived from the same name as the sign-in account, so the state is Binded
    // before any attempt.
    playerJson()["sNetwork"]["gpg"] = Json::Map{{"binded", 1}, {"id", AccountIdOf("mine")}};
    Community::CommunityManager::Init();
    Load();
    GameServicesNetworkHandler& services = *Player().Social->GameServices;
    EXPECT_EQ(services.State.value(), SocialNetworkState::Binded);

    std::vector<SocialNetworkBindingResult> results;
    const auto bind = [&] {
        services.TryBind({owner, [&](SocialNetworkBindingResult outcome) { results.push_back(outcome); }});
        // Gives the attempt time to end, so its outcome is recorded before the next answer is set.
        RunFor(0.1);
    };
    signIn.answer = Engine::SignInStatus::internalError;
    bind();
    signIn.answer = Engine::SignInStatus::success;
    bind();
    EXPECT_THAT(results,
                ElementsAre(SocialNetworkBindingResult::Failed, SocialNetworkBindingResult::Success));
    EXPECT_EQ(services.State.value(), SocialNetworkState::Connected);
}

}  // namespace
}  // namespace Tavro
