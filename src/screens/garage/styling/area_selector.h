#pragma once

#include <vector>

#include "game_ui/buttons/button_controller.h"
#include "ui/sprites/atlas_sprite.h"
#include "ui/sprites/sliced_images.h"

namespace YarroSDK::UI {
class TexturedRect;
}

namespace Tavro::UI {

struct AreaSelectorAction {
    int selectedAreaID = 0;
};

/// One radio item of an area selector: which part of the car the section's list acts on. It only reports a
/// tap; the section decides whether the area changes. It can carry a lock mark for a locked choice.
class AreaSelectorItem final : public Panel, public IInteractable {
public:
    /// The icon's sprite, scale and place are all that tell the kinds apart.
    struct Kind {
        int areaID;
        std::string_view iconSprite;
        float iconScale;
        std::string_view iconStyle;
    };

    static constexpr Kind kBody{0, "selector.icon.body", 0.8f, "l:0.02sh;m:0.003sh;"};
    static constexpr Kind kWheels{1, "selector.icon.disks", 0.55f, "l:0.025sh;m:0.003sh;"};
    static constexpr Kind kFrontDiscs{0, "selector.icon.disks.front", 0.85f, "l:0.02sh;m:0.003sh;"};
    static constexpr Kind kRearDiscs{1, "selector.icon.disks.rear", 0.8f, "l:0.02sh;m:0.003sh;"};

    explicit AreaSelectorItem(const Kind& kind);

    void Select(bool selected);
    /// The mark stands past the item's right edge.
    void MarkWarning(bool warning);
    void Appear();
    void Desappear();

    int areaID() const { return areaID_; }
    bool haveWarning() const { return haveWarning_; }
    bool selected() const { return selected_; }

    Signal<const AreaSelectorAction&> selectAction;

private:
    int areaID_;
    Ref<ButtonController> controller_;
    Ref<TexturedRect> radioIcon_;
    Ref<TexturedRect> areaIcon_;
    AtlasSprite selectedSprite_;
    AtlasSprite unSelectedSprite_;
    Ref<TexturedRect> warningIcon_;
    bool haveWarning_ = false;
    bool selected_ = false;
};

/// A column of area items of which exactly one is selected, the first to begin with.
class AreaSelectorRect : public Rect {
public:
    /// No check of the range: the sections pass only their own areas.
    void SelectArea(int area);
    void Appear();
    void Desappear();

    int selectedArea() const { return selectedArea_; }
    AreaSelectorItem& item(int area) const { return *selectors_.at(static_cast<std::size_t>(area)); }
    const std::vector<Ref<AreaSelectorItem>>& selectors() const { return selectors_; }

protected:
    explicit AreaSelectorRect(std::initializer_list<AreaSelectorItem::Kind> kinds);

private:
    void AddSelectorItem(const AreaSelectorItem::Kind& kind);

    std::vector<Ref<AreaSelectorItem>> selectors_;
    int selectedArea_ = 0;
};

/// Body and wheels.
class PaintingAreaSelector final : public AreaSelectorRect {
public:
    PaintingAreaSelector() : AreaSelectorRect({AreaSelectorItem::kBody, AreaSelectorItem::kWheels}) {}
};

/// Front and rear rims.
class DisksAreaSelector final : public AreaSelectorRect {
public:
    DisksAreaSelector() : AreaSelectorRect({AreaSelectorItem::kFrontDiscs, AreaSelectorItem::kRearDiscs}) {}
};

}  // namespace Tavro::UI
