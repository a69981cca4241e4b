/*
 * Keeps the clan's messages in one growing history and gives bubbles only to those whose slots
 * overlap the scroll window. Messages arrive from the chat in two ways, as single batches and as
 * the full list that answers the first request, and both end in the same steps: resize the
 * content, lay the bubbles, decide whether scrolling is allowed, go to the bottom. The resize has
 * to come before the laying, which reads the content's size back from the zone. Scrolling lays the
 * bubbles again. The card request countdown runs apart from this, driven by an observer and by the
 * frame update.
 */
#include "screens/clans/chat/clan_chat_view.h"

#include <algorithm>

#include "commands/clans/clan_chat.h"
#include "framework/application.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game_ui/buttons/icon_button.h"
#include "game_ui/buttons/label_button.h"
#include "game_ui/buttons/sprite_button.h"
#include "game_ui/fades.h"
#include "game_ui/indicators/expire_timer.h"
#include "game_ui/stack/screen_manager.h"
#include "game_ui/widgets/iconed_label.h"
#include "screens/clans/chat/card_request_screen.h"
#include "screens/clans/chat/chat_cloud.h"
#include "screens/clans/chat/chat_column.h"
#include "ui/gui.h"
#include "ui/sprites/atlas.h"
#include "ui/text/simple_keyboard_controller.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI::Clans {
namespace {

/// Further from the bottom than this, in screen heights, the scroll-down button shows.
constexpr float kScrollDownDistance = 0.1f;
constexpr float kScrollDownFade = 0.2f;

}  // namespace

// The chat is looked up once, here, and may be null for a player without a clan, so its users
// below test it first.
ClanChat::ClanChat()
    : Canvas(ScreenHeight(1.07f), Percent(100), CanvasStyle::GradientCanvas, BorderStyle::defaultBorder),
      chat_(Player().ClanInfo->chat()) {
    Style("t:0sh;r:0.009sh;pc:0.077,0,0.01,0#sh;").SetName("ClanChat");
    CreateComponents();
}

void ClanChat::Created() {
    Canvas::Created();
    BindEvents();
    BindData();
    // `InitChat` runs only after the update, and the view may have been removed by then, which is
    // why it tests `removed()` first.
    Application::ExecuteAfterUpdate({this, &ClanChat::InitChat});
}

void ClanChat::CreateComponents() {
    const Atlas& main = Atlas::Get("main");
    scrollingZone_ =
        Add<ScrollingZoneVertical>({"ScrollZone", "t:0.01sh;c:0sh;size:100%;pc:0,0,0.02,0#sh;z-index:10;"});
    // The zone measures its content in pixels, while messages and margins count in screen heights,
    // hence the factor. Until messages arrive the content is the bare margin.
    scrollingZone_->SetScrollingZoneSize(GUI::screenHeight() * kContentMargin);
    // Index 20 lays the gradient over the scrolling bubbles at 10 and under the buttons and the
    // timer at 21.
    bottomBackGradient_ = Add<TexturedRect>({"bottomBackGradient", "b:0sh;c:0sh;z-index:20;color:#fff0;"},
                                            main["clan.chat.gradient.bottom"]);
    bottomBackGradient_->Style("w:100%;h:0.09sh;pc:0,0.005,0.005,0.005#sh;");
    timerLabel_ = Add<IconedLabel>({"TimerLabel", "l:0.25sh;b:0.078sh;w:0.4sh;z-index:21;"},
                                   main["clan.chat.timer.icon"], ScreenHeight(0.034f), TextAlign::center);
    SendMessButton_ = Add<IconButton>({"SendMessButton", "size:0.31sh,0.111sh;b:0.002sh;r:0sh;z-index:21;"},
                                      ButtonStyles::BlueButton(), main["clan.chat.button.send.icon"], 0.04f);
    SendMessButton_->SetAction({this, &ClanChat::SendMessage});
    ScrollDownButton_ =
        Add<Buttons::SpriteButton>({"ScrollDownButton", "b:0.0173sh;r:0.302sh;z-index:21;"},
                                   ButtonStyles::ClanChatDownButton(), HoveringType::sizeAndColor, 1);
    ScrollDownButton_->SetAction({this, [this] { scrollingZone_->ScrollintTo(1); }});
    cardRequestButton_ =
        Add<LabelButton>({"cardRequestButton", "size:0.35sh,0.111sh;l:0.02sh;b:0.002sh;z-index:21;"},
                         ButtonStyles::GreenButton(), 0.04f, "clan.chat.button.cardrequest", true);
    cardRequestButton_->SetAction({this, &ClanChat::OpenCardRequest});
}

