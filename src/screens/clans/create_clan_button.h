#pragma once

#include "game_ui/legacy/rect_button.h"

namespace Tavro::UI {

class IconedLabel;

/// An older green button that founds a clan: its word, and the price in silver below it. Transparent until
/// `Appear`; its owner gives it the action.
class CreateClanButton final : public TextRectButton {
public:
    /// In screen heights.
    CreateClanButton(float width, float height);

    void Appear() override;
    void Desappear() override;

    IconedLabel& priceLabel() const { return *priceLabel_; }

private:
    Ref<IconedLabel> priceLabel_;
};

}  // namespace Tavro::UI
