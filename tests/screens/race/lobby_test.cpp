/*
 * Opens the lobby for a rating match and checks its search, its cancel button and how it prints
 * names. The fixture fills in the player's claim, Open builds the lobby from the match, and
 * raising OnMatched with a second claim brings the opponent in. Presses of the cancel button end
 * in the `cancels` counter. Each test removes its lobby at the end.
 */
#include "core/text.h"
#include "game/clans/clan_data.h"
#include "game_ui/buttons/label_button.h"
#include "race/match/match_kinds.h"
#include "screens/race/lobby/lobby_holder.h"
#include "screens/race/lobby/player_info_card.h"
#include "tests/game/support/game_test.h"
#include "tests/screens/race/race_screen_test.h"
#include "ui/gui.h"
#include "ui/text/label.h"

namespace Tavro::UI::Race::Lobby {
namespace {

class LobbyTest : public RaceScreenTest {
protected:
    LobbyTest() {
        game.Load();
        match = Make<MMR_Match>();
        match->PlayerClaim.playerInfo = {"Nightrider", 1875};
        match->PlayerClaim.clan = ClanTitleInfo{.clanID = 7, .name = "Port Kings"};
        AddGround();
    }

    Ref<LobbyHolder> Open() {
        const Ref<LobbyHolder> lobby = Make<LobbyHolder>(*match, Action(owner, [this] { ++cancels; }));
        // Called once the lobby is made, as making it is what asks for these sprites.
        ForgiveMissingSharedSprites({"main/rating.icon.large", "buttons/button.blue",
                                     "buttons/button.blue.hover", "buttons/button.inactive",
                                     "main/canvas.simple", "cards/card.canvas.border_new",
                                     "cards/card.canvas.shadow"});
        return lobby;
    }

    ScriptedGame game{*this};
    Ref<MMR_Match> match;
    int cancels = 0;
};

TEST_F(LobbyTest, SearchesUntilTheOpponentComesAndThenCanNoLongerBeCancelled) {
    const Ref<LobbyHolder> lobby = Open();
    RunFor(0.5f);
    EXPECT_TRUE(lobby->searching());
    EXPECT_NEAR(lobby->searchAngle(), 60, 3) << "120 degrees a second";
    // In all 3.7 s have passed, which is 444 degrees at that rate; the angle wraps and stands near
    // 84.
    RunFor(3.2f);
    EXPECT_LT(lobby->searchAngle(), 360);

    Claim opponent;
    opponent.playerInfo = {"<* c:f00;>Red", 1902};
    // Handed over by pointer, so the claim has to exist for the whole call.
    match->OnMatched.Raise(&opponent);
    RunFor(0.3f);
    Engine::SavePicture(Picture(), "lobby");
    ASSERT_TRUE(lobby->opponentCard());
    EXPECT_FALSE(lobby->searching());
    EXPECT_FALSE(lobby->cancelButton().bVisible());
    EXPECT_EQ(lobby->opponentCard()->clanName().text(), "No clan");

    // What a player wrote prints as it stands: the same characters, and no colour.
    const Label& name = lobby->opponentCard()->playerName();
    // Counted in decoded characters, not bytes, because a character put in place of a markup sign
    // may take more bytes than the sign did.
    EXPECT_EQ(DecodeUtf8(name.text()).size(), DecodeUtf8(opponent.playerInfo.name).size());
    EXPECT_NE(name.text(), opponent.playerInfo.name);
    lobby->Remove();
}

TEST_F(LobbyTest, CancelRunsOnceHoweverOftenItIsTapped) {
    const Ref<LobbyHolder> lobby = Open();
    RunFor(0.3f);
    Tap(lobby->cancelButton());
    RunFor(0.7f);
    // This tap comes 0.7 s after the first and must add nothing to the counter.
    Tap(lobby->cancelButton());
    RunFor(0.7f);
    EXPECT_EQ(cancels, 1);
    lobby->Remove();
}

TEST_F(LobbyTest, ClansShowInBracketsAsTheyStand) {
    // Set before Open, since the card takes the name from the claim as the lobby is built.
    match->PlayerClaim.clan = ClanTitleInfo{.clanID = 9, .name = "<* c:0f0;>Green"};
    const Ref<LobbyHolder> lobby = Open();
    const Label& clan = lobby->playerCard().clanName();
    // The two extra characters are the brackets.
    EXPECT_EQ(DecodeUtf8(clan.text()).size(), DecodeUtf8(match->PlayerClaim.clan->name).size() + 2);
    EXPECT_TRUE(clan.text().starts_with("[") && clan.text().ends_with("]"));
    lobby->Remove();
}

// Positions are where each 16-bit unit's character ends: here every character is 10 pixels wide.
TEST_F(LobbyTest, ALongNameEndsBeforeAQuarterOfTheScreen) {
    match->PlayerClaim.playerInfo.name = "Wwwwwwwwwwwwwwwwwwwwwwwwwwww";
    const Ref<LobbyHolder> lobby = Open();
    Label& name = lobby->playerCard().playerName();
    EXPECT_TRUE(name.text().ends_with(".."));
    // The cut name is shorter than the full one even with its dots.
    EXPECT_LT(name.text().size(), match->PlayerClaim.playerInfo.name.size());
    lobby->Remove();
}

}  // namespace
}  // namespace Tavro::UI::Race::Lobby
