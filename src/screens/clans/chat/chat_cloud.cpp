/*
 * Turns chat messages into bubbles. CreateUI picks the class by the kind of message: speech, a
 * card request or a system notice. The base class makes the time and name labels and applies the
 * look of the style, and the derived constructors then size the bubble and add their text, using
 * the padding that the look has set. Everything is built transparent, and Appear and Desappear
 * tint the parts in and out.
 */
#include "screens/clans/chat/chat_cloud.h"

#include <fmt/core.h>

#include "framework/application.h"
#include "framework/localization.h"
#include "game/clans/chat_message.h"
#include "game_ui/fades.h"
#include "screens/clans/chat/card_request_cloud.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"
#include "ui/text/markup.h"

namespace Tavro::UI::Clans {
namespace {

// The borders match the slices below on a screen 1080 high: 47 / 1080 is about 0.0435 and 43 /
// 1080 about 0.0398. Change a border together with its slices.
constexpr float kSpeechBorder = 0.04351f;
constexpr float kSystemBorder = 0.0398f;
constexpr int kSpeechSlices = 47;
constexpr int kSystemSlices = 43;
constexpr float kSideGap = 0.01f;
/// A message younger than this, in seconds, came "just now".
constexpr int kJustNow = 64;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
/// From this many hours on, the minutes are left out.
constexpr int kHoursAlone = 3;

std::string Name(const ShortPlayerDesc& player) {
    // Names are typed by players, so they go through LiteralText before they are set in a label or
    // put into a notice.
    return LiteralText(player.name);
}

/// A notice about the player is worded for them, beside the "You" that names them.
std::string NoticeKey(std::string_view key, const ShortPlayerDesc& subject) {
    // For the player, "clan.chat.join" becomes "clan.chat.join.own". Each key passed here needs
    // both texts in the localization.
    return std::string(key) + (subject.isPlayer() ? ".own" : "");
}

std::string RoleName(ClanRole role) {
    // The enumerator's name is part of the key, so renaming a role also means renaming its text.
    return Localization::GetString("clan.member.status." + EnumName(role));
}

/// Makes the bubble of each kind of message.
struct CloudMaker {
    int time;

