/*
 * Builds a settings screen for each kind of configurable card and turns its values into slider
 * positions and back. `CreateConfigScreen` picks the class from the type of the settings and
 * pushes the screen. Each constructor makes its rows from the configuration it is given; later
 * `ShowConfig` moves those same rows and `ApplyAction` writes them into the copy that the base
 * class sends. The order of the rows is therefore a contract between the three. The suspension and
 * tire screens also recompute bonus texts whenever their slider changes.
 */
#include "screens/garage/tuning/config/config_screens.h"

#include <array>
#include <tuple>

#include <fmt/core.h>

#include "catalogues/cards.h"
#include "core/numbers.h"
#include "framework/localization.h"
#include "game/player/player_cards.h"
#include "game/player/player_owned_card.h"
#include "game/player/player_state.h"
#include "game_ui/curve_prefab.h"
#include "game_ui/stack/screen_manager.h"
#include "rules/cards/card_prefab.h"
#include "screens/garage/tuning/config/config_values.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

using namespace ConfigValues;

constexpr float kFadeTime = 0.15f;
/// The highest gear that has a caption of its own.
constexpr int kNamedGears = 7;
constexpr float kFirstGearRow = -0.388f;
constexpr float kGearRowStep = 0.085f;
// At the full step the eighth row's middle is at -0.388 + 7 × 0.085 = 0.207, still above the limit
// of 0.23; a ninth would be at 0.292.
constexpr std::size_t kRowsAtFullPitch = 8;
/// The lowest middle that a row may have above the screen's buttons, in screen heights from the middle.
constexpr float kLastGearRow = 0.23f;

Ref<ConfigSliderBlock> AddRow(Element& parent, std::string_view style, std::string_view captionKey,
                              std::int16_t min, std::int16_t max, std::int16_t current,
                              ConfigSlider::Formatter formatter) {
    // The style carries only the row's place, since the block sets its own size. The slider is
    // made here and handed over to the block, which adopts it.
    return parent.Add<ConfigSliderBlock>({{}, style}, Localization::GetString(captionKey),
                                         Make<ConfigSlider>(min, max, current, std::move(formatter)));
}

/// The two ends' captions and the hint of the electronics and nitro screens.
/// The names are those of the time caption, the power caption and the hint.
std::vector<Ref<Label>> AddCaptions(Element& parent, const std::array<std::string_view, 3>& names,
                                    std::string_view prefix, float captionsTop, float hintTop) {
    std::vector<Ref<Label>> labels;
    for (const auto& [name, style, key] : {std::tuple{names[0], "c:-0.51sh;w:0.4sh;opacity:0;", "time"},
                                           std::tuple{names[1], "c:0.48sh;w:0.4sh;opacity:0;", "power"}}) {
        Ref<Label> label = parent.Add<Label>({name, style}, ScreenHeight(0.05f), TextAlign::center);
        // The prefix selects the family of texts: "ECU" with "time" gives the id
        // "ECU.config.time".
        label->SetTextByID(fmt::format("{}.config.{}", prefix, key));
        label->Top(ScreenHeight(captionsTop));
        labels.push_back(label);
    }
    Ref<Label> hint = parent.Add<Label>({names[2], "c:0px;w:1.32sh;color:#949494;opacity:0;"},
                                        ScreenHeight(0.038f), TextAlign::center);
    hint->SetTextByID(fmt::format("{}.config.hint", prefix));
    hint->Top(ScreenHeight(hintTop));
    // The hint goes into the same list as the two captions, so one `FadeLabels` call treats the
    // three alike.
    labels.push_back(hint);
    return labels;
}

void FadeLabels(const std::vector<Ref<Label>>& labels, float opacity, const AnimationCurve& curve) {
    for (const Ref<Label>& label : labels) {
        // Stopping first keeps an unfinished fade in the other direction from competing with this
        // one.
        label->StopAnimation().Animate(kFadeTime, curve, Anim::Opacity(opacity));
    }
}

template <class Rows>
void SetAppeared(const Rows& rows, bool shown) {
    for (const Ref<ConfigSliderBlock>& row : rows) {
        // A container may hold empty places, as a fixed array does until its rows are made; these
        // are skipped.
        if (row) {
            shown ? row->Appear() : row->Desappear();
        }
    }
}

