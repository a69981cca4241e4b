#pragma once

#include <unordered_map>
#include <vector>

#include "game/clans/chat_message.h"
#include "game_ui/windows/canvas.h"

namespace YarroSDK::UI {
class ScrollingZoneVertical;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class ClanChat;
}

namespace Tavro::UI {

class IconButton;
class IconedLabel;
class LabelButton;
namespace Buttons {
class SpriteButton;
}

namespace Clans {

class ChatCloud;

/// The right side of the clan screen: the clan's chat as bubbles, newest at the bottom, with buttons to
/// write, to scroll down and to ask for cards, and the countdown until the player may ask again. Only the
/// messages in view have bubbles, so a long history costs no elements. It follows the chat of the player's
/// clan from the frame after it is made, and lets go of it when removed. The screen that holds it places
/// it and calls `Appear` and `Desappear`.
class ClanChat final : public Canvas {
public:
    /// The room left below the last bubble and above the first, in screen heights.
    static constexpr float kContentMargin = 0.1f;
    static constexpr float kFirstTop = 0.01f;

    ClanChat();

    void Update() override;
    void Remove() override;
    void Appear() override;
    void Desappear() override;

    /// In the order received, each message once.
    const std::vector<Message>& messageHistory() const { return messageHistory_; }
    /// The bubbles that exist, by message id.
    const std::unordered_map<int, Ref<ChatCloud>>& cloudByID() const { return cloudByID_; }
    ScrollingZoneVertical& scrollingZone() const { return *scrollingZone_; }
    LabelButton& cardRequestButton() const { return *cardRequestButton_; }
    IconedLabel& timerLabel() const { return *timerLabel_; }
    bool cardRequestAvailable() const { return cardRequestAvailable_; }
    /// 0 before the first update.
    float scrollZoneHeightSh() const { return scrollZoneHeightSh_; }

private:
    void Created() override;
    void CreateComponents();
    void BindEvents();
    void BindData();
    void UnbindData();
    void InitChat();
    void InitMessagesReady(const std::vector<Message>& messages);
    void NewMessage(const std::vector<Message>& messages);
    void NextRequestChanged(const int& nextRequest);
    void SendMessage();
    void OpenCardRequest();
    void UpdateSize();
    void UpdateBlocking();
    void UpdateBubles();
    void ScrollRule();

    Ref<Tavro::ClanChat> chat_;
    std::vector<Message> messageHistory_;
    std::unordered_map<int, Ref<ChatCloud>> cloudByID_;
    Ref<ScrollingZoneVertical> scrollingZone_;
    Ref<TexturedRect> bottomBackGradient_;
    Ref<IconedLabel> timerLabel_;
    Ref<IconButton> SendMessButton_;
    Ref<Buttons::SpriteButton> ScrollDownButton_;
    Ref<LabelButton> cardRequestButton_;
    bool ScrollDownButton_Show_ = false;
    bool cardRequestAvailable_ = false;
    std::string timerString_;
    float scrollZoneHeightSh_ = 0;
    bool messagesIsDesappear_ = false;
    bool historyReady_ = false;
};

}  // namespace Clans
}  // namespace Tavro::UI
