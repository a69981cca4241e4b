/*
 * Builds a chat bubble for a card request and keeps it in step with the request's data. The
 * constructor lays out the parts, binds observers to the request's counts and sets the donation
 * controls once. Later changes redraw the bar at once but only raise a flag for the controls,
 * which the next Update turns into a call of UpdateDonateState. A tap on the button goes to
 * DonateCard, which sends the command and leaves the counts to change through the observers.
 */
#include "screens/clans/chat/card_request_cloud.h"

#include <algorithm>

#include "catalogues/cards.h"
#include "commands/clans/chat_commands.h"
#include "commands/clans/clan_chat.h"
#include "framework/localization.h"
#include "game/clans/chat_message.h"
#include "game/player/player_cards.h"
#include "game/player/player_clan.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/color_utils.h"
#include "game_ui/fades.h"
#include "game_ui/stack/home_gui.h"
#include "screens/common/cards/detail_card.h"
#include "screens/common/dialogs.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI::Clans {
namespace {

constexpr float kOwnOffset = 0.04f;
constexpr float kOthersOffset = -0.02f;
constexpr float kBarCap = 0.0111f;
constexpr int kBarCapPixels = 12;
/// Where the text stands without the button above it, and under it.
constexpr float kAloneBottom = 0.085f;
constexpr float kUnderButtonBottom = 0.03f;
constexpr int kWarningZIndex = 700;

// A card that the storage does not have counts as none.
int OwnedCount(CardID card) {
    const PlayerOwnedCard* owned = Player().Cards->storage.GetCard(card);
    return owned ? owned->cardsCount.value() : 0;
}

}  // namespace

float CardRequestCloud::Progress(int received, int target) {
    // This also keeps the division below from a zero target.
    if (target <= 0) {
        return 1;
    }
    // The clamp keeps the bar within its back when more came than was asked. 3 of 10 gives 0.3,
    // and 12 of 10 gives 1.
    return std::clamp(static_cast<float>(received) / static_cast<float>(target), 0.0f, 1.0f);
}

CardRequestCloud::CardRequestCloud(const ShortPlayerDesc& author, int time, CardRequestData& requestData)
    : SpeechCloud(author, time), requestData_(requestData), isYourRequest_(author.isPlayer()) {
    // The order matters: BindData and UpdateDonateState work on parts that CreateComponents makes.
    SetName("CardRequestCloud");
    Style("size:0.89sh,0.195sh;");
    CreateComponents();
    BindData();
    UpdateDonateState();
}

void CardRequestCloud::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    const Atlas& cards = Atlas::Get("cards");
    const Unit offset = ScreenHeight(isYourRequest_ ? kOwnOffset : kOthersOffset);
    const CardPrefab* card = Cards::GetPrefab(requestData_->cardID);

    cardGradeBack_ = Add<Panel>({"gradeBack", "b:0.017sh;size:0.117sh,0.14sh;opacity:0;"},
                                ScreenHeight(0.0065f), main["canvas.simple"], 7);
    // The padding was chosen by the base class from the bubble's style: 0.025 on the player's own
    // request and 0.05 on others', so the card stands at 0.012 or 0.037.
    cardGradeBack_->Left(ScreenHeight(leftPadding() - 0.013f));
    // A card without a prefab takes the colour of the tier none.
    cardGradeBack_->SetColor(WithAlpha(ColorUtils::GetCardTierColor(card ? card->Tier : CardTier::none), 0));
    cardImageBack_ = cardGradeBack_->Add<TexturedRect>(
        {"imageBack", "c:0sh;m:0sh;size:0.109sh,0.133sh;opacity:0;"}, cards["card.detail.back"]);
    cardImage_ = cardImageBack_->Add<TexturedRect>({"spareImage", "c:0sh;m:0sh;opacity:0;"},
                                                   CardImage(requestData_->cardID) * 0.6f);

    receivedCountLabel_ = Add<Label>({"receivedCountLabel", "t:0.06sh;size:0.3sh,0.031sh;"},
                                     ScreenHeight(0.029f), TextAlign::center);
    receivedCountLabel_->Center(offset);
    receivedCountLabel_->SetTextByID("clan.chat.request.received");
    receivedCountLabel_->SetColor(WithAlpha(kChatInk, 0));
    ProgressbarBack_ =
        Add<StretchHorizontal>({"ProgressbarBack", "t:0.11sh;opacity:0;"}, ScreenHeight(kBarCap),
                               main["clan.chat.progressbar.back"], kBarCapPixels);
    ProgressbarBack_->Center(offset).Width(ScreenHeight(PROGRESS_BASE_WIDTH));
    Progressbar_ = ProgressbarBack_->Add<StretchHorizontal>({"Progressbar", "t:0sh;l:0sh;opacity:0;"},
                                                            ScreenHeight(kBarCap),
                                                            main["clan.chat.progressbar"], kBarCapPixels);
    cardCount_ =
        ProgressbarBack_->Add<Label>({"cardCount", "t:0.002sh;c:0sh;size:0.1sh,0.03sh;z-index:2;opacity:0;"},
                                     ScreenHeight(0.027f), TextAlign::center);
    // On the player's own request canGiveLabel_ and shareButton_ stay null. Code that uses them
    // must check for that, or for isYourRequest_, first.
    if (isYourRequest_) {
        return;
    }
    canGiveLabel_ = Add<Label>({"canGiveLabel", "c:0.335sh;b:0.082sh;size:0.19sh,0.031sh;"},
                               ScreenHeight(0.025f), TextAlign::center);
    canGiveLabel_->SetColor(WithAlpha(kChatInk, 0));
    shareButton_ =
        Add<LabelButton>({"shareButton", "size:0.212sh,0.082sh;b:0.06sh;c:0.335sh;z-index:10;"},
                         ButtonStyles::BorderedGreenButton(), 0.031f, "clan.chat.request.share", true);
    shareButton_->SetAction({this, &CardRequestCloud::DonateCard});
}