std::int16_t Step(const Ref<ConfigSliderBlock>& row) {
    return row->value();
}

std::uint8_t Byte(const Ref<ConfigSliderBlock>& row) {
    // Loses nothing for a slider that runs from 0 to 255, as the electronics rows do. A row with a
    // wider or negative range must not be read this way: 256 would become 0.
    return static_cast<std::uint8_t>(row->value());
}

}  // namespace

Ref<Screen> CreateConfigScreen(const CardConfig& config) {
    // Asked before anything is built, so a refused change leaves no half-made screen behind. The
    // caller gets an empty reference and has to test for it.
    if (!ScreenManager::AllowChange()) {
        return {};
    }
    Ref<Screen> screen;
    if (config.As<BoostConfig>()) {
        screen = Make<ElectronicConfigScreen>(config, ElectronicConfigScreen::boost);
    } else if (config.As<ECUConfig>()) {
        screen = Make<ElectronicConfigScreen>(config, ElectronicConfigScreen::ecu);
    } else if (config.As<NitroConfig>()) {
        screen = Make<NitroConfigScreen>(config);
    } else if (config.As<SuspensionConfig>()) {
        screen = Make<SuspensionConfigScreen>(config);
    } else if (config.As<TireConfig>()) {
        screen = Make<TireConfigScreen>(config);
    } else if (config.As<TransmissionConfig>()) {
        screen = Make<TransmissonConfigScreen>(config);
    }
    // Still empty when the settings are of a type that has no screen here; nothing is pushed then,
    // and the empty reference is returned.
    if (screen) {
        ScreenManager::instance().PushScreen(screen);
    }
    return screen;
}

// A kind gathers what differs between the two electronics screens: title id, screen name, prefix
// of the text ids and value formatter. The layout and the row logic are shared.
const ElectronicConfigScreen::Kind ElectronicConfigScreen::boost{"boost.config.title", "BoostConfigScreen",
                                                                 "boost", &BoostText};
const ElectronicConfigScreen::Kind ElectronicConfigScreen::ecu{"ECU.config.title", "EBUConfigScreen", "ECU",
                                                               &EcuText};

ElectronicConfigScreen::ElectronicConfigScreen(const CardConfig& config, const Kind& kind)
    : CardConfigScreen(config, kind.title, kind.name) {
    labels_ = AddCaptions(backCanvas(), {"timeLabel", "powerLabel", "hintLabel"}, kind.prefix, 0.08f, 0.55f);
    // Both types are viewed through their common base, so the three values are read in one way.
    // When the settings are not a boost they are dereferenced as an ECU, so this constructor must
    // be given one of the two.
    const auto& settings = config.As<BoostConfig>()
                               ? static_cast<const PerGearConfig&>(*config.As<BoostConfig>())
                               : static_cast<const PerGearConfig&>(*config.As<ECUConfig>());
    // Runs in step with `captions`: the third value belongs to the "common" row. `ApplyAction` and
    // `ShowConfig` rely on the same order.
    const std::uint8_t values[] = {settings.first, settings.second, settings.third};
    const char* captions[] = {"gear.1st", "gear.2nd", "gear.common"};
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i] =
            AddRow(backCanvas(), fmt::format("t:{}sh;c:0sh;", 0.17f + 0.12f * static_cast<float>(i)),
                   fmt::format("{}.config.{}", kind.prefix, captions[i]), 0, 255, values[i], kind.formatter);
    }
}

void ElectronicConfigScreen::Reset() {
    for (const Ref<ConfigSliderBlock>& row : rows_) {
        // The reset position is a named step and not 0, because 0 is the lowest end of these
        // sliders and not their neutral place.
        row->SetValue(kResetStep);
    }
}

void ElectronicConfigScreen::ApplyAction(CardConfig::Settings& settings) {
    std::visit(
        [&](auto& kind) {
            // The lambda is compiled for every type the settings can hold, and not all need have
            // these setters, so the test has to be `if constexpr`. Settings of another type pass
            // through unchanged.
            if constexpr (std::is_base_of_v<ElectronicConfig, std::decay_t<decltype(kind)>>) {
                kind.SetFirst(Byte(rows_[0]));
                kind.SetSecond(Byte(rows_[1]));
                kind.SetThird(Byte(rows_[2]));
            }
        },
        settings);
}

