/*
 * Turns the requests that the model makes through the ModelRequests interface into commands. Most
 * are built and sent in one step by Send, while the quest box command is put together by hand
 * because it carries handlers. The chat and store list requests act on their objects directly,
 * with no command.
 */
#include "commands/model_requests.h"

#include "commands/card_commands.h"
#include "commands/chest_commands.h"
#include "commands/clans/clan_chat.h"
#include "commands/game_command.h"
#include "commands/quest_commands.h"
#include "commands/shop_commands.h"
#include "commands/store_commands.h"

namespace Tavro {
namespace {

class CommandRequests final : public Object, public ModelRequests {
public:
    // Inside this class the method's name hides the command of the same name, so the command needs
    // the Tavro:: prefix. CompliteTask is spelt differently from its method and needs none.
    void FinishOpen(ChestSlot& slot) override { Send<Tavro::FinishOpen>(slot); }
    void SkipTask(QuestSlot& slot) override { Send<Tavro::SkipTask>(slot); }
    void CompleteTask(QuestSlot& slot) override { Send<CompliteTask>(slot); }
    void GetNewTask(QuestSlot& slot) override { Send<Tavro::GetNewTask>(slot); }
    void UpdateQuestsCycle() override { Send<Tavro::UpdateQuestsCycle>(); }
    void TakeQuestBox(QuestBoxStage& stage, Callback<const ChestOpenResult&> onContentReady,
                      Handler<> onUndone) override {
        const Ref<Tavro::TakeQuestBox> command = Make<Tavro::TakeQuestBox>(stage);
        command->onContentReady = std::move(onContentReady);
        if (onUndone) {
            command->onUndo.Subscribe(std::move(onUndone));
        }
        // Registered last, so that the command already has its reply and undo handlers when it
        // goes out.
        command->Register();
    }
    void TakeDailyOffer(DailyOffer& offer, bool byAds) override { Send<Tavro::TakeDailyOffer>(offer, byAds); }
    void UpdateDailyOffers() override { Send<Tavro::UpdateDailyOffers>(); }
    void CheckExpiredSpecialOffers() override { Send<Tavro::CheckExpiredSpecialOffers>(); }
    // The slot is cleared by placing no card in it.
    void ClearDeckSlot(DeckSlot slot) override { Send<PlaceCardToDeck>(slot, nullptr); }
    void UpgradeCard(PlayerOwnedCard& card) override { Send<Tavro::UpgradeCard>(card); }

    // The caller's own reference is replaced. An existing chat is removed first even when a new
    // one is to open, so the old one does not live on beside it.
    void ReplaceChat(Ref<ClanChat>& chat, bool open) override {
        if (chat) {
            chat->Remove();
        }
        chat = open ? Make<ClanChat>() : nullptr;
    }

    void RequestProgressed(ClanChat& chat, int request, int progress) override {
        chat.RequestProgressed(request, progress);
    }

    void ParseStoreList(const Json& source) override { StandInStore::ParseInitData(source); }
};

}  // namespace

Ref<ModelRequests> MakeModelRequests() {
    return Make<CommandRequests>();
}

}  // namespace Tavro
