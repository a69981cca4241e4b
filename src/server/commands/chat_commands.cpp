/*
 * Carries out the commands on a clan's chat: reading it, posting a text, and asking for or
 * donating cards. The game names the last message it has read, and Update answers with the later
 * ones, grouped into blocks by BlocksAfter. Posting, requesting and donating change the clan first
 * and then build their answer on Update, so the player sees the result together with whatever
 * others wrote meanwhile. They need the last read id as well, and are refused without it.
 */
#include <algorithm>

#include "core/text.h"
#include "rules/protocol/arguments.h"
#include "rules/protocol/methods.h"
#include "server/commands/call.h"
#include "server/world/clans.h"
#include "server/world/names.h"
#include "server/world/profile.h"
#include "server/world/progress.h"

namespace Tavro::Server {
namespace {

// Messages to a block. A block's number follows from the message ids alone, so it stays the same
// whichever message an answer starts from.
constexpr int kBlockLength = 20;
constexpr std::size_t kMaxTextLength = 256;
// In seconds, as the world's clock is: six hours.
constexpr int kRequestInterval = 6 * 3600;
constexpr int kSilverPerCommonCard = 5;
/// A rare card counts as so many common ones.
constexpr int kWorthOfRareCard = 10;

Json DescribeRequest(const ChatMessage& message) {
    const CardRequest& request = message.request;
    const Json donors = Json::ListOf(request.donations, [](const auto& donation) {
        return Json::Map{{"uid", donation.first}, {"cnt", donation.second}};
    });
    return Json::Map{{"id", message.id},
                     {"card", request.card},
                     {"tcnt", request.wanted},
                     {"cnt", request.received()},
                     {"dntr", donors}};
}

Json DescribeMessage(const World& world, const ChatMessage& message) {
    using enum MessageType;
    // Throws if the player is not in the world, so authors and subjects must stay known there for
    // as long as the chat holds their messages, even after they leave the clan.
    const auto profileOf = [&](PlayerID id) { return ShortProfile(world, world.players().at(id)); };
    Json described = Json::Map{{"id", message.id}, {"time", message.time}, {"type", message.type}};
    if (message.type == playerMessage) {
        described["a"] = profileOf(message.author);
        described["text"] = message.text;
    } else if (message.type == cardRequest) {
        described["a"] = profileOf(message.author);
        described["r"] = DescribeRequest(message);
    } else if (message.type == particepantJoin || message.type == particepantLeave) {
        described["prt"] = profileOf(message.author);
    } else {
        // What remains are an officer's acts upon another member: the author is the one who acted,
        // the subject the one it was done to.
        described["adm"] = profileOf(message.author);
        described[message.type == particepantKick ? "kkd" : "changed"] = profileOf(message.subject);
        described["newRole"] = message.role;
    }
    return described;
}

/// A player who was expelled goes on asking, and gets an empty chat.
Json BlocksAfter(const Call& call, int lastRead) {
    Json::List blocks;
    if (const Clan* clan = call.world.ClanOf(call.player.id)) {
        for (const ChatMessage& message : clan->chat) {
            // Ids count from 1, hence the shift: 1 to 20 fall in block 1, and 21 opens block 2.
            const int block = (message.id - 1) / kBlockLength + 1;
            if (message.id <= lastRead) {
                continue;
            }
            // Comparing with the last block alone is enough while the chat is in rising order of
            // id. After 38, the messages 39 to 41 give block 2 with two of them and block 3 with
            // one, so a first block may be partial.
            if (blocks.empty() || blocks.back().GetInt("id") != block) {
                blocks.emplace_back(Json::Map{{"id", block}});
            }
            blocks.back()["msg"].Append(DescribeMessage(call.world, message));
        }
    }
    return Json::Map{{"blocks", std::move(blocks)}};
}

Json StartChat(Call& call) {
    return Json::Map{{"history", BlocksAfter(call, 0)}};
}

/// If the game's history does not join up with ours, it is told to start afresh.
Json Update(Call& call) {
    const int lastRead = call.Get(Protocol::ChatArguments::kLastRead);
    const Clan* clan = call.world.ClanOf(call.player.id);
    // If the chat holds 101 to 140, a last read id from 100 to 140 joins up. At 99 message 100 is
    // lost to the game, and 141 was never posted here; both get the whole chat again. No clan or
    // an empty chat leaves nothing to mismatch.
    const bool joinsUp = !clan || clan->chat.empty() ||
                         (lastRead >= clan->chat.front().id - 1 && lastRead <= clan->lastMessageID());
    Json updates = BlocksAfter(call, joinsUp ? lastRead : 0);
    if (!joinsUp) {
        updates["cls"] = 1;
    }
    return Json::Map{{"updates", std::move(updates)}};
}

Clan& OwnClan(Call& call) {
    // ClanOf gives a clan only for reading, so its id is used to get one that may be changed. A
    // player without a clan is refused.
    return call.world.EditClan(Required(call.world.ClanOf(call.player.id)).id);
}

/// The game sends whatever was typed, so a text that cannot be posted is dropped without failing its batch.
Json Post(Call& call) {
    const std::string text(Trim(call.arguments.GetString(Protocol::ChatArguments::kText)));
    // Checked after trimming, so a text of nothing but spaces is dropped. The clan is looked up
    // first because OwnClan would refuse the command, and with it the rest of the batch.
    if (call.world.ClanOf(call.player.id) && !text.empty() && IsPrintable(text)) {
        // A text that is too long is shortened rather than dropped. The limit counts UTF-16 units,
        // so a character outside the basic plane takes two.
        OwnClan(call).Post({.time = call.world.now(),
                            .author = call.player.id,
                            .text = CutToUtf16Length(text, kMaxTextLength)});
    }
    return Update(call);
}

Json RequestCard(Call& call) {
    Player& player = call.player;
    const CardPrefab& card =
        Required(call.catalogue.cards.GetPrefab(call.Get<CardID>(Protocol::ChatArguments::kCard)));
    const CardRequest request{card.Id, RequestSize(player, card.Tier)};
    // A size of 0 means that no request may be made for this card. The player must own the card,
    // and may ask again from the very second that the interval ends.
    Require(request.wanted > 0 && ValueAt(player.garage.cards, card.Id).level > 0 &&
            call.world.now() >= player.nextCardRequest);
    player.nextCardRequest = call.world.now() + kRequestInterval;
    OwnClan(call).Post({.time = call.world.now(),
                        .type = MessageType::cardRequest,
                        .author = player.id,
                        .request = request});
    Json result = Update(call);
    result["nextRequest"] = player.nextCardRequest;
    return result;
}

/// Others may have filled the request meanwhile, so fewer cards than were offered may be taken, or none.
Json DonateCards(Call& call) {
    Player& player = call.player;
    Clan& clan = OwnClan(call);
    // Stays valid to the end of the handler, since Update only reads the chat.
    const auto message =
        std::ranges::find(clan.chat, call.Get(Protocol::ChatArguments::kRequest), &ChatMessage::id);
    Require(message != clan.chat.end() && message->type == MessageType::cardRequest);
    const CardRequest& request = message->request;
    OwnedCard& card = player.garage.cards[request.card];
    // A request whose author has left the clan takes no more cards.
    const int room = clan.members.contains(message->author) ? DonationRoom(call.world, *message, player) : 0;
    // The smallest of what is offered, owned and still wanted: an offer of 10 with 8 owned and
    // room for 5 gives 5. Get admits no negative offer.
    const int count = std::min({call.Get(Protocol::ChatArguments::kCount), card.count, room});
    const bool isRare = call.catalogue.cards.GetPrefab(request.card)->Tier == CardTier::rare;
    // Silver and score go by worth, experience and the donation total by the number of cards. Five
    // rare cards are worth 50 and bring 250 silver, five common ones 5 and 25, and either way 5
    // experience.
    const int worth = count * (isRare ? kWorthOfRareCard : 1);
    // With nothing to give, the request is left untouched, but the game still gets its figures,
    // all gains being 0.
    if (count > 0) {
        Donate(call.world, clan, *message, player.id, count);
    }
    Json result = Update(call);
    // Building this answer also pays the donor and takes the cards, so dropping one of the last
    // four entries would drop its effect too. The request's figures already include this donation,
    // as request refers to the message that Donate was given.
    result.EditMembers().merge(Json::Map{
        {"real_don", count},
        {"money", worth * kSilverPerCommonCard},
        {"expa", count},
        {"score", worth},
        {"arp", request.received()},
        {"amd", ValueAt(request.donations, player.id)},
        {"actMoney", Earn(player.silver, worth * kSilverPerCommonCard)},
        {"actExpa", Earn(player.experience, count)},
        {"actDonTot", Earn(player.totalDonation, count)},
        {"actCC", card.count -= count},
    });
    return result;
}

}  // namespace

CommandHandlers ChatCommands() {
    static constexpr CommandHandler kHandlers[] = {
        {Protocol::Methods::ClansChatStart, StartChat},
        {Protocol::Methods::ClansChatUpdate, Update},
        {Protocol::Methods::ClansChatPost, Post},
        {Protocol::Methods::ClansChatCardRequest, RequestCard},
        {Protocol::Methods::ClansChatCardDonate, DonateCards},
    };
    return kHandlers;
}

}  // namespace Tavro::Server
