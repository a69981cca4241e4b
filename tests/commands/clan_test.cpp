/*
 * Runs clan commands, the clan chat and card donations against scripted server answers. Send
 * applies a command's expected effect at once and leaves it waiting; Confirm and ConfirmAll then
 * answer with the server's values, while Refuse takes the effect back. Tests that start from
 * LoadAsHead have a clan, a chat holding some history, and handlers that note membership events as
 * text in one shared list. Values given by the server replace the expected ones, and commands
 * still waiting are counted on top of them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "commands/clans/chat_commands.h"
#include "commands/clans/clan_chat.h"
#include "commands/clans/clan_commands.h"
#include "commands/shop_commands.h"
#include "framework/application.h"
#include "game/clans/region.h"
#include "game/instructions.h"
#include "game/meta/shop.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game/predictions.h"
#include "tests/game/support/game_test.h"

namespace Tavro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Clan : public GameTest {
protected:
    static PlayerClan& clan() { return *Player().ClanInfo; }

    void LoadAsHead() {
        playerJson()["clan"] = J(
            R"({"clanID": 9, "clan": {"id": 9, "name": "Owls"}, "part": {"uid": 7, "role": 15, "wDon": 4}})");
        Load();
        // Answers the chat's opening request, so tests begin with messages 3 and 4 in two separate
        // blocks and with nothing left waiting.
        Confirm(
            R"({"history": {"blocks": [{"id": 1, "msg": [{"id": 3, "type": 1}]},
                {"id": 2, "msg": [{"id": 4, "type": 1}]}]}})");
        clan().onMemberJoined.Subscribe(owner, [this](const ShortPlayerDesc& member) {
            heard.push_back(fmt::format("+{}", member.uid));
        });
        clan().onMemberLeft.Subscribe(
            owner, [this](std::uint64_t uid) { heard.push_back(fmt::format("-{}", uid)); });
        clan().onMemberRoleChanged.Subscribe(owner, [this](PlayerClan::RoleChange change) {
            heard.push_back(fmt::format("{} {}", change.uid, EnumName(change.role)));
        });
    }

    static std::vector<int> HeldMessages() {
        std::vector<int> ids;
        for (const Message& message : clan().chat()->GetLastMessages()) {
            ids.push_back(message.id);
        }
        return ids;
    }

    /// Answers the next poll, and gives the seconds until it came.
    double AwaitPoll(const Json& updates = Json::Map{}) {
        double waited = 0;
        // Time moves in quarter seconds, so the result is a multiple of 0.25, and 0 if something
        // already waits. A live chat is needed, since the loop ends only once a command is queued.
        for (; Queued().empty(); waited += 0.25) {
            Step(0.25);
        }
        ConfirmAll({Json::Map{{"updates", updates}}});
        return waited;
    }

    std::vector<std::string> heard;
};

TEST_F(Clan, FoundersAndJoinersGetAMemberRecordAndAChat) {
    Load();
    Send<CreateClan>(ClanConfig{"Owls"});
    Send<ExchangeSilver>(Shop::silverManager().basicLots.at(0));
    // The id is the largest unsigned 64-bit value, so reading it through a signed type would show
    // below.
    Confirm(R"({"newClan": {"id": 18446744073709551615, "name": "Owls"}, "aSlv": 400})");
    // The answer sets silver to 400, and the exchange that still waits adds its 300 again: 700.
    // The exchange's own answer then gives 700 outright, so nothing is added twice.
    EXPECT_EQ(ValueOf(Figure::silver), 700);
    Confirm(R"({"actualSilver": 700, "actualGold": 80})");
    EXPECT_EQ(ValueOf(Figure::silver), 700);
    EXPECT_EQ(clan().current.value().clanID, UINT64_MAX);
    EXPECT_TRUE(clan().participant.value().value().Can(ClanPermission::admin));
    const Ref<ClanChat> firstChat = clan().chat();

    Send<JoinAClan>(3);
    // One command already waits ahead of the join, so the first answer is for that one and the
    // second carries the new clan.
    ConfirmAll({J("{}"), J(R"({"clanInfo": {"id": 3, "name": "Larks"}})")});
    EXPECT_EQ(clan().participant.value(),
              (ParticipantDesc{{7, "Ada", 450, true, "Larks"}, ClanRole::newbie}));
    EXPECT_TRUE(firstChat->removed());
    EXPECT_THAT(Queued(), ElementsAre("clans.chat.start"));
}

TEST_F(Clan, ARefusedLeaveGivesBackTheClanTheRecordAndAChat) {
    LoadAsHead();
    const std::string before = DescribePlayer();
    Send<LeaveClan>();
    EXPECT_FALSE(clan().chat());
    EXPECT_FALSE(clan().participant.value());
    Refuse();
    EXPECT_EQ(DescribePlayer(), before);
    // The state comes back as it was, but the chat has to ask the server for its start again.
    EXPECT_THAT(Queued(), ElementsAre("clans.chat.start"));
}

TEST_F(Clan, MemberCommandsSucceedUnlessDeniedButDeletingNeedsAYes) {
    LoadAsHead();
    Send<KickFromClan>(2);
    Send<KickFromClan>(3);
    Send<ChangeRole>(4, ClanRole::hr);
    Send<ClanTransfer>(7, 4);
    Send<DeleteClan>();
    // An answer without "success" counts as a yes for kicks, role changes and transfers, so only
    // the kick of member 3 fails and goes unheard. The transfer is heard twice, first for the old
    // head and then for the new one. Deleting the clan needs an explicit "success": the empty last
    // answer leaves the clan in place.
    ConfirmAll({J("{}"), J(R"({"success": 0})"), J("{}"), J("{}"), J("{}")});
    EXPECT_THAT(heard, ElementsAre("-2", "4 hr", "7 viceHead", "4 head"));
    // The head's own record follows the transfer to viceHead and keeps its weekly donation of 4.
    EXPECT_EQ(clan().participant.value(), (ParticipantDesc{{7}, ClanRole::viceHead, 4}));

    Send<DeleteClan>();
    Confirm(R"({"success": 1})");
    EXPECT_TRUE(clan().current.value().isEmpty());
}

TEST_F(Clan, TheChatAddsEachMessageOnceAndPassesOnItsNotices) {
    LoadAsHead();
    clan().chat()->onMessagesComming.Subscribe(owner, [this](const std::vector<Message>& added) {
        heard.push_back(fmt::format("{} new", added.size()));
    });
    clan().chat()->SendMessage("Hello");
    // Message 4 is already held and 6 is of a kind the chat leaves out, so three are new: 5, 7 and
    // 8. These also raise the joined, role and left events, after the new messages have been
    // announced. The role comes as the text "6" and reads as hr.
    const Json sent = Confirm(R"({"updates": {"blocks": [
        {"id": 2, "msg": [{"id": 4, "type": 1}, {"id": 5, "type": 10, "prt": {"uid": 2}},
            {"id": 6, "type": 14}]},
        {"id": 3, "msg": [{"id": 7, "type": 15, "changed": {"uid": 2}, "newRole": "6"},
                          {"id": 8, "type": 13, "kkd": {"uid": 2}}]}]}})");
    EXPECT_EQ(sent.GetInt("lastReaded"), 4);
    EXPECT_THAT(heard, ElementsAre("3 new", "+2", "2 hr", "-2"));
    // Message 3, from the oldest block, is no longer among the last messages once block 3 has
    // come.
    EXPECT_THAT(HeldMessages(), ElementsAre(4, 5, 7, 8));

    // After this answer, which carries "cls" and a block far ahead, nothing held before remains,
    // and the last read id moves on to 90.
    AwaitPoll(J(R"({"cls": 0, "blocks": [{"id": 9, "msg": [{"id": 90, "type": 1}]}]})"));
    EXPECT_THAT(HeldMessages(), ElementsAre(90));
    EXPECT_EQ(clan().chat()->lastReadedMessage(), 90);
}

TEST_F(Clan, AQuietChatIsPolledEverMoreRarelyUntilSomeoneSpeaks) {
    LoadAsHead();
    AwaitPoll();
    // Quiet answers lengthen the wait by half: 15 seconds here, then 15 * 1.5 = 22.5 for the next
    // poll.
    EXPECT_NEAR(AwaitPoll(), 15, 0.6);
    Json news = J(R"({"blocks": [{"id": 2, "msg": [{"id": 5, "type": 1}]}]})");
    // The answer is given about 22.5 seconds from now, so a time 20 seconds ahead makes the
    // message some 2.5 seconds old on arrival.
    news["blocks"].EditItems()[0]["msg"].EditItems()[0]["time"] = Application::serverTime() + 20;
    // The wait measured here ends before the news is delivered, so its effect, a return to 10
    // seconds, shows only in the next poll.
    EXPECT_NEAR(AwaitPoll(news), 22.5, 0.6);
    EXPECT_NEAR(AwaitPoll(), 10, 0.6);

    clan().Leave();
    // Twelve seconds outlast the 10 of the current wait, so a chat still polling after the player
    // left would have queued a request.
    RunFor(12);
    EXPECT_THAT(Queued(), IsEmpty());
}

TEST_F(Clan, ARequestKnowsWhatThePlayerHasGivenAndMayGive) {
    Load();
    const auto limit = [](CardID card) {
        return Make<CardRequestData>(Json::Map{{"card", card}})->donationLimit;
    };
    // The limit depends on the card asked for. A card number that is not known allows no donation
    // and is reported.
    EXPECT_THAT((std::vector{limit(CardID::engine_l4), limit(CardID::engine_l6), limit(CardID::engine_v8),
                             limit(CardID::none)}),
                ElementsAre(5, 2, 1, 0));
    ExpectReport("card request: \"card\" is no card this game knows");

    // The player is uid 7, so of the two donors only the second counts as the player's own: 3
    // given in total, 2 of them by the player.
    const auto request = Make<CardRequestData>(
        J(R"({"card": 3, "cnt": 3, "dntr": [{"uid": 1, "cnt": 1}, {"uid": 7, "cnt": 2}]})"));
    const auto shown = [&] {
        return std::pair(request->currentCount.value(), request->currentDonated.value());
    };
    Send<DonateCard>(*request, 1, 0);
    EXPECT_EQ(shown(), std::pair(4, 3));
    Refuse();
    EXPECT_EQ(shown(), std::pair(3, 2));
    Send<DonateCard>(*request, 1, 0);
    // The answer's totals replace the expected 4 and 3 instead of being added to them.
    Confirm(R"({"arp": 10, "amd": 2})");
    EXPECT_EQ(shown(), std::pair(10, 2));
}

TEST_F(Clan, ATurnedDownDonationGivesItsSilverBackAndABrokenBubbleStopsNoCheck) {
    Load();
    const auto request = Make<CardRequestData>(J(R"({"id": 5, "card": 40, "tcnt": 10, "cnt": 4})"));
    std::vector<int> donated;
    Send<DonateCard>(*request, 1, 0)->onComplited = {
        owner, [](const DonationResult&) { throw std::runtime_error("broken bubble"); }};
    EXPECT_EQ(ValueOf(Figure::silver), 1550);
    // The result is noted before the throw, which proves that this handler ran although the one
    // before it had thrown.
    Send<DonateCard>(*request, 1, 0)->onComplited = {owner, [&](const DonationResult& result) {
                                                         donated.push_back(result.realCardDonated);
                                                         throw std::runtime_error("broken bubble");
                                                     }};
    // Each waiting donation is expected to earn 50 silver and to raise the count by one, hence
    // 1550, then 1600, and 4 + 2 = 6 cards.
    EXPECT_EQ(ValueOf(Figure::silver), 1600);
    EXPECT_EQ(request->currentCount.value(), 6);

    // The first answer puts silver at 1540. The second accepts no card and names no balance, so
    // its expected 50 falls away and 1540 stays.
    ConfirmAll({J(R"({"real_don": 1, "actMoney": 1540, "arp": 5, "amd": 1})"),
                J(R"({"real_don": 0, "arp": 5, "amd": 1})")});
    ExpectReport("cardDonation.ComplitedFail");
    ExpectReport("cardDonation.Complited Message:broken bubble");
    EXPECT_THAT(donated, ElementsAre(0));
    EXPECT_EQ(ValueOf(Figure::silver), 1540);
    EXPECT_EQ(std::pair(request->currentCount.value(), request->currentDonated.value()), std::pair(5, 1));
}

/// Copies that arrive with a command queued behind a donation.
class ReceiveCards final : public GameCommand {
public:
    ReceiveCards(CardID card, int count) : GameCommand("test.receiveCards") {
        // Registered in the constructor, the gain belongs to the command itself: it shows on Send
        // and goes again on Refuse.
        RegisterInstruction(Make<CardGet>(card, count, "aCnt"));
    }
};

TEST_F(Clan, ADonationCorrectsTheCardCountAndLeavesLaterCommandsTheirShare) {
    Load();
    const PlayerOwnedCard& card = *Player().Cards->storage.GetCard(CardID(40));
    ASSERT_EQ(card.cardsCount.value(), 4);
    Send<DonateCard>(*Make<CardRequestData>(J(R"({"id": 5, "card": 40, "tcnt": 10})")), 1, 0);
    Send<ReceiveCards>(CardID(40), 3);
    // A donation takes no copy off the count until it is answered, so this is 4 + 3.
    EXPECT_EQ(card.cardsCount.value(), 7);

    Confirm(R"({"real_don": 1, "actCC": 3, "arp": 1, "amd": 1})");
    // The answered count of 3 replaces the 4 underneath, and the 3 cards still waiting stay on
    // top: 6. Refusing those leaves the server's 3.
    EXPECT_EQ(card.cardsCount.value(), 6);
    Refuse();
    EXPECT_EQ(card.cardsCount.value(), 3);
}

TEST_F(Clan, APageListsItsMembersAndTheirRights) {
    const ClanFullData page(
        J(R"({"loc": 206, "particepants": [{"role": 2}, {"role": 5}, {"role": 6}, {"role": 14},
            {"role": 15}]})"),
        3);
    EXPECT_EQ(EnumName(page.region), "UnitedStates");
    std::vector<int> rights;
    for (const ParticipantDesc& member : page.participants) {
        rights.push_back(static_cast<int>(member.permissions()));
    }
    // Rights are bit flags, and each higher role in this list keeps those of the one before: 6 is
    // 2 + 4, 1062 is 6 + 32 + 1024, and 3110 is 1062 + 2048. The role none has no set of rights
    // and throws.
    EXPECT_THAT(rights, ElementsAre(0, 2, 6, 1062, 3110));
    EXPECT_THROW(ParticipantDesc{.role = ClanRole::none}.permissions(), std::runtime_error);
}

}  // namespace

}  // namespace Tavro
