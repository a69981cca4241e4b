/*
 * Builds, limits, compares, copies and stores the player's settings for one tunable card.
 * DefaultSettings picks the kind of settings from the card's id, and later calls reach the current
 * kind through std::visit or As. Tuned marks the part that comparing, copying and factory values
 * work on, while accuracy, base gears and valve count stay as the card gave them. Parse takes
 * stored numbers unclamped, so Clamp has to follow wherever values within range are needed.
 */
#include "rules/cards/card_config.h"

#include <algorithm>
#include <limits>

#include "core/json.h"
#include "core/json_writer.h"
#include "core/numbers.h"
#include "rules/cards/card_prefab.h"

namespace Tavro {
namespace {

/// A little over 2, so that neighbouring gears can never meet.
constexpr float kNeighbourShare = 2.01f;
constexpr std::uint8_t kMediumFlow = 128;
// TransformConfigToValue(255) comes to 1, the full share, for boost and ECU alike.
constexpr std::uint8_t kUnlimited = 255;

std::int16_t ToSteps(float steps) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Limits the value while it is still an int, since narrowing a count beyond 32767 first would
    // change it.
    return static_cast<std::int16_t>(std::clamp<int>(Truncate(steps), Limits::min(), Limits::max()));
}

// The catalogue's ratios may be in any order, so the bounds may be too: std::clamp would not allow that.
std::int16_t ClampTo(int value, Range<std::int16_t> range) {
    // With reversed bounds the outer max wins and the result is range.min: for 0 and bounds 5 to
    // -3, the inner min gives -3 and the max gives 5.
    return static_cast<std::int16_t>(std::max<int>(range.min, std::min<int>(value, range.max)));
}

// The part of each kind that the player sets.
template <class Kind>
auto& Tuned(Kind& config) {
    using Plain = std::remove_const_t<Kind>;
    if constexpr (std::is_same_v<Plain, SuspensionConfig>) {
        return config.height;
    } else if constexpr (std::is_same_v<Plain, TireConfig>) {
        return config.pressure;
    } else if constexpr (std::is_same_v<Plain, TransmissionConfig>) {
        return config.stepConfig;
    } else {
        // Nitro, boost and ECU settings are seen as their base of three numbers, so a copy leaves
        // NitroConfig::variant alone and a comparison ignores it.
        return static_cast<std::conditional_t<std::is_const_v<Kind>, const PerGearConfig, PerGearConfig>&>(
            config);
    }
}

// Serves nitro, boost and ECU settings through their common base. The casts keep the low eight
// bits, so a stored 256 reads as 0.
void Read(PerGearConfig& config, const Json& stored) {
    config.first = static_cast<std::uint8_t>(stored.GetInt("f"));
    config.second = static_cast<std::uint8_t>(stored.GetInt("s"));
    config.third = static_cast<std::uint8_t>(stored.GetInt("t"));
}

void Read(SuspensionConfig& config, const Json& stored) {
    config.height = static_cast<std::int16_t>(stored.GetInt("ght"));
}

void Read(TireConfig& config, const Json& stored) {
    config.pressure = static_cast<std::int16_t>(stored.GetInt("prs"));
}

void Read(TransmissionConfig& config, const Json& stored) {
    int index = 0;
    // Walks the steps the gearbox already has, so the stored list cannot change their number: with
    // five ratios, entries after the fifth are ignored.
    for (std::int16_t& step : config.stepConfig) {
        step = static_cast<std::int16_t>(stored.GetArray("s").GetObject(index++).AsInt());
    }
}

void GetCustomJSON(const PerGearConfig& config, JSON_Writer& writer) {
    writer.WriteInt("f", config.first).WriteInt("s", config.second).WriteInt("t", config.third);
}

void GetCustomJSON(const SuspensionConfig& config, JSON_Writer& writer) {
    writer.WriteShort("ght", config.height);
}

void GetCustomJSON(const TireConfig& config, JSON_Writer& writer) {
    writer.WriteShort("prs", config.pressure);
}

void GetCustomJSON(const TransmissionConfig& config, JSON_Writer& writer) {
    writer.WriteInt("a", config.accuracy).BeginArray("s");
    for (const std::int16_t step : config.stepConfig) {
        writer.WriteShort(step);
    }
    writer.EndArray();
}

void WriteMembers(const CardConfig& config, JSON_Writer& writer) {
    writer.WriteEnum("id", config.id);
    std::visit([&](const auto& kind) { GetCustomJSON(kind, writer); }, config.settings);
}

int Sign(std::strong_ordering order) {
    return static_cast<int>(std::is_gt(order)) - static_cast<int>(std::is_lt(order));
}

// A gearbox's accuracy sets how finely it can be tuned: 50 gives 20 steps to a whole ratio, 20
// gives 50 and 1 gives 1000. The card's gears must be filled in beforehand, because the number of
// steps comes from them.
std::optional<CardConfig::Settings> DefaultSettings(const CardPrefab& card) {
    switch (card.Id) {
        case CardID::nitroSystem_dry: return NitroConfig{{}, NitroConfig_variant::single};
        case CardID::nitroSystem_wet: return NitroConfig{{}, NitroConfig_variant::tuple};
        case CardID::nitroSystem_direct: return NitroConfig{{}, NitroConfig_variant::triple};
        case CardID::suspention_standart: return SuspensionConfig{.accuracy = 120};
        case CardID::suspention_coilovers: return SuspensionConfig{.accuracy = 1};
        case CardID::tires_standart:
        case CardID::tires_semi_slick:
        case CardID::tires_slick: return TireConfig{};
        case CardID::transmission_manual: return TransmissionConfig(50, card.numbers.gears);
        case CardID::transmission_sequental: return TransmissionConfig(20, card.numbers.gears);
        case CardID::transmission_sport: return TransmissionConfig(1, card.numbers.gears);
        case CardID::boost_controller: return BoostConfig{};
        case CardID::ecu_standart: return ECUConfig{};
        default: return std::nullopt;
    }
}

}  // namespace

