#pragma once

#include <array>
#include <vector>

#include "screens/garage/tuning/config/card_config_screen.h"

namespace Tavro::UI {

/// Builds the screen for these settings and pushes it; nothing while the screen stack may not change.
Ref<Screen> CreateConfigScreen(const CardConfig& config);

/// Three rows of 0 to 255, for the first gear, the second and the rest, with the two ends captioned. The
/// boost controller and the ECU differ only in their texts and in what a setting lets through.
class ElectronicConfigScreen final : public CardConfigScreen {
public:
    struct Kind {
        const char* title;
        const char* name;
        /// Of the keys of the captions and the hint.
        const char* prefix;
        std::string (*formatter)(int setting);
    };
    static const Kind boost;
    static const Kind ecu;

    ElectronicConfigScreen(const CardConfig& config, const Kind& kind);

    void Reset() override;
    void Appear() override;
    void Desappear() override;

    ConfigSliderBlock& row(std::size_t index) const { return *rows_.at(index); }

private:
    void ApplyAction(CardConfig::Settings& settings) override;
    void ShowConfig(const CardConfig::Settings& settings) override;

    std::array<Ref<ConfigSliderBlock>, 3> rows_;
    std::vector<Ref<Label>> labels_;
};

/// The flow of a nitro system, for one, two or three groups of gears as its valves allow.
class NitroConfigScreen final : public CardConfigScreen {
public:
    explicit NitroConfigScreen(const CardConfig& config);

    void Reset() override;
    void Appear() override;
    void Desappear() override;

    const std::vector<Ref<ConfigSliderBlock>>& rows() const { return rows_; }

private:
    void ApplyAction(CardConfig::Settings& settings) override;
    void ShowConfig(const CardConfig::Settings& settings) override;

    std::vector<Ref<ConfigSliderBlock>> rows_;
    std::vector<Ref<Label>> labels_;
};

/// The ride height, with what it does to the car's drag.
class SuspensionConfigScreen final : public CardConfigScreen {
public:
    explicit SuspensionConfigScreen(const CardConfig& config);

    void Reset() override;
    void Appear() override;
    void Desappear() override;

    ConfigSliderBlock& sliderBlock() const { return *sliderBlock_; }
    Label& dragCoefBonus() const { return *dragCoefBonus_; }
    Label& frontalAreaBonus() const { return *frontalAreaBonus_; }

private:
    void ApplyAction(CardConfig::Settings& settings) override;
    void ShowConfig(const CardConfig::Settings& settings) override;
    void OnConfigured();

    Ref<ConfigSliderBlock> sliderBlock_;
    Ref<Label> dragCoefBonus_;
    Ref<Label> frontalAreaBonus_;
    Ref<Label> descriptionLabel_;
};

/// The tyre pressure, with what it does to grip and rolling resistance at the card's level.
class TireConfigScreen final : public CardConfigScreen {
public:
    explicit TireConfigScreen(const CardConfig& config);

    void Reset() override;
    void Appear() override;
    void Desappear() override;

    ConfigSliderBlock& sliderBlock() const { return *sliderBlock_; }
    Label& gripBonus() const { return *gripBonus_; }
    Label& resistanceBonus() const { return *resistanceBonus_; }

private:
    void ApplyAction(CardConfig::Settings& settings) override;
    void ShowConfig(const CardConfig::Settings& settings) override;
    void OnConfigured();

    float grip_ = 0;
    float friction_ = 0;
    Ref<ConfigSliderBlock> sliderBlock_;
    Ref<Label> gripBonus_;
    Ref<Label> resistanceBonus_;
};

/// A row for each gear's ratio and one for the final drive.
class TransmissonConfigScreen final : public CardConfigScreen {
public:
    /// "1st gear" to "7th gear", and a numbered caption beyond.
    static std::string GearCaption(int gear);

    explicit TransmissonConfigScreen(const CardConfig& config);

    void Reset() override;
    void Appear() override;
    void Desappear() override;

    /// The gears in order, then the final drive.
    const std::vector<Ref<ConfigSliderBlock>>& sliders() const { return sliders_; }

private:
    void ApplyAction(CardConfig::Settings& settings) override;
    void ShowConfig(const CardConfig::Settings& settings) override;

    std::vector<Ref<ConfigSliderBlock>> sliders_;
};

}  // namespace Tavro::UI
