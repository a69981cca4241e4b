#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game_ui/legacy/button_canvas.h"
#include "game_ui/stack/screen.h"
#include "game_ui/widgets/tooltip_slider.h"
#include "rules/cards/card_config.h"

namespace YarroSDK::UI {
class Label;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro::UI {

class LabelButton;
class TextRectButton;

/// A card's settings on a screen of their own: sliders, and reset, cancel and accept along the bottom.
/// Nothing is sent until the player accepts; the command then carries the whole configuration, moved or not.
class CardConfigScreen : public CanvasScreen {
public:
    void Activation(Action onComplited) override;
    void Appear() override;
    void Desappear() override;

    /// Moves the sliders to the screen's own starting values, and stores nothing.
    virtual void Reset() = 0;
    /// Sends the sliders' values and closes the screen.
    void ApplyConfig();
    void Close();

    const CardConfig& config() const { return config_; }
    LabelButton& buttonReset() const { return *buttonReset_; }
    LabelButton& buttonCancel() const { return *buttonCancel_; }
    LabelButton& buttonAccept() const { return *buttonAccept_; }

protected:
    CardConfigScreen(const CardConfig& config, std::string_view titleKey, std::string_view name);

    /// Writes the sliders into the settings through their setters, which clamp.
    virtual void ApplyAction(CardConfig::Settings& settings) = 0;
    /// Shows the settings as the player has them now: after the server's correction or an undo.
    virtual void ShowConfig(const CardConfig::Settings& settings) = 0;

    /// The settings as the player now has them.
    const CardConfig& current() const;

private:
    void ConfigChanged();

    CardConfig config_;
    std::string titleText_;
    Ref<LabelButton> buttonReset_;
    Ref<LabelButton> buttonCancel_;
    Ref<LabelButton> buttonAccept_;
};

/// A tooltip slider whose tooltip shows the value as the player reads it.
class ConfigSlider final : public TooltipSlider {
public:
    using Formatter = std::function<std::string(std::int16_t)>;

    /// A range given backwards is turned round.
    ConfigSlider(std::int16_t min, std::int16_t max, std::int16_t current, Formatter formatter);

    std::string formatedValue() const { return formatter_(value()); }

private:
    std::string TooltipText() const override { return formatedValue(); }

    Formatter formatter_;
};

/// The box beside a slider that shows its value. It takes no input.
class GonfigInpunArea final : public ButtonCanvas {
public:
    GonfigInpunArea();

    void Appear() override;
    void Desappear() override;

    std::string value() const;
    void SetValue(std::string_view text);

private:
    Ref<Label> label_;
};

/// One row: caption, minus, slider, plus and the value.
class ConfigSliderBlock final : public Rect {
public:
    ConfigSliderBlock(std::string_view caption, Ref<ConfigSlider> slider);

    std::int16_t value() const { return slider_->value(); }
    void SetValue(std::int16_t newValue);

    void Appear();
    void Desappear();

    ConfigSlider& slider() const { return *slider_; }
    GonfigInpunArea& inputArea() const { return *inputArea_; }
    TextRectButton& buttonMinus() const { return *buttonMinus_; }
    TextRectButton& buttonPlus() const { return *buttonPlus_; }
    Label& sliderLabel() const { return *sliderLabel_; }

private:
    Ref<TextRectButton> AddStepButton(std::string_view name, std::string_view text, float center, int step);
    void ShowValue();

    Ref<Label> sliderLabel_;
    Ref<TextRectButton> buttonMinus_;
    Ref<TextRectButton> buttonPlus_;
    Ref<GonfigInpunArea> inputArea_;
    Ref<ConfigSlider> slider_;
};

}  // namespace Tavro::UI
