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

/// The commands that the model sends by itself: a chest whose time is up, a quest's next step, the day's new
/// offers, a card's upgrade, a clan's chat. The commands lie above the model and change it, so it reaches
/// them through this: `commands/` implements it, and whoever starts the game hands it to `Game::Init`.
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
