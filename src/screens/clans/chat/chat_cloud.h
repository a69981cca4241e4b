#pragma once

#include <string>

#include "game/player/short_player_desc.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
struct Message;
}

namespace Tavro::UI::Clans {

enum class CloudStyle { systemRed = 0, systemGreen = 1, systemGray = 2, speechYou = 3, speechOther = 4 };

/// The dark blue in which the bubbles write.
inline constexpr Rgba kChatInk{0.0235f, 0.2784f, 0.4431f, 1};

/// A chat bubble: the sprite of its style, the author's name and how long ago the message came. The
/// time is worked out once, when the bubble is made. Transparent until `Appear`.
class ChatCloud : public Panel {
public:
    /// The bubble that the chat shows for a message.
    static Ref<ChatCloud> CreateUI(const Message& message);
    /// "just now", "5 min ago", "2 h 5 min ago", "3 h", "1 d", against the server's clock.
    static std::string CalculateTimeAgo(int time);

    virtual void Appear();
    virtual void Desappear();

    int time() const { return time_; }
    const ShortPlayerDesc& author() const { return author_; }
    CloudStyle style() const { return style_; }
    /// In screen heights.
    float leftPadding() const { return leftPadding_; }
    float rightPadding() const { return rightPadding_; }
    const Label& timeLabel() const { return *timeLabel_; }
    const Label& playerNameLabel() const { return *playerNameLabel_; }

protected:
    ChatCloud(const ShortPlayerDesc& author, int time, CloudStyle style);

private:
    void CreateComponents();
    void ApplyStyle(CloudStyle style);

    int time_;
    ShortPlayerDesc author_;
    CloudStyle style_;
    float leftPadding_ = 0.025f;
    float rightPadding_ = 0.025f;
    Ref<Label> timeLabel_;
    Ref<Label> playerNameLabel_;
};

/// What members write: the player's own on the right, the others' on the left.
class SpeechCloud : public ChatCloud {
protected:
    SpeechCloud(const ShortPlayerDesc& author, int time);
};

class MessageCloud final : public SpeechCloud {
public:
    /// The text is shown as it was typed.
    MessageCloud(const ShortPlayerDesc& author, int time, std::string_view text);

    void Appear() override;
    void Desappear() override;

    const Label& messLabel() const { return *messLabel_; }

private:
    Ref<Label> messLabel_;
};

/// A notice about a member: joined, left, expelled, promoted, made head.
class SystemCloud final : public ChatCloud {
public:
    /// The notice is a finished text: whatever players named in it must already be literal.
    SystemCloud(const ShortPlayerDesc& author, int time, std::string_view notice, CloudStyle style);

    void Appear() override;
    void Desappear() override;

    const Label& messLabel() const { return *messLabel_; }

private:
    Ref<Label> messLabel_;
};

}  // namespace Tavro::UI::Clans
