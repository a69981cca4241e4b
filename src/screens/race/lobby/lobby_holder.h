#pragma once

#include "ui/rect.h"

namespace YarroSDK::Engine {
class AudioClip;
}

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
class MatchData;
struct Claim;
}  // namespace Tavro

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Race::Lobby {

class PlayerInfoCard;

/// The versus screen while the server looks for an opponent: the player's card on the left, a turning search
/// icon on the right and a cancel button. When the match is found the opponent's card takes the right-hand
/// place, and the match can no longer be cancelled from here. It puts itself on the GUI's root and fades in.
class LobbyHolder final : public Rect {
public:
    /// Degrees per second.
    static constexpr float kSearchTurnSpeed = 120;

    /// `cancel` asks to leave the race; it runs once at most.
    LobbyHolder(MatchData& match, Action cancel);

    void Update() override;
    void Remove() override;

    void Appear();
    void Desappear();

    PlayerInfoCard& playerCard() const { return *playerCard_; }
    /// Null until the match is found.
    PlayerInfoCard* opponentCard() const { return opponentCard_.get(); }
    bool searching() const { return search_; }
    float searchAngle() const { return searchIcon_angle_; }
    LabelButton& cancelButton() const { return *cancelButton_; }

private:
    void Created() override;
    void CreateBaseComponents(Action cancel);
    void Claim_onMatched(const Claim* opponent);
    void StopSearch();

    Ref<MatchData> match_;
    Ref<TexturedRect> VS_holder_;
    Ref<TexturedRect> VS_;
    Ref<PlayerInfoCard> playerCard_;
    Ref<PlayerInfoCard> opponentCard_;
    Ref<Rect> searchIcon_holder_;
    Ref<TexturedRect> searchIcon_;
    float searchIcon_angle_ = 0;
    bool search_ = true;
    Ref<Label> searchLabel_;
    Ref<Engine::AudioClip> opponentFoundSound_;
    Ref<LabelButton> cancelButton_;
};

}  // namespace Tavro::UI::Race::Lobby