void ElectronicConfigScreen::ShowConfig(const CardConfig::Settings& settings) {
    std::visit(
        [&](const auto& kind) {
            if constexpr (std::is_base_of_v<ElectronicConfig, std::decay_t<decltype(kind)>>) {
                // The same row order as in `ApplyAction`; a change to one must be made in the
                // other.
                rows_[0]->SetValue(kind.first);
                rows_[1]->SetValue(kind.second);
                rows_[2]->SetValue(kind.third);
            }
        },
        settings);
}

void ElectronicConfigScreen::Appear() {
    CardConfigScreen::Appear();
    SetAppeared(rows_, true);
    FadeLabels(labels_, 1, CurvePrefab::smoothStop);
}

void ElectronicConfigScreen::Desappear() {
    CardConfigScreen::Desappear();
    SetAppeared(rows_, false);
    FadeLabels(labels_, 0, CurvePrefab::smoothStop);
}

NitroConfigScreen::NitroConfigScreen(const CardConfig& config)
    : CardConfigScreen(config, "nitro.config.title", "NitroConfigScreen") {
    const NitroConfig& nitro = *config.As<NitroConfig>();
    struct Layout {
        float captionsTop;
        float hintTop;
        std::vector<std::pair<const char*, const char*>> rows;
    };
    // The layouts are built once and shared by later screens. With fewer rows the block is drawn
    // in towards the middle: the captions start lower and the hint higher.
    static const Layout kSingle{0.18f, 0.44f, {{"t:0.28sh;c:0sh;", "nitro.config.gear.all"}}};
    static const Layout kTuple{
        0.13f,
        0.48f,
        {{"t:0.22sh;c:0sh;", "nitro.config.gear.1st"}, {"t:0.34sh;c:0sh;", "nitro.config.gear.common"}}};
    static const Layout kTriple{0.08f,
                                0.55f,
                                {{"t:0.17sh;c:0sh;", "nitro.config.gear.1st"},
                                 {"t:0.29sh;c:0sh;", "nitro.config.gear.2nd"},
                                 {"t:0.41sh;c:0sh;", "nitro.config.gear.common"}}};
    // Whatever is neither triple nor tuple gets the single row.
    const Layout& layout = nitro.variant == NitroConfig_variant::triple  ? kTriple
                           : nitro.variant == NitroConfig_variant::tuple ? kTuple
                                                                         : kSingle;
    labels_ = AddCaptions(backCanvas(), {"descriptionLabel", "descriptionLabel", "descriptionLabel"}, "nitro",
                          layout.captionsTop, layout.hintTop);
    // The values are matched to rows by position, not by caption. The "common" row is therefore
    // `second` in the two-row layout and `third` in the three-row one, and the single row shows
    // `first`.
    const std::uint8_t values[] = {nitro.first, nitro.second, nitro.third};
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        // The slider counts in steps from 0 to `kNitroSteps`, not in stored units. `NitroToSlider`
        // converts on the way in and `NitroToConfig` on the way out, so the two have to be used as
        // a pair.
        rows_.push_back(AddRow(backCanvas(), layout.rows[i].first, layout.rows[i].second, 0, kNitroSteps,
                               NitroToSlider(values[i]), &NitroText));
    }
}

void NitroConfigScreen::Reset() {
    for (const Ref<ConfigSliderBlock>& row : rows_) {
        row->SetValue(kResetStep);
    }
}

void NitroConfigScreen::ApplyAction(CardConfig::Settings& settings) {
    // `std::get` throws when the settings hold another type, so this screen is only for nitro
    // cards.
    NitroConfig& nitro = std::get<NitroConfig>(settings);
    nitro.SetFirst(NitroToConfig(Step(rows_.at(0))));
    // Values without a row are not written: with two rows, `third` goes back as it was in the
    // configuration being edited.
    if (rows_.size() > 1) {
        nitro.SetSecond(NitroToConfig(Step(rows_[1])));
    }
    if (rows_.size() > 2) {
        nitro.SetThird(NitroToConfig(Step(rows_[2])));
    }
}

