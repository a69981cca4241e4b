#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "core/range.h"
#include "rules/cards/card_ids.h"
#include "rules/content_issue.h"

namespace YarroSDK {
class Json;
class JSON_Writer;
}  // namespace YarroSDK

namespace Tavro {

struct CardPrefab;

/// One setting for the first gear, one for the second and one for the rest.
struct PerGearConfig {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::uint8_t third = 0;

    void SetFirst(std::uint8_t value) { first = value; }
    void SetSecond(std::uint8_t value) { second = value; }
    void SetThird(std::uint8_t value) { third = value; }

    // clang-tidy 14 reads the 0 that a defaulted comparison compares with as a null pointer.
    auto operator<=>(const PerGearConfig&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// How many valves a nitro system has. The last one serves all further gears.
enum class NitroConfig_variant { single = 1, tuple, triple };

struct NitroConfig : PerGearConfig {
    /// From a valve's setting to its share of the full flow.
    static constexpr float CONVERT_FACTOR = 1.0f / 255;

    NitroConfig_variant variant = NitroConfig_variant::single;
};

struct ElectronicConfig : PerGearConfig {};

struct BoostConfig : ElectronicConfig {
    static constexpr float MIN_VALUE = 0.3f;
    static constexpr float CONFIG_LEGTH = 0.7f / 255;

    /// The share of the turbo's boost that a setting lets through.
    static float TransformConfigToValue(int setting) {
        return static_cast<float>(setting) * CONFIG_LEGTH + MIN_VALUE;
    }
};

struct ECUConfig : ElectronicConfig {
    static constexpr float MIN_VALUE = 0.6f;
    static constexpr float CONFIG_LEGTH = 0.4f / 255;

    /// The share of the engine's torque that a setting lets through.
    static float TransformConfigToValue(int setting) {
        return static_cast<float>(setting) * CONFIG_LEGTH + MIN_VALUE;
    }
};

struct SuspensionConfig {
    /// Ride height, and tyre pressure too, run this far to either side of 0. Their "progress" is that range
    /// as -1 to 1.
    static constexpr int CONFIG_RANGE = 120;

    std::int16_t height = 0;
    int accuracy = 0;

    static float GetDragAreaBonus(float progress) { return progress * (progress > 0 ? 0.08f : 0.04f); }
    static float GetResistanceBonus(float progress) { return progress * 0.02f; }
    static float GetRWeightFactorBonus(float progress) { return progress * (progress > 0 ? 0.03f : 0.02f); }

    void SetHeight(int value);
    float progress() const { return static_cast<float>(height) / CONFIG_RANGE; }
    float dragAreaBonus() const { return GetDragAreaBonus(progress()); }
    float dragKoefBonus() const { return GetResistanceBonus(progress()); }
    float weightDestFactor() const { return GetRWeightFactorBonus(progress()); }
    float heightOffset() const { return static_cast<float>(height) * 0.1f / CONFIG_RANGE; }
};

struct TireConfig {
    std::int16_t pressure = 0;

    static float GetGripBonus(float progress) { return progress * (progress < 0 ? -0.35f : -0.2f); }
    static float GetResistanceBonus(float progress) { return progress * (progress < 0 ? -1.4f : -0.45f); }

    void SetPressure(int value);
    float progress() const { return static_cast<float>(pressure) / SuspensionConfig::CONFIG_RANGE; }
    float gripBonus() const { return GetGripBonus(progress()); }
    float resistanceBonus() const { return GetResistanceBonus(progress()); }
};

/// Moves each ratio of a gearbox by whole steps of `accuracy` thousandths. Index 0 is the final drive.
struct TransmissionConfig {
    TransmissionConfig(int stepAccuracy, std::vector<float> baseGears);

    std::vector<std::int16_t> stepConfig;
    std::vector<float> gears;
    int accuracy = 0;

    /// Steps to a whole ratio.
    int step() const { return accuracy == 0 ? 0 : 1000 / accuracy; }
    std::int16_t finalConfig() const { return stepConfig.at(0); }
    float GetRatio(std::size_t index) const;

    Range<std::int16_t> GetFinalConfigRange() const;
    /// Keeps a gear within half the way to its neighbours. Gears count from 1.
    Range<std::int16_t> GetGearConfigRange(int gear) const;
    void SetFinalGear(int value);
    void SetGear(int gear, int value);
};

/// The player's settings for one card. A plain value: a copy is a clone.
struct CardConfig {
    using Settings =
        std::variant<NitroConfig, SuspensionConfig, TireConfig, TransmissionConfig, BoostConfig, ECUConfig>;

    CardID id = CardID::none;
    Settings settings;

    /// Null for another kind.
    template <class Kind>
    Kind* As() {
        return std::get_if<Kind>(&settings);
    }

    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&settings);
    }

    /// -1, 0 or 1: by the settings within a kind, and by the card ids between kinds.
    int CompareTo(const CardConfig& other) const;
    /// Takes the settings of a configuration of the same kind, and nothing from another.
    void CopyFrom(const CardConfig& other);

    /// Reads the settings as they are stored, in range or not. Reports a gearbox that does not match the
    /// card's.
    void Parse(const Json& stored, const IssueSink& report);
    /// Brings every setting into its range, as the setters would.
    void Clamp();

    /// Writes an object with "id" and the settings, under `name` if there is one.
    void ToJSON(JSON_Writer& writer, std::string_view name = {}) const;
    Json ToJSON() const;
};

/// All settings at 0; nothing for a card that cannot be tuned.
std::optional<CardConfig> CreateDefaultConfiguration(const CardPrefab& card);
/// The settings with which a player is handed the card: nitro at medium flow, electronics holding nothing
/// back.
std::optional<CardConfig> CreateFactoryConfiguration(const CardPrefab& card);

}  // namespace Tavro
