#pragma once

// The names of the events that the server pushes to a player, as both ends spell them. A name is the wire's
// and keeps its spelling, slips included ("statictic", "bindingCnaged"). A name is written here once, so that
// a misspelt one at either end does not compile.

namespace Tavro::Protocol::Events {

inline constexpr char CareerPathcScr[] = "career.pathc.scr";
inline constexpr char CareerSeriesPgr[] = "career.series.pgr";

inline constexpr char ChampionshipEnded[] = "championship.ended";
inline constexpr char ChampionshipForcedEnded[] = "championship.forcedEnded";
inline constexpr char ChampionshipUpdPartCount[] = "championship.updPartCount";
inline constexpr char ChampionshipUpdate[] = "championship.update";

inline constexpr char ClanDonateAccept[] = "clan.donate.accept";
inline constexpr char ClanKicked[] = "clan.kicked";
// The game listens for these two so that the chat can tell of them.
inline constexpr char ClanInvited[] = "clan.invited";
inline constexpr char ClanRemaned[] = "clan.remaned";

inline constexpr char PlayerChestPlace[] = "player.chest.place";
inline constexpr char PlayerFlagChanged[] = "player.flag.changed";
inline constexpr char PlayerNotificationsNew[] = "player.notifications.new";
inline constexpr char PlayerRatingChanged[] = "player.rating.changed";
inline constexpr char PlayerRewardSilent[] = "player.reward.silent";
inline constexpr char PlayerStaticticChanged[] = "player.statictic.changed";

inline constexpr char PromoFeb22Cnt[] = "promo.feb22.cnt";
inline constexpr char PromoNy22Cnt[] = "promo.ny22.cnt";

inline constexpr char QuestProgressChanged[] = "quest.progress.changed";

inline constexpr char RaceClaimMatched[] = "race.claim.matched";
inline constexpr char RaceMatchStarted[] = "race.match.started";

inline constexpr char ShopSpecialAdded[] = "shop.special.added";
inline constexpr char ShopSpecialBindingCnaged[] = "shop.special.bindingCnaged";

inline constexpr char SysPrepireToShotdown[] = "sys.prepireToShotdown";

}  // namespace Tavro::Protocol::Events