void NitroConfigScreen::ShowConfig(const CardConfig::Settings& settings) {
    const NitroConfig& nitro = std::get<NitroConfig>(settings);
    const std::uint8_t values[] = {nitro.first, nitro.second, nitro.third};
    // The number of rows was fixed by the variant at construction, and only that many values are
    // shown.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->SetValue(NitroToSlider(values[i]));
    }
}

void NitroConfigScreen::Appear() {
    CardConfigScreen::Appear();
    SetAppeared(rows_, true);
    FadeLabels(labels_, 1, CurvePrefab::smoothStop);
}

void NitroConfigScreen::Desappear() {
    CardConfigScreen::Desappear();
    SetAppeared(rows_, false);
    FadeLabels(labels_, 0, CurvePrefab::smoothStop);
}

SuspensionConfigScreen::SuspensionConfigScreen(const CardConfig& config)
    : CardConfigScreen(config, "susp.config.title", "SuspensionConfigScreen") {
    // The range is the same on both sides of 0, which puts the unchanged height in the middle of
    // the slider.
    sliderBlock_ =
        AddRow(backCanvas(), "t:0.08sh;c:0sh;", "susp.clearance", -SuspensionConfig::CONFIG_RANGE,
               SuspensionConfig::CONFIG_RANGE, config.As<SuspensionConfig>()->height, &ClearanceText);
    const auto addBonus = [&](std::string_view style) {
        Ref<Label> label = backCanvas().Add<Label>({"bonusLabel", style}, ScreenHeight(0.045f));
        label->SetColorFilling(kWhite);
        return label;
    };
    dragCoefBonus_ = addBonus("c:0sh;t:0.24sh;width:1.32sh;opacity:0;");
    frontalAreaBonus_ = addBonus("c:0sh;t:0.31sh;width:1.32sh;opacity:0;");
    descriptionLabel_ = backCanvas().Add<Label>(
        {"descriptionLabel", "center:0px;top:0.4sh;width:1.32sh;color:#949494;opacity:0;"},
        ScreenHeight(0.038f));
    descriptionLabel_->SetTextByID("susp.config.hint");
    // This handler is added beside the row's own, which refreshes the value box. `OnConfigured`
    // writes to both bonus labels, so they must exist before it can run.
    sliderBlock_->slider().onChange.Subscribe(this, [this](ShortSlider&, std::int16_t) { OnConfigured(); });
    // Fills the bonus texts for the starting value, before the player has moved anything.
    OnConfigured();
}

void SuspensionConfigScreen::OnConfigured() {
    // Turns the slider's place into a share from -1 to 1, with 0 in the middle. The cast comes
    // before the division, as whole-number division would give 0 for nearly every position.
    const float progress = static_cast<float>(sliderBlock_->value()) / SuspensionConfig::CONFIG_RANGE;
    dragCoefBonus_->SetText(Localization::GetFormatetString(
        "characteristic.161", SignedBonus(SuspensionConfig::GetResistanceBonus(progress), 3, false)));
    frontalAreaBonus_->SetText(Localization::GetFormatetString(
        "characteristic.162", SignedBonus(SuspensionConfig::GetDragAreaBonus(progress), 2, false)));
}

void SuspensionConfigScreen::Reset() {
    // The middle of the range, where the share used for the bonuses is 0.
    sliderBlock_->SetValue(0);
}

void SuspensionConfigScreen::ApplyAction(CardConfig::Settings& settings) {
    std::get<SuspensionConfig>(settings).SetHeight(sliderBlock_->value());
}

void SuspensionConfigScreen::ShowConfig(const CardConfig::Settings& settings) {
    sliderBlock_->SetValue(std::get<SuspensionConfig>(settings).height);
}

void SuspensionConfigScreen::Appear() {
    CardConfigScreen::Appear();
    sliderBlock_->Appear();
    // The labels are listed here by name, so a label added to this screen must be added both here
    // and in `Desappear`.
    FadeLabels({dragCoefBonus_, frontalAreaBonus_, descriptionLabel_}, 1, CurvePrefab::smoothStop);
}