void ClanChat::BindEvents() {
    ScrollDownButton_Show_ = false;
    scrollingZone_->OnScrolling({this, &ClanChat::ScrollRule});
}

void ClanChat::BindData() {
    Player().ClanInfo->nextRequest.BindObserver(this, &ClanChat::NextRequestChanged);
}

void ClanChat::UnbindData() {
    Player().ClanInfo->nextRequest.RemoveObserver(this);
}

void ClanChat::InitChat() {
    // Without a clan there is no chat to follow.
    if (removed() || !chat_) {
        return;
    }
    // Subscribed before the request, so that messages which come while the answer is awaited are
    // not lost: `NewMessage` stores them and `InitMessagesReady` merges them.
    chat_->onMessagesComming.Subscribe(this, &ClanChat::NewMessage);
    chat_->ForcedUpdate({this, &ClanChat::InitMessagesReady});
}

void ClanChat::InitMessagesReady(const std::vector<Message>& messages) {
    if (removed()) {
        return;
    }
    // The update that brings this list has already handed its new messages over one by one, and they are
    // in the list again: the list becomes the history, and only what came after it is kept.
    std::vector<Message> history = messages;
    // If the list ends at id 5 and 4, 5 and 6 are already held, only 6 is appended. This relies on
    // ids rising through the list, since the last one is taken as the newest. An empty list gives
    // 0, which keeps the held messages with positive ids.
    const int newest = history.empty() ? 0 : history.back().id;
    std::ranges::copy_if(messageHistory_, std::back_inserter(history),
                         [newest](const Message& message) { return message.id > newest; });
    messageHistory_ = std::move(history);
    historyReady_ = true;
    UpdateSize();
    UpdateBubles();
    scrollZoneHeightSh_ = scrollingZone_->v2Size().y / GUI::screenHeight();
    UpdateBlocking();
    scrollingZone_->ScrollintTo(1);
}

void ClanChat::NewMessage(const std::vector<Message>& messages) {
    if (removed()) {
        return;
    }
    // Ids up to the last one held are skipped: with 7 held, a batch of 6, 7 and 8 adds only 8.
    const int newest = messageHistory_.empty() ? 0 : messageHistory_.back().id;
    std::ranges::copy_if(messages, std::back_inserter(messageHistory_),
                         [newest](const Message& message) { return message.id > newest; });
    // Before the full list has come the messages are only collected, because that list will be put
    // in front of them and would shift their slots.
    if (!historyReady_) {
        return;
    }
    UpdateSize();
    UpdateBubles();
    UpdateBlocking();
    scrollingZone_->ScrollintTo(1);
}

// Three messages of 0.1 each give 0.1 + 0.3 = 0.4 screen heights, or 400 pixels on a screen 1000
// high. The column starts at `kFirstTop`, inside that margin, so 0.09 stays free under the last
// bubble.
void ClanChat::UpdateSize() {
    float height = kContentMargin;
    for (const Message& message : messageHistory_) {
        height += message.guiHaight();
    }
    scrollingZone_->SetScrollingZoneSize(GUI::screenHeight() * height);
}

// Scrolling is blocked while the content fits the window, an exact fit included: content of 0.4 in
// a window of 0.8 is blocked, content of 1.2 is not.
void ClanChat::UpdateBlocking() {
    scrollingZone_->BlockScrilling(scrollZoneHeightSh_ >=
                                   scrollingZone_->scrollingZoneSize() / GUI::screenHeight());
}

