#pragma once

#include <optional>
#include <vector>

#include "game_ui/windows/canvas.h"
#include "race/cards/characteristic.h"
#include "ui/text/label.h"

namespace Tavro {
class PlayerOwnedCard;
}

namespace Tavro::UI {

/// What a card does, a line for each property, with what the next level adds and any ability that a level
/// unlocks.
class CanvasChars final : public Canvas {
public:
    explicit CanvasChars(PlayerOwnedCard& card);

    /// Writes the lines for the card's present level.
    void UpdateDescription();
    /// Runs the numbers up to the next level's. Call it just before the upgrade.
    void LevelUpAnimation();

    void Update() override;

    const std::vector<Ref<Label>>& description() const { return description_; }
    /// Null for a card without an ability.
    Label* abilityTitle() const { return abilityTitle_.get(); }
    bool counting() const { return levelUp_.has_value(); }

private:
    struct LevelUp {
        std::vector<Characteristic> lines;
        int level = 0;
        float progress = 0;
    };

    void SetDescription();
    Ref<Label> AddLine(std::string_view name, TextAlign align);
    void ShowAbility(Label& line, const Characteristic& ability);
    void PlaceLines(const std::vector<Characteristic>& lines);
    void Count(LevelUp& levelUp);
    static std::string Reached(const Characteristic& line);

    Ref<PlayerOwnedCard> card_;
    /// In the order of the card's characteristics.
    std::vector<Ref<Label>> description_;
    /// Only for a card with an ability.
    Ref<Label> abilityTitle_;
    std::optional<LevelUp> levelUp_;
};

}  // namespace Tavro::UI