void SuspensionConfig::SetHeight(int value) {
    height = ClampTo(value, {-CONFIG_RANGE, CONFIG_RANGE});
}

void TireConfig::SetPressure(int value) {
    pressure = ClampTo(value, {-SuspensionConfig::CONFIG_RANGE, SuspensionConfig::CONFIG_RANGE});
}

// stepConfig is declared before gears, so it reads baseGears.size() before the vector is moved
// from. Swapping the two members would leave it empty.
TransmissionConfig::TransmissionConfig(int stepAccuracy, std::vector<float> baseGears)
    : stepConfig(baseGears.size()), gears(std::move(baseGears)), accuracy(stepAccuracy) {}

float TransmissionConfig::GetRatio(std::size_t index) const {
    // With accuracy 50, a step of 4 adds 50 * 0.001 * 4 = 0.2 to the base ratio.
    return gears.at(index) + static_cast<float>(accuracy) * 0.001f * static_cast<float>(stepConfig.at(index));
}

// For a final drive of 4.0 at accuracy 50, the bounds are 4 * -0.6 * 20 = -48 and 4 * 0.8 * 20 =
// 64 steps, which GetRatio turns into 1.6 and 7.2.
Range<std::int16_t> TransmissionConfig::GetFinalConfigRange() const {
    const auto steps = static_cast<float>(step());
    return {ToSteps(gears.at(0) * -0.6f * steps), ToSteps(gears.at(0) * 0.8f * steps)};
}

// Measures between base ratios, not tuned ones, so the order in which gears are set does not
// matter. With gears 3.0, 2.0 and 1.5 at accuracy 50, the second gets -0.5 / 2.01 * 20, about
// -4.98, and 1 / 2.01 * 20, about 9.95, before ToSteps.
Range<std::int16_t> TransmissionConfig::GetGearConfigRange(int gear) const {
    const auto halfwayTo = [&](int neighbour) {
        return (gears.at(neighbour) - gears.at(gear)) / kNeighbourShare * static_cast<float>(step());
    };
    const int lastGear = static_cast<int>(gears.size()) - 1;
    // A single gear has no neighbour; without this return it would be measured against index 0,
    // the final drive.
    if (lastGear == 1) {
        return {};
    }
    // The last gear has no neighbour after it and the first none before it, so each mirrors the
    // distance on its other side.
    const float down = gear == lastGear ? -halfwayTo(gear - 1) : halfwayTo(gear + 1);
    const float up = gear == 1 ? -down : halfwayTo(gear - 1);
    return {ToSteps(down), ToSteps(up)};
}