void SuspensionConfigScreen::Desappear() {
    CardConfigScreen::Desappear();
    sliderBlock_->Desappear();
    FadeLabels({dragCoefBonus_, frontalAreaBonus_, descriptionLabel_}, 0, CurvePrefab::smoothStart);
}

TireConfigScreen::TireConfigScreen(const CardConfig& config)
    : CardConfigScreen(config, "tire.config.title", "TireConfigScreen") {
    // The screen opens only for an owned card; one missing from the list is read at its first level.
    const PlayerOwnedCard* owned = Player().Cards->storage.GetCard(config.id);
    // Without a prefab, `grip_` and `friction_` keep the values they started with, and the screen
    // still opens.
    if (const CardPrefab* prefab = Cards::GetPrefab(config.id)) {
        // The level is raised to at least 1: an owned card at level 0 is read at 1, one at level 4
        // at 4.
        const TireParams tire = prefab->GetTireParams(owned ? std::max(owned->level.value(), 1) : 1);
        grip_ = tire.grip;
        friction_ = tire.friction;
    }
    // The slider's limits and the divisor in `OnConfigured` are the same constant, which is what
    // keeps the share between -1 and 1. Change them together.
    sliderBlock_ = AddRow(backCanvas(), "t:0.123sh;c:0sh;", "tire.pressure", -SuspensionConfig::CONFIG_RANGE,
                          SuspensionConfig::CONFIG_RANGE, config.As<TireConfig>()->pressure, &PressureText);
    const auto addBonus = [&](std::string_view style) {
        Ref<Label> label = backCanvas().Add<Label>({"bonusLabel", style}, ScreenHeight(0.046f));
        label->SetColorFilling(kWhite);
        return label;
    };
    gripBonus_ = addBonus("c:0sh;top:0.31sh;w:1.32sh;opacity:0;");
    resistanceBonus_ = addBonus("c:0sh;top:0.387sh;w:1.32sh;opacity:0;");
    sliderBlock_->slider().onChange.Subscribe(this, [this](ShortSlider&, std::int16_t) { OnConfigured(); });
    OnConfigured();
}

void TireConfigScreen::OnConfigured() {
    const float progress = static_cast<float>(sliderBlock_->value()) / SuspensionConfig::CONFIG_RANGE;
    // The bonus is a share of the tire's own grip, shown as a whole number: a grip of 90 with a
    // bonus of 0.14 makes 12.6, which rounds to 13.
    const int grip = AddHalfAndTruncate(grip_ * TireConfig::GetGripBonus(progress));
    gripBonus_->SetText(Localization::GetFormatetString("characteristic.181",
                                                        SignedBonus(static_cast<float>(grip), 0, true)));
    // Multiplied by 1000 because the change is too small to read otherwise: friction 0.02 with a
    // bonus of 0.1 is 0.002, shown as 2.
    const float resistance = friction_ * TireConfig::GetResistanceBonus(progress) * 1000;
    resistanceBonus_->SetText(
        Localization::GetFormatetString("characteristic.185", SignedBonus(resistance, 2, false)));
}

void TireConfigScreen::Reset() {
    sliderBlock_->SetValue(0);
}

void TireConfigScreen::ApplyAction(CardConfig::Settings& settings) {
    std::get<TireConfig>(settings).SetPressure(sliderBlock_->value());
}

void TireConfigScreen::ShowConfig(const CardConfig::Settings& settings) {
    sliderBlock_->SetValue(std::get<TireConfig>(settings).pressure);
}

void TireConfigScreen::Appear() {
    CardConfigScreen::Appear();
    sliderBlock_->Appear();
    FadeLabels({gripBonus_, resistanceBonus_}, 1, CurvePrefab::smoothStop);
}

void TireConfigScreen::Desappear() {
    CardConfigScreen::Desappear();
    sliderBlock_->Desappear();
    FadeLabels({gripBonus_, resistanceBonus_}, 0, CurvePrefab::smoothStart);
}