void ClanChat::UpdateBubles() {
    const float content = scrollingZone_->scrollingZoneSize() / GUI::screenHeight();
    // With content 3 high and a window of 0.8, a scroll of 0.5 puts the top at 1.1 and a scroll of
    // 1 at 2.2, so that the window ends with the content. Content shorter than the window gives
    // zero or less, and the window still covers every slot.
    const float viewTop = scrollingZone_->scrollPercent() * (content - scrollZoneHeightSh_);
    LayColumn(
        messageHistory_, {kFirstTop, viewTop, scrollZoneHeightSh_},
        [this](const Message& message, float top) {
            // A bubble that exists keeps its place without being moved: `NewMessage` only appends,
            // so the slots above never shift.
            if (cloudByID_.contains(message.id)) {
                return;
            }
            const Ref<ChatCloud> cloud = ChatCloud::CreateUI(message);
            cloud->Top(ScreenHeight(top));
            scrollingZone_->Append(*cloud);
            cloudByID_.emplace(message.id, cloud);
            cloud->Appear();
        },
        [this](const Message& message) {
            const auto found = cloudByID_.find(message.id);
            if (found == cloudByID_.end()) {
                return;
            }
            // Once the view itself is removed, only the map's reference is dropped.
            if (!removed()) {
                found->second->Remove();
            }
            cloudByID_.erase(found);
        });
}

void ClanChat::ScrollRule() {
    const float distance =
        scrollingZone_->v2Size().y / GUI::screenHeight() * (1 - scrollingZone_->scrollPercent());
    // The flag starts each fade once, when the threshold is crossed, although this runs on every
    // scroll event.
    if (distance > kScrollDownDistance && !ScrollDownButton_Show_) {
        ScrollDownButton_->FadeIn(kScrollDownFade);
        ScrollDownButton_Show_ = true;
    } else if (distance <= kScrollDownDistance && ScrollDownButton_Show_) {
        ScrollDownButton_->FadeOut(kScrollDownFade);
        ScrollDownButton_Show_ = false;
    }
    if (historyReady_) {
        UpdateBubles();
    }
}

// Reached from the observer when the model changes and from `Update` when the time runs out. The
// moment itself counts as available: a server time equal to `nextRequest` enables the button.
void ClanChat::NextRequestChanged(const int& nextRequest) {
    cardRequestAvailable_ = Application::serverTime() >= nextRequest;
    cardRequestButton_->SetActive(cardRequestAvailable_, true);
    if (cardRequestAvailable_) {
        timerLabel_->Desappear();
    } else {
        timerLabel_->Appear();
    }
}

void ClanChat::Update() {
    Canvas::Update();
    if (cardRequestAvailable_) {
        return;
    }
    const int nextRequest = Player().ClanInfo->nextRequest.value();
    // The model says nothing when the time simply comes, so the view looks for itself.
    if (Application::serverTime() >= nextRequest) {
        NextRequestChanged(nextRequest);
        return;
    }
    // The label is rebuilt only when the countdown's text differs from the last one shown, not on
    // each frame.
    if (std::string text = ExpireTimer::GetTimerString(nextRequest); text != timerString_) {
        timerString_ = std::move(text);
        timerLabel_->SetIconedText("<icon> " + timerString_);
    }
}

// Nothing is added to the history here: the sent text gets a bubble only when the chat hands it
// back as a message.
void ClanChat::SendMessage() {
    Make<SimpleKeyboardController>(std::string())->onEnter.Subscribe(this, [this](const std::string& text) {
        if (chat_) {
            chat_->SendMessage(text);
        }
    });
}

void ClanChat::OpenCardRequest() {
    ScreenManager::TryPush<CardRequestScreen>();
}

void ClanChat::Appear() {
    Canvas::Appear();
    SendMessButton_->Appear();
    ScrollDownButton_->Appear();
    cardRequestButton_->Appear();
    TintIn(*bottomBackGradient_);
    // Bubbles fade in by themselves when they are made, so they need it here only after a
    // `Desappear` has hidden them.
    if (messagesIsDesappear_) {
        for (const auto& [id, cloud] : cloudByID_) {
            cloud->Appear();
        }
        messagesIsDesappear_ = false;
    }
}

void ClanChat::Desappear() {
    Canvas::Desappear();
    SendMessButton_->Desappear();
    ScrollDownButton_->Desappear();
    TintOut(*bottomBackGradient_);
    cardRequestButton_->Desappear();
    timerLabel_->Desappear();
    for (const auto& [id, cloud] : cloudByID_) {
        cloud->Desappear();
    }
    messagesIsDesappear_ = true;
}

// The model and the chat hold this view as a listener, and without these calls they would go on
// notifying it after its removal.
void ClanChat::Remove() {
    Canvas::Remove();
    UnbindData();
    if (chat_) {
        chat_->onMessagesComming.Unsubscribe(this);
    }
}

}  // namespace Tavro::UI::Clans
