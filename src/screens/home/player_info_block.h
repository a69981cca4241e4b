#pragma once

#include <string>

#include "game_ui/buttons/button_controller.h"
#include "screens/common/main_menu_canvas.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
struct ClanTitleInfo;
}

namespace Tavro::UI {

class LevelCircleProgressBar;

/// The hub's block with the player's helmet, name, clan and level. Names are what players wrote, so they are
/// shown literally, cut to fit. A tap opens the change-name window. It follows the player for as long as it
/// lives.
class PlayerInfoBlock final : public MainMenuCanvas, public IInteractable {
public:
    /// The characters that the older cut kept, the dots included.
    static constexpr std::size_t kNamePrunLength = 15;
    /// The name ends before this, in screen heights from the label's left: short of the level circle, with
    /// room for the cut mark, in the narrower block that leaves room for the achievements.
    static constexpr float kNameRoom = 0.34f;

    PlayerInfoBlock();

    void NameChanged2(const std::string& name);
    void ClanChanged(const ClanTitleInfo& clan);
    /// The older cut, by a count of characters.
    void NameChanged(const std::string& name);

    void Appear() override;
    void Desappear() override;
    Element& RefElement() override { return *this; }
    void Remove() override;

    Label& playerName() const { return *platerName_; }
    Label& clanName() const { return *clanName_; }

private:
    void Created() override;

    Ref<TexturedRect> helmet_;
    Ref<Label> platerName_;
    Ref<Label> clanName_;
    Ref<LevelCircleProgressBar> levelCircleProgressBar_;
    Ref<ButtonController> controller_;
};

}  // namespace Tavro::UI