void TransmissionConfig::SetFinalGear(int value) {
    stepConfig.at(0) = ClampTo(value, GetFinalConfigRange());
}

void TransmissionConfig::SetGear(int gear, int value) {
    stepConfig.at(gear) = ClampTo(value, GetGearConfigRange(gear));
}

int CardConfig::CompareTo(const CardConfig& other) const {
    const auto compare = [&]<class Kind>(const Kind& mine) {
        const Kind* theirs = other.As<Kind>();
        return theirs ? Tuned(mine) <=> Tuned(*theirs) : id <=> other.id;
    };
    return Sign(std::visit(compare, settings));
}

// Copies steps, not ratios: 4 steps mean 0.2 at accuracy 50 but 0.004 at accuracy 1. Nothing is
// clamped here.
void CardConfig::CopyFrom(const CardConfig& other) {
    const auto copy = [&]<class Kind>(Kind& mine) {
        if (const Kind* theirs = other.As<Kind>()) {
            Tuned(mine) = Tuned(*theirs);
        }
    };
    std::visit(copy, settings);
    if (auto* gearbox = As<TransmissionConfig>()) {
        // The other gearbox may have another number of gears, so the copied list is cut, or filled
        // up with zeros, to match this one's.
        gearbox->stepConfig.resize(gearbox->gears.size());
    }
}

void CardConfig::Parse(const Json& stored, const IssueSink& report) {
    if (const auto* gearbox = As<TransmissionConfig>()) {
        const auto mismatch = [&](const std::string& text) {
            report({"transmission", text + EnumName(id), "Transmission", "Parse\nTransmissionConfig"});
        };
        if (stored.GetArray("s").items().size() != gearbox->stepConfig.size()) {
            mismatch("Transmission config length mistmatch ");
        }
        if (stored.GetInt("a") != gearbox->accuracy) {
            mismatch("Transmission config accuracy mistmatch ");
        }
    }
    // Runs after a reported mismatch too; the checks above stop nothing.
    std::visit([&](auto& kind) { Read(kind, stored); }, settings);
}

// Per-gear settings need no branch, as a std::uint8_t cannot leave 0 to 255. An empty gearbox is
// skipped because gears.at(0) would throw in GetFinalConfigRange.
void CardConfig::Clamp() {
    if (auto* suspension = As<SuspensionConfig>()) {
        suspension->SetHeight(suspension->height);
    } else if (auto* tires = As<TireConfig>()) {
        tires->SetPressure(tires->pressure);
    } else if (auto* gearbox = As<TransmissionConfig>(); gearbox && !gearbox->gears.empty()) {
        gearbox->SetFinalGear(gearbox->finalConfig());
        for (int gear = 1; gear < std::ssize(gearbox->gears); ++gear) {
            gearbox->SetGear(gear, gearbox->stepConfig[gear]);
        }
    }
}

void CardConfig::ToJSON(JSON_Writer& writer, std::string_view name) const {
    WriteMembers(*this, name.empty() ? writer.BeginMap() : writer.BeginMap(name));
    writer.EndMap();
}

Json CardConfig::ToJSON() const {
    std::string text;
    JSON_Writer writer(text);
    WriteMembers(*this, writer.BeginDocument());
    writer.EndDocument();
    return Json::Parse(text);
}

std::optional<CardConfig> CreateDefaultConfiguration(const CardPrefab& card) {
    std::optional<CardConfig::Settings> settings = DefaultSettings(card);
    return settings ? std::optional(CardConfig{card.Id, std::move(*settings)}) : std::nullopt;
}

// Suspension, tyres and gearbox keep their zeros. The per-gear kinds are raised because 0 is a
// restriction there: a boost controller would pass 0.3 of the boost and an ECU 0.6 of the torque.
std::optional<CardConfig> CreateFactoryConfiguration(const CardPrefab& card) {
    std::optional<CardConfig> config = CreateDefaultConfiguration(card);
    const auto open = []<class Kind>(Kind& kind) {
        if constexpr (std::is_base_of_v<PerGearConfig, Kind>) {
            const std::uint8_t setting = std::is_same_v<Kind, NitroConfig> ? kMediumFlow : kUnlimited;
            Tuned(kind) = {setting, setting, setting};
        }
    };
    if (config) {
        std::visit(open, config->settings);
    }
    return config;
}

}  // namespace Tavro