    // std::visit needs a call for each kind the message can hold, so a new kind does not compile
    // until it is handled here.
    Ref<ChatCloud> operator()(const PlayerMessage& message) const {
        return Make<MessageCloud>(message.author, time, message.text);
    }
    Ref<ChatCloud> operator()(const CardRequestMesage& message) const {
        // The request is dereferenced, so the message must carry one.
        return Make<CardRequestCloud>(message.author, time, *message.request);
    }
    Ref<ChatCloud> operator()(const SystemJoin& notice) const {
        return Make<SystemCloud>(notice.participant, time,
                                 Localization::GetString(NoticeKey("clan.chat.join", notice.participant)),
                                 CloudStyle::systemGreen);
    }
    Ref<ChatCloud> operator()(const SystemLeave& notice) const {
        return Make<SystemCloud>(notice.participant, time,
                                 Localization::GetString(NoticeKey("clan.chat.leave", notice.participant)),
                                 CloudStyle::systemRed);
    }
    Ref<ChatCloud> operator()(const SystemKicked& notice) const {
        // The bubble belongs to the one who was kicked; the admin appears only inside the text.
        // The other notices with an admin do the same.
        return Make<SystemCloud>(
            notice.kicked, time,
            Localization::GetFormatetString(NoticeKey("clan.chat.kicked", notice.kicked), Name(notice.admin)),
            CloudStyle::systemRed);
    }
    Ref<ChatCloud> operator()(const SystemChangeRole& notice) const {
        return Make<SystemCloud>(
            notice.changed, time,
            Localization::GetFormatetString(NoticeKey("clan.chat.changerole", notice.changed),
                                            RoleName(notice.newRole), Name(notice.admin)),
            CloudStyle::systemGreen);
    }
    Ref<ChatCloud> operator()(const SystemTransferClanHead& notice) const {
        return Make<SystemCloud>(
            notice.changed, time,
            Localization::GetFormatetString(NoticeKey("clan.chat.transferclanhead", notice.changed),
                                            Name(notice.admin)),
            CloudStyle::systemGreen);
    }
};

}  // namespace

Ref<ChatCloud> ChatCloud::CreateUI(const Message& message) {
    return std::visit(CloudMaker{message.time}, message.kind);
}

std::string ChatCloud::CalculateTimeAgo(int time) {
    const int age = Application::serverTime() - time;
    // A time ahead of the server's gives a negative age and also counts as just now. As the limit
    // is over a minute, the minutes below are never shown as 0 without hours: 65 seconds give 1.
    if (age <= kJustNow) {
        return Localization::GetString("clan.chat.cloud.time.justnow");
    }
    const int days = age / kSecondsPerDay;
    // Each remainder drops the larger unit first. An age of 7500 seconds is 0 days, 2 hours and 5
    // minutes.
    const int hours = age % kSecondsPerDay / kSecondsPerHour;
    const int minutes = age % kSecondsPerHour / kSecondsPerMinute;
    const std::string hourUnit = Localization::GetString("clan.chat.cloud.time.h");
    const std::string minuteUnit = Localization::GetString("clan.chat.cloud.time.m");
    // Only the largest unit is given for long ages: 100000 seconds show 1 day and 10800 show 3
    // hours, both without the word for "ago".
    if (days >= 1) {
        return fmt::format("{}{}", days, Localization::GetString("clan.chat.cloud.time.d"));
    }
    if (hours >= kHoursAlone) {
        return fmt::format("{}{}", hours, hourUnit);
    }
    const std::string ago = Localization::GetString("clan.chat.cloud.time.ago");
    if (hours >= 1) {
        return fmt::format("{}{} {}{} {}", hours, hourUnit, minutes, minuteUnit, ago);
    }
    return fmt::format("{}{} {}", minutes, minuteUnit, ago);
}

// The panel starts with the speech border, and ApplyStyle replaces it where the look has its own.
// The labels must exist before ApplyStyle, which places them and fills in the name.
ChatCloud::ChatCloud(const ShortPlayerDesc& author, int time, CloudStyle style)
    : Panel(ScreenHeight(kSpeechBorder)), time_(time), author_(author), style_(style) {
    Style("color:#fff0;");
    CreateComponents();
    ApplyStyle(style);
}

void ChatCloud::CreateComponents() {
    timeLabel_ =
        Add<Label>({"timeLabel", "t:0.002sh;size:0.3sh,0.03sh;"}, ScreenHeight(0.027f), TextAlign::right);
    timeLabel_->SetColor(WithAlpha(kChatInk, 0));
    // The age is worked out here, as the bubble is built.
    timeLabel_->SetText(CalculateTimeAgo(time_));
    playerNameLabel_ = Add<Label>({"playerName", "t:0.002sh;size:0.3sh,0.03sh;color:#fff0;"},
                                  ScreenHeight(0.027f), TextAlign::left);
}

void ChatCloud::ApplyStyle(CloudStyle style) {
    struct Look {
        std::string_view sprite;
        float border;
        int slices;
        bool right;
        float leftPadding;
        float rightPadding;
    };
    // The entries are picked by the number of the CloudStyle, so their order must follow the
    // enum's. A new style needs an entry at its own place.
    static constexpr Look kLooks[] = {
        {"clan.chat.cloud.red", kSystemBorder, kSystemSlices, false, 0.03f, 0.03f},
        {"clan.chat.cloud.green", kSystemBorder, kSystemSlices, false, 0.03f, 0.03f},
        {{}, 0, 0, false, 0.025f, 0.025f},
        {"clan.chat.cloud.player", kSpeechBorder, kSpeechSlices, true, 0.025f, 0.045f},
        {"clan.chat.cloud", kSpeechBorder, kSpeechSlices, false, 0.05f, 0.025f},
    };
    const Look& look = kLooks[static_cast<int>(style)];
    // A look without a sprite changes neither the border nor the side, only the paddings.
    if (!look.sprite.empty()) {
        SetBordrSize(ScreenHeight(look.border));
        SetSprite(Atlas::Get("main")[look.sprite], look.slices);
        // The player's own speech stands on the right and the rest on the left.
        look.right ? Right(ScreenHeight(kSideGap)) : Left(ScreenHeight(kSideGap));
    }
    leftPadding_ = look.leftPadding;
    rightPadding_ = look.rightPadding;
    timeLabel_->Right(ScreenHeight(rightPadding_));
    playerNameLabel_->Left(ScreenHeight(leftPadding_));
    // A notice about the player names them as their own messages do.
    const bool you = style == CloudStyle::speechYou || author_.isPlayer();
    playerNameLabel_->SetText(you ? Localization::GetString("clan.chat.cloud.you") : Name(author_));
}

void ChatCloud::Appear() {
    TintIn(*this);
    TintIn(*playerNameLabel_);
    // The time is tinted to the chat's ink, while the bubble and the name take the default tint.
    TintIn(*timeLabel_, kChatInk);
}

void ChatCloud::Desappear() {
    TintOut(*this);
    TintOut(*playerNameLabel_);
    TintOut(*timeLabel_, WithAlpha(kChatInk, 0));
}

// The side and the padding follow from whether the author is the player, so the derived bubbles
// need not choose a style.
SpeechCloud::SpeechCloud(const ShortPlayerDesc& author, int time)
    : ChatCloud(author, time, author.isPlayer() ? CloudStyle::speechYou : CloudStyle::speechOther) {}

MessageCloud::MessageCloud(const ShortPlayerDesc& author, int time, std::string_view text)
    : SpeechCloud(author, time) {
    SetName("MessageCloud");
    Style("size:0.72sh,0.14sh;");
    messLabel_ =
        Add<Label>({"messLabel", "t:0.045sh;size:0.65sh,0.065sh;"}, ScreenHeight(0.027f), TextAlign::left);
    // The base constructor has already set the padding: 0.025 for the player's own message and
    // 0.05 for others'.
    messLabel_->Left(ScreenHeight(leftPadding()));
    messLabel_->SetColor(WithAlpha(kChatInk, 0));
    // What a player wrote goes through LiteralText, as names do.
    messLabel_->SetText(LiteralText(text));
}

void MessageCloud::Appear() {
    ChatCloud::Appear();
    TintIn(*messLabel_, kChatInk);
}

void MessageCloud::Desappear() {
    ChatCloud::Desappear();
    TintOut(*messLabel_, WithAlpha(kChatInk, 0));
}

SystemCloud::SystemCloud(const ShortPlayerDesc& author, int time, std::string_view notice, CloudStyle style)
    : ChatCloud(author, time, style) {
    SetName("SystemCloud");
    // ApplyStyle has placed the bubble by its left side; the style set here centres it.
    Style("size:0.75sh,0.11sh;c:0px;");
    messLabel_ = Add<Label>({"messLabel", "t:0.045sh;l:0sh;w:100%;h:0.065sh;pc:0,0.03,0,0.03#sh;"},
                            Font::Get("Roboto"), ScreenHeight(0.0225f), TextAlign::left);
    messLabel_->SetColor(WithAlpha(kChatInk, 0));
    // The notice is set as it came. The names put into it have already gone through Name.
    messLabel_->SetText(notice);
}

void SystemCloud::Appear() {
    ChatCloud::Appear();
    TintIn(*messLabel_, kChatInk);
}

void SystemCloud::Desappear() {
    ChatCloud::Desappear();
    // The ink at zero alpha is the colour the constructor gave, so a later Appear starts from the
    // same state.
    TintOut(*messLabel_, WithAlpha(kChatInk, 0));
}

}  // namespace Tavro::UI::Clans
