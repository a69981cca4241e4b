#pragma once

#include <string>
#include <vector>

#include "core/animation_curve.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/buttons/sprite_button.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

struct RubricatorPoolChangeEvent {
    int poolIndex = 0;
};

/// A pool's tab. It shows pressed while the finger is on it and while its pool is the menu's.
class RubricatorMenuButton final : public Buttons::SpriteButton {
public:
    RubricatorMenuButton(const SpriteButtonStyle& buttonStyle, bool selected);

    void Selection(bool selected);
    /// Shows it released, whichever pool is the menu's.
    void Unselected() { Selection(false); }
    /// Whether its pool is the one shown. Sliding off the tab of the shown pool leaves it lit.
    void SetActivePool(bool activePool) { activePool_ = activePool; }

    void Hover() override;
    void Out() override;

    bool selected() const { return selected_; }

private:
    SpriteButtonStyle bstyle_;
    bool selected_ = false;
    bool activePool_ = false;
};

/// The dark banner that names the pool for two seconds after every change.
class RubricatorPoolTitleBlock final : public StretchHorizontal {
public:
    /// Rises, holds and fades over two seconds.
    static constexpr float kSpeed = 0.5f;

    RubricatorPoolTitleBlock();

    /// Restarts the run, also during one.
    void ShowTitle(std::string_view title);
    void Update() override;
    /// Fades out over what is left of a fade's time.
    void Desappear();

    bool animating() const { return animation_; }
    Label& poolTypeLabel() const { return *poolTypeLabel_; }

private:
    void ShowAlpha(float alpha);

    Ref<Label> poolTypeLabel_;
    float progress_ = 0;
    bool animation_ = false;
    AnimationCurve curve_;
};

/// Three tabs above a section's list that choose its pool, numbered from 1. It switches its own tabs and
/// tells the section, which rebuilds the list.
class RubricatorMenu : public Rect {
public:
    void Appear();
    void Desappear();

    /// Nothing for the pool that is shown.
    void ChangePool(int newPool, const std::string& poolTitle);

    int activePoolIndex() const { return activePoolIndex_; }
    RubricatorMenuButton& button(int pool) const {
        return *menuButtons_.at(static_cast<std::size_t>(pool - 1));
    }
    RubricatorPoolTitleBlock& poolTitleBlock() const { return *poolTitleBlock_; }

    Signal<const RubricatorPoolChangeEvent&> onChange;

protected:
    struct Pool {
        ButtonStyles::Whole style;
        std::string_view titleKey;
        std::string_view placement;
    };

    /// Builds a tab for each pool, in pool order, with the first one shown, and names that pool.
    RubricatorMenu(std::string_view name, const std::vector<Pool>& pools);

private:
    RubricatorMenuButton& CreateButton(const SpriteButtonStyle& buttonStyle, int poolIndex,
                                       std::string poolTitle, bool selected);

    std::string rubricatorName_;
    int activePoolIndex_ = 1;
    Ref<RubricatorPoolTitleBlock> poolTitleBlock_;
    std::vector<Ref<RubricatorMenuButton>> menuButtons_;
};

/// Gloss, matte and metallic.
class PaintingMenu final : public RubricatorMenu {
public:
    PaintingMenu();
};

/// The three rim pools of the catalogue.
class DisksMenu final : public RubricatorMenu {
public:
    DisksMenu();
};

}  // namespace Tavro::UI
