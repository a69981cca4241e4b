#pragma once

#include "game_ui/buttons/label_button.h"

namespace Tavro {
class GameServicesNetworkHandler;
enum class SocialNetworkState;
}  // namespace Tavro

namespace Tavro::UI::Settings::Rects {

/// Signs the player in to the platform's game services and binds that account to the player. Its look
/// follows the binding: red unbound, yellow bound, green signed in. It takes one tap per visit of the
/// settings.
class GoogleAuthButton final : public LabelButton {
public:
    GoogleAuthButton();

    void Appear() override;
    void Desappear() override;
    void Remove() override;

private:
    void Created() override;
    void StateChanged(const SocialNetworkState& state);
    void Tap();

    Ref<GameServicesNetworkHandler> connector_;
    Ref<TexturedRect> icon_;
};

}  // namespace Tavro::UI::Settings::Rects
