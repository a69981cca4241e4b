#include "screens/common/card_window/canvas_chars.h"

#include <algorithm>

#include "engine/time.h"
#include "framework/localization.h"
#include "game/player/player_owned_card.h"
#include "rules/cards/card_prefab.h"
#include "ui/gui.h"
#include "ui/text/font.h"

namespace Tavro::UI {
namespace {

constexpr float kLabelSize = 0.028f;
constexpr float kWidth = 1.06f;
constexpr float kLineStep = 0.04f;
/// How much further down the lines after a line that took two go.
constexpr float kWrapIndent = 0.028f;
constexpr float kAbilityTitleTop = 0.125f;
/// From the ability title to the first ability line.
constexpr float kAbilityGap = 0.06f;
constexpr float kAbilityStep = 0.045f;
constexpr float kAbilityWrappedStep = 0.03f;
/// Of the count of a level-up, in seconds.
constexpr float kLevelUpSeconds = 0.7f;

constexpr Rgba kAbilityOpenColor{0.698f, 0.8196f, 0.4745f, 1};
constexpr Rgba kAbilityClosedColor{0.9882f, 0.3961f, 0.2863f, 1};

}  // namespace

CanvasChars::CanvasChars(PlayerOwnedCard& card)
    : Canvas(kWidth, 0.315f, CanvasStyle::MonochromeCanvas, BorderStyle::defaultBorder), card_(card) {
    SetName("CharsCanvas").Style("b:0.107sh;c:0sh;");
    SetDescription();
}

Ref<Label> CanvasChars::AddLine(std::string_view name, TextAlign align) {
    const Ref<Label> line =
        fades.Add(Add<Label>({name, "size:100%;pixel-correction:0.03#sh;"}, Font::Get("Roboto"),
                             ScreenHeight(kLabelSize), align, TextVAlign::top));
    // White by default, so that the figures' inline colours show.
    line->SetMultyline(false).SetColorFilling();
    return line;
}

void CanvasChars::SetDescription() {
    const CardPrefab& prefab = *card_->prefab;
    const int level = card_->level.value();
    const bool upgrade = card_->readyToUpgrade.value();
    const std::vector<Characteristic> lines = GetCharacteristics(prefab, level);
    for (const Characteristic& line : lines) {
        if (!line.IsAblility) {
            description_.push_back(AddLine("DescriptionLabel", TextAlign::left));
            description_.back()->SetText(line.GetString(upgrade, 0), true);
            continue;
        }
        if (!abilityTitle_) {
            abilityTitle_ = AddLine("BonusTitle", TextAlign::center);
        }
        // A locked ability tells what it will do once it opens.
        const std::vector<Characteristic> opened = GetCharacteristics(prefab, std::max(level, line.MinLevel));
        const auto same = std::find_if(opened.begin(), opened.end(),
                                       [&](const Characteristic& other) { return other.Id == line.Id; });
        description_.push_back(AddLine("DescriptionLabel", TextAlign::center));
        ShowAbility(*description_.back(), same != opened.end() ? *same : line);
    }
    PlaceLines(lines);
}

void CanvasChars::ShowAbility(Label& line, const Characteristic& ability) {
    const bool open = card_->level.value() >= ability.MinLevel;
    if (open) {
        abilityTitle_->SetTextByID("characteristic.ability").SetColorFilling(kAbilityOpenColor);
    } else {
        abilityTitle_
            ->SetText(Localization::GetFormatetString("characteristic.abilityThreshold", ability.MinLevel))
            .SetColorFilling(kAbilityClosedColor);
    }
    line.SetText(ability.GetString(true, 0), true);
}

void CanvasChars::PlaceLines(const std::vector<Characteristic>& lines) {
    // A line wider than the block wraps, and pushes the lines below it down.
    const float width = kWidth * static_cast<float>(GUI::screenHeight());
    float ordinaryTop = 0;
    float abilityTop = 0;
    bool firstAbility = true;
    for (std::size_t i = 0; i < description_.size() && i < lines.size(); ++i) {
        Label& label = *description_[i];
        const bool wraps = label.calculatedSize().x >= width;
        if (wraps) {
            label.SetMultyline(true).RebuildImmediately();
        }
        if (!lines[i].IsAblility) {
            label.Top(ScreenHeight(ordinaryTop));
            ordinaryTop += kLineStep + (wraps ? kWrapIndent : 0);
            continue;
        }
        if (firstAbility) {
            // Below the ordinary lines, however many there are.
            const float titleTop = std::max(kAbilityTitleTop, ordinaryTop + 0.005f);
            abilityTitle_->Top(ScreenHeight(titleTop));
            abilityTop = titleTop + kAbilityGap;
            firstAbility = false;
        }
        label.Top(ScreenHeight(abilityTop));
        abilityTop += wraps ? kAbilityWrappedStep + kAbilityStep : kAbilityStep;
    }
}

void CanvasChars::UpdateDescription() {
    const int level = card_->level.value();
    const bool upgrade = card_->readyToUpgrade.value();
    const std::vector<Characteristic> lines = GetCharacteristics(*card_->prefab, level);
    for (std::size_t i = 0; i < lines.size() && i < description_.size(); ++i) {
        if (!lines[i].IsAblility) {
            description_[i]->SetText(lines[i].GetString(upgrade, 0), true);
        } else if (level >= lines[i].MinLevel) {
            ShowAbility(*description_[i], lines[i]);
        }
    }
}

void CanvasChars::LevelUpAnimation() {
    if (levelUp_) {
        return;
    }
    // Taken before the upgrade changes the level, so the count runs from this level's values to the next's.
    const int level = card_->level.value();
    levelUp_ = LevelUp{.lines = GetCharacteristics(*card_->prefab, level), .level = level, .progress = 0};
}

void CanvasChars::Update() {
    Canvas::Update();
    if (levelUp_) {
        Count(*levelUp_);
    }
}

// A count that has run its course shows the value reached and no change: a "+0" after every line would read
// as an upgrade that gave nothing, until the window writes the next level's lines.
std::string CanvasChars::Reached(const Characteristic& line) {
    Characteristic reached = line;
    reached.currentValue = line.upgradedValue;
    return reached.GetString(false, 0);
}

void CanvasChars::Count(LevelUp& levelUp) {
    levelUp.progress = std::min(1.0f, levelUp.progress + Engine::Time::deltaTime() / kLevelUpSeconds);
    for (std::size_t i = 0; i < levelUp.lines.size() && i < description_.size(); ++i) {
        const Characteristic& line = levelUp.lines[i];
        if (!line.IsAblility || levelUp.level >= line.MinLevel) {
            description_[i]->SetText(levelUp.progress < 1 ? line.GetString(true, levelUp.progress)
                                                          : Reached(line));
        }
    }
    if (levelUp.progress >= 1) {
        levelUp_.reset();
    }
}

}  // namespace Tavro::UI