std::string TransmissonConfigScreen::GearCaption(int gear) {
    // Gear 7 reads its own text, "transmission.gear.7"; gear 8 and above share one pattern into
    // which the number is put, so longer gearboxes need no new texts.
    return gear <= kNamedGears ? Localization::GetString(fmt::format("transmission.gear.{}", gear))
                               : Localization::GetFormatetString("transmission.gear.n", gear);
}

TransmissonConfigScreen::TransmissonConfigScreen(const CardConfig& config)
    : CardConfigScreen(config, "transmission.config.title", "TransmissonConfigScreen") {
    const TransmissionConfig& gearbox = *config.As<TransmissionConfig>();
    // Up to eight rows keep their pitch; a longer gearbox closes them up, so that its last stays clear of
    // the buttons.
    const std::size_t rows = gearbox.gears.size();
    // For ten rows the step is (0.23 + 0.388) / 9, about 0.0687, which puts the last row's middle
    // exactly at the limit. The division is reached only with more than eight rows, so it cannot
    // be by zero.
    const float rowStep = rows <= kRowsAtFullPitch
                              ? kGearRowStep
                              : (kLastGearRow - kFirstGearRow) / static_cast<float>(rows - 1);
    float topOffset = kFirstGearRow;
    // Places the next row and moves `topOffset` on, so the order of the calls is the order on the
    // screen and in `sliders_`.
    const auto addRow = [&](const std::string& caption, Range<std::int16_t> range, std::size_t index) {
        const float base = gearbox.gears.at(index);
        const int accuracy = gearbox.accuracy;
        Ref<ConfigSliderBlock> row = backCanvas().Add<ConfigSliderBlock>(
            {{}, "c:0sh;"}, caption,
            Make<ConfigSlider>(
                range.min, range.max, gearbox.stepConfig.at(index),
                [base, accuracy](std::int16_t step) { return GearText(step, base, accuracy); }));
        row->Middle(ScreenHeight(topOffset));
        topOffset += rowStep;
        sliders_.push_back(row);
    };
    for (std::size_t gear = 1; gear < gearbox.gears.size(); ++gear) {
        const int number = static_cast<int>(gear);
        addRow(GearCaption(number), gearbox.GetGearConfigRange(number), gear);
    }
    // The final drive is entry 0 but is added last, so it stands at the bottom. `ApplyAction` and
    // `ShowConfig` count on finding it at the back of `sliders_`.
    addRow(Localization::GetString("transmission.final"), gearbox.GetFinalConfigRange(), 0);
}

void TransmissonConfigScreen::Reset() {
    for (const Ref<ConfigSliderBlock>& row : sliders_) {
        row->SetValue(0);
    }
}

void TransmissonConfigScreen::ApplyAction(CardConfig::Settings& settings) {
    TransmissionConfig& gearbox = std::get<TransmissionConfig>(settings);
    // Leaves out the last row, which is the final drive, and shifts by one, as row 0 is gear 1.
    // With seven rows, `i` runs from 0 to 5 and sets gears 1 to 6. Writing it as `i + 1 < size`
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < sliders_.size(); ++i) {
        gearbox.SetGear(static_cast<int>(i + 1), sliders_[i]->value());
    }
    gearbox.SetFinalGear(sliders_.back()->value());
}

void TransmissonConfigScreen::ShowConfig(const CardConfig::Settings& settings) {
    const TransmissionConfig& gearbox = std::get<TransmissionConfig>(settings);
    for (std::size_t i = 0; i + 1 < sliders_.size(); ++i) {
        // The same shift by one as in `ApplyAction`. `at` throws if the settings have fewer gears
        // than the screen has rows, so they must describe the same gearbox.
        sliders_[i]->SetValue(gearbox.stepConfig.at(i + 1));
    }
    // Only the steps move here; the ratio from which the row's text is worked out stays the one
    // captured at construction.
    sliders_.back()->SetValue(gearbox.finalConfig());
}

void TransmissonConfigScreen::Appear() {
    CardConfigScreen::Appear();
    SetAppeared(sliders_, true);
}

void TransmissonConfigScreen::Desappear() {
    CardConfigScreen::Desappear();
    SetAppeared(sliders_, false);
}

}  // namespace Tavro::UI
