#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_ui/widgets/item_canvas.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro {
struct ClanTitleInfo;
struct PlayerInfo;
}  // namespace Tavro

namespace Tavro::UI {
class IconedLabel;
}

namespace Tavro::UI::Race::Lobby {

/// One racer in the lobby: helmet, name, clan and rating. The name and the clan are what players wrote, so
/// they are shown as they stand and never read as markup.
class PlayerInfoCard final : public SimpleItemCanvas {
public:
    PlayerInfoCard(const PlayerInfo& playerInfo, const std::optional<ClanTitleInfo>& clan);

    /// May be called again.
    void SetData(const PlayerInfo& playerInfo, const std::optional<ClanTitleInfo>& clan);

    void Appear() override;
    void Desappear() override;

    Label& playerName() const { return *playerName_; }
    Label& clanName() const { return *clanName_; }
    IconedLabel& playerRating() const { return *playerRating_; }

private:
    void CreateComponents();

    Ref<TexturedRect> helmet_;
    Ref<Label> playerName_;
    Ref<Label> clanName_;
    Ref<IconedLabel> playerRating_;
};

}  // namespace Tavro::UI::Race::Lobby
