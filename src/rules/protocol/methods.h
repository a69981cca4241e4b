/*
 * Gives the wire names of the game's calls as constants, grouped by the part before the first dot.
 * The order is that of the strings' bytes, where capitals come before small letters. An identifier
 * runs the name's words together, so the wire's own letter case shows only in the string. The
 * constants are arrays, and `==` between two of them compares addresses, so a lookup has to
 * compare text, for example through `std::string_view`.
 */
#pragma once

// The names of the methods that the game calls on its server, as both ends spell them. A name is the wire's
// and keeps its spelling, slips included ("forsedOpen", "compliteTask"): a player's copy of the game sends it
// so. A name is written here once, so that a misspelt one at either end does not compile.

namespace Tavro::Protocol::Methods {

inline constexpr char AchivementTakeReward[] = "achivement.takeReward";

inline constexpr char CardConfig[] = "card.config";
inline constexpr char CardLookup[] = "card.lookup";
inline constexpr char CardUpgrade[] = "card.upgrade";

// `RewardArguments` keys the stage of both tracks as "sid", so the method's name alone tells which
// track a number belongs to.
inline constexpr char CareerPathChampTake[] = "career.pathChamp.take";
inline constexpr char CareerRladderTake[] = "career.rladder.take";
inline constexpr char CareerSeriesStart[] = "career.series.start";
inline constexpr char CareerTakeLastReward[] = "career.takeLastReward";

inline constexpr char CarsOpenGarageCollection[] = "cars.openGarageCollection";

// Calls begin with `champs.` and `clans.`, while the events pushed by the server begin with
// `championship.` and `clan.`. A prefix taken from one list matches nothing in the other.
inline constexpr char ChampsGetList[] = "champs.GetList";
inline constexpr char ChampsGetToplist[] = "champs.get.toplist";
inline constexpr char ChampsParticipate[] = "champs.participate";
inline constexpr char ChampsPreregistrate[] = "champs.preregistrate";
inline constexpr char ChampsRaceStart[] = "champs.race.start";

inline constexpr char ChestsPersonalBegin[] = "chests.personal.begin";
inline constexpr char ChestsPersonalFinishOpen[] = "chests.personal.finishOpen";
inline constexpr char ChestsPersonalForsedOpen[] = "chests.personal.forsedOpen";
inline constexpr char ChestsPersonalOpenByAds[] = "chests.personal.openByAds";
inline constexpr char ChestsPersonalTake[] = "chests.personal.take";

inline constexpr char ClansAdminCreateNew[] = "clans.admin.createNew";
inline constexpr char ClansAdminDelete[] = "clans.admin.delete";
inline constexpr char ClansAdminEdit[] = "clans.admin.edit";
inline constexpr char ClansAdminKick[] = "clans.admin.kick";
inline constexpr char ClansAdminSetRole[] = "clans.admin.setRole";
inline constexpr char ClansAdminTransfer[] = "clans.admin.transfer";
// The capital in `Update` is part of the name: "clans.chat.update" would be a different string.
inline constexpr char ClansChatUpdate[] = "clans.chat.Update";
inline constexpr char ClansChatCardDonate[] = "clans.chat.cardDonate";
inline constexpr char ClansChatCardRequest[] = "clans.chat.cardRequest";
inline constexpr char ClansChatPost[] = "clans.chat.post";
inline constexpr char ClansChatStart[] = "clans.chat.start";
inline constexpr char ClansGetInfo[] = "clans.getInfo";
inline constexpr char ClansJoin[] = "clans.join";
inline constexpr char ClansLeave[] = "clans.leave";
inline constexpr char ClansSearch[] = "clans.search";

inline constexpr char CommandExecute[] = "command.Execute";

inline constexpr char DeckPlaceCard[] = "deck.placeCard";
inline constexpr char DeckSetActive[] = "deck.setActive";

inline constexpr char GameLoadFullState[] = "game.loadFullState";

inline constexpr char LeaderboardLoad[] = "leaderboard.load";

inline constexpr char PlayerGetFullInfo[] = "player.GetFullInfo";
inline constexpr char PlayerRename[] = "player.rename";

// A separate group from `player.` and `cars.`. A test by prefix needs the dot, since "player"
// alone begins the names of both `player.` and `playerCars.`.
inline constexpr char PlayerCarsSetActive[] = "playerCars.setActive";
inline constexpr char PlayerCarsSetActiveVariant[] = "playerCars.setActiveVariant";
inline constexpr char PlayerCarsSetDiscs[] = "playerCars.setDiscs";
// `setPaint` and `setPaints` are two calls that differ by one letter. `CarArguments` likewise has
// keys for one paint, with `kWheels` to say where it goes, and keys for a body and a wheels paint.
inline constexpr char PlayerCarsSetPaint[] = "playerCars.setPaint";
inline constexpr char PlayerCarsSetPaints[] = "playerCars.setPaints";

// `QuestArguments` counts slots from 1 and `ChestArguments` from 0, though both use the key
// "slot": a 1 is the first quest slot but the second chest slot.
inline constexpr char QuestCompliteTask[] = "quest.compliteTask";
inline constexpr char QuestGetNewTask[] = "quest.getNewTask";
inline constexpr char QuestSkip[] = "quest.skip";
inline constexpr char QuestStartNewCycle[] = "quest.startNewCycle";
inline constexpr char QuestTakeBox[] = "quest.takeBox";

inline constexpr char RaceMmrCancel[] = "race.mmr.cancel";
inline constexpr char RaceMmrCreate[] = "race.mmr.create";
inline constexpr char RaceScriptedCreate[] = "race.scripted.create";
inline constexpr char RaceTestCreate[] = "race.test.create";

// `RewardArguments` keys the finished season as "sid", the same key as a career track's stage, so
// the two must not be mixed up when arguments are shared.
inline constexpr char SeasonFinish[] = "season.finish";
inline constexpr char SeasonRewardTake[] = "season.reward.take";

inline constexpr char ShopCheckExpiredSpecial[] = "shop.CheckExpiredSpecial";
inline constexpr char ShopUpdateDailyOffers[] = "shop.UpdateDailyOffers";
inline constexpr char ShopBuyChest[] = "shop.buyChest";
inline constexpr char ShopBuyProduct[] = "shop.buyProduct";
inline constexpr char ShopExchangeSilver[] = "shop.exchangeSilver";
// `ShopArguments` names an offer by its cycle and its number from 1. With cycles of 86400 seconds,
// a moment 90000 seconds after `OFFERS_EPOCH_BEGIN` lies 3600 seconds into the second cycle.
inline constexpr char ShopTakeDailyOffer[] = "shop.takeDailyOffer";

inline constexpr char SystemContinueSession[] = "system.ContinueSession";
inline constexpr char SystemGetSessionCheckCode[] = "system.GetSessionCheckCode";
inline constexpr char SystemPing[] = "system.Ping";
inline constexpr char SystemStartNewSession[] = "system.StartNewSession";
inline constexpr char SystemBindAuthGpg[] = "system.bindAuth.gpg";
// The number sent under `kProcessedEvent` is the highest event handled, not a count of events.
inline constexpr char SystemEventProcessed[] = "system.eventProcessed";

inline constexpr char TutorialCarsTakeFirst[] = "tutorial.cars.takeFirst";
inline constexpr char TutorialFeatureGotit[] = "tutorial.feature.gotit";
inline constexpr char TutorialSkipBasic[] = "tutorial.skipBasic";

}  // namespace Tavro::Protocol::Methods