void CardRequestCloud::BindData() {
    requestData_->currentCount.BindObserver(this, &CardRequestCloud::ProgressChanged);
    if (!isYourRequest_) {
        // Only the flag is set here, so several changes between two updates cost one refresh. The
        // player's own request has no controls and needs no such observer.
        requestData_->currentDonated.BindObserver(this, [this] { needUpdateDonation_ = true; });
    }
}

// Both observers are taken off whatever the kind of request, though the second is bound only on
// others'.
void CardRequestCloud::UnbindData() {
    requestData_->currentCount.RemoveObserver(this);
    requestData_->currentDonated.RemoveObserver(this);
}

void CardRequestCloud::Remove() {
    SpeechCloud::Remove();
    // The observers hold this bubble while the request's data is shared with the message, so they
    // must be let go when the bubble goes.
    UnbindData();
}

void CardRequestCloud::ProgressChanged(const int& received) {
    // The observers are dropped only after the base class's Remove has run, so a change may still
    // come in between.
    if (removed()) {
        return;
    }
    const float share = Progress(received, requestData_->targetCount);
    // 3 of 10 makes the bar 0.3 * 0.5 = 0.15 screen heights wide. At zero it is hidden, not drawn
    // without width.
    Progressbar_->Width(ScreenHeight(share * PROGRESS_BASE_WIDTH));
    Progressbar_->SetVisible(share > 0);
    cardCount_->SetText(std::to_string(received) + "/" + std::to_string(requestData_->targetCount));
    needUpdateDonation_ = true;
}

void CardRequestCloud::Update() {
    SpeechCloud::Update();
    if (needUpdateDonation_) {
        UpdateDonateState();
    }
}

void CardRequestCloud::UpdateDonateState() {
    // The flag is cleared first, so the early return for the player's own request also leaves
    // nothing pending.
    needUpdateDonation_ = false;
    if (isYourRequest_) {
        return;
    }
    const int remaining = requestData_->targetCount - requestData_->currentCount.value();
    const int allowance = requestData_->donationLimit - requestData_->currentDonated.value();
    const int owned = OwnedCount(requestData_->cardID);
    // The cases go in order of weight. A filled request shows neither button nor text, even to a
    // player without the card; having no cards is told before having used up the limit.
    if (remaining <= 0) {
        shareButton_->Hide();
        canGiveLabel_->Hide();
    } else if (owned <= 0) {
        shareButton_->Hide();
        ShowCanGive("clan.chat.request.noCards", allowance, kAloneBottom);
    } else if (allowance <= 0) {
        shareButton_->Hide();
        ShowCanGive("clan.chat.request.cantgive", allowance, kAloneBottom);
    } else {
        shareButton_->Show();
        // The smallest of the three bounds the gift. With 6 still needed, 3 owned and 2 left to
        // donate, the text says 2.
        ShowCanGive("clan.chat.request.cangive", std::min({remaining, owned, allowance}), kUnderButtonBottom);
    }
}

// The count goes to the template in each case, also where the text explains why nothing can be
// given.
void CardRequestCloud::ShowCanGive(std::string_view templateKey, int count, float bottom) {
    canGiveLabel_->SetText(Localization::GetFormatetString(templateKey, count));
    canGiveLabel_->Bottom(ScreenHeight(bottom));
    canGiveLabel_->Show();
}

void CardRequestCloud::DonateCard() {
    // The stock is read again at the tap, since a change in the player's cards does not raise
    // needUpdateDonation_ and the button may still be showing.
    if (OwnedCount(requestData_->cardID) <= 0) {
        const Ref<Home::MessageWindow> warning =
            Make<Home::MessageWindow>(Localization::GetString("warningWindow.title"),
                                      Localization::GetString("clan.chat.request.notEnoughtCards"));
        warning->SetZIndex(kWarningZIndex);
        warning->Appear();
        return;
    }
    // The silver that the donation earns flies from the button.
    HomeGUI::current().SetSpawnPosition(shareButton_->v2Position() + shareButton_->v2Size() * 0.5f);
    const Ref<ClanChat>& chat = Player().ClanInfo->chat();
    // One card goes with each tap. Without a chat the last read message is sent as 0.
    Send<Tavro::DonateCard>(*requestData_, 1, chat ? chat->lastReadedMessage() : 0);
}

void CardRequestCloud::Appear() {
    SpeechCloud::Appear();
    AppearAll(receivedCountLabel_, ProgressbarBack_, Progressbar_, cardCount_, cardGradeBack_, cardImageBack_,
              cardImage_, shareButton_);
    // The label exists only on others' requests. It is tinted to the chat's ink, the colour it was
    // built with at zero alpha.
    if (canGiveLabel_) {
        TintIn(*canGiveLabel_, kChatInk);
    }
}

void CardRequestCloud::Desappear() {
    SpeechCloud::Desappear();
    DesappearAll(receivedCountLabel_, ProgressbarBack_, Progressbar_, cardCount_, cardGradeBack_,
                 cardImageBack_, cardImage_, shareButton_);
    if (canGiveLabel_) {
        TintOut(*canGiveLabel_, WithAlpha(kChatInk, 0));
    }
}

}  // namespace Tavro::UI::Clans
