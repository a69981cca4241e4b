#pragma once

#include "core/callback.h"
#include "core/object.h"
#include "rules/cards/card_ids.h"

namespace YarroSDK {
class Json;
}

namespace Tavro {

class ChestSlot;
class ClanChat;
class DailyOffer;
class PlayerOwnedCard;
class QuestBoxStage;
class QuestSlot;
struct ChestOpenResult;

/// What the player model asks of the commands by itself: a chest whose time is up, a quest's next step, the
/// day's new offers, a card's upgrade, and the clan's chat and the store, which `commands/` keeps. The
/// commands lie above the model and change it, so it reaches them only through this. `commands/` implements
/// it (`MakeModelRequests`), `app/` hands it to `Game::Init`, and `Game` holds it until `Shutdown`;
/// `Game::requests()` throws outside that time. Main thread only.
///
/// Each method down to `UpgradeCard` sends one command, as a view's `Send` does, of its own name but for
/// `CompleteTask` (`CompliteTask`) and `ClearDeckSlot` (`PlaceCardToDeck` of no card): the command changes
/// the model at once and goes to the server with the next batch, and a refusal undoes it.
class ModelRequests {
public:
    virtual void FinishOpen(ChestSlot& slot) = 0;
    virtual void SkipTask(QuestSlot& slot) = 0;
    virtual void CompleteTask(QuestSlot& slot) = 0;
    virtual void GetNewTask(QuestSlot& slot) = 0;
    virtual void UpdateQuestsCycle() = 0;
    /// `onUndone` runs if the server refuses.
    virtual void TakeQuestBox(QuestBoxStage& stage, Callback<const ChestOpenResult&> onContentReady,
                              Handler<> onUndone) = 0;
    virtual void TakeDailyOffer(DailyOffer& offer, bool byAds) = 0;
    virtual void UpdateDailyOffers() = 0;
    virtual void CheckExpiredSpecialOffers() = 0;
    virtual void ClearDeckSlot(DeckSlot slot) = 0;
    virtual void UpgradeCard(PlayerOwnedCard& card) = 0;
    /// Ends `chat`, if there is one, and in its place opens the chat of the player's clan, or none.
    virtual void ReplaceChat(Ref<ClanChat>& chat, bool open) = 0;
    /// A request of the chat's that a donation has moved on.
    virtual void RequestProgressed(ClanChat& chat, int request, int progress) = 0;
    /// The store's own products and gold packs, from the shop's catalogue in the first full state.
    virtual void ParseStoreList(const Json& source) = 0;

protected:
    ~ModelRequests() = default;
};

}  // namespace Tavro
