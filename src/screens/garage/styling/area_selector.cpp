/*
 * Builds a column of radio items and keeps one of them marked as selected. A tap on an item only
 * raises its selectAction with the area's ID; the mark moves when the owner answers by calling
 * SelectArea. Areas are addressed by their position in the column, so a selector must list its
 * kinds in the order of their IDs, starting at 0.
 */
#include "screens/garage/styling/area_selector.h"

#include <fmt/core.h>

#include "framework/event.h"
#include "game_ui/buttons/button_styles.h"
#include "game_ui/fades.h"
#include "ui/sprites/atlas.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {
namespace {

// Distance between the tops of two items, in screen heights. Items are 0.085 high, so a gap of
// 0.015 is left between them.
constexpr float kItemStep = 0.1f;

}  // namespace

AreaSelectorItem::AreaSelectorItem(const Kind& kind) : Panel(ScreenHeight(0.03f)), areaID_(kind.areaID) {
    const Atlas& styling = Atlas::Get("styling");
    const Atlas& main = Atlas::Get("main");
    SetSprite(styling["selector.panel"], 28);
    Style("w:0.185sh;h:0.085sh;opacity:0;").SetName(fmt::format("areaSelector.{}", kind.areaID));
    controller_ = Make<ButtonController>(*this, HoveringType::sizeAndColor, true);
    controller_->SetClickSound(ButtonStyles::defaultClickSound());
    // The tap changes nothing in the item itself, so a listener that refuses the change has
    // nothing to undo.
    controller_->SetAction({this, [this] {
                                EvensManager::Execute(
                                    selectAction, {areaID_},
                                    fmt::format("AreaSelectorItemEvent with areaID:{}", areaID_));
                            }});
    Own(*controller_);

    selectedSprite_ = main["chackbox.mark.checked"] * 0.85f;
    unSelectedSprite_ = main["chackbox.mark.unchecked"] * 0.85f;
    radioIcon_ = Add<TexturedRect>({"radioIcon", "m:0sh;r:0.015sh;opacity:0;"}, unSelectedSprite_);
    areaIcon_ = Add<TexturedRect>({"areaIcon", std::string(kind.iconStyle) + "opacity:0;"},
                                  styling[kind.iconSprite] * kind.iconScale);
}

// Changes the flag and the radio sprite without raising selectAction, so a listener can call it
// while handling that signal and not set off another.
void AreaSelectorItem::Select(bool selected) {
    selected_ = selected;
    radioIcon_->SetSprite(selected ? selectedSprite_ : unSelectedSprite_);
}

void AreaSelectorItem::MarkWarning(bool warning) {
    // Stores the new state and compares the old one in one go. A repeated call with the same value
    // ends here, so it neither adds a second lock nor restarts a fade.
    if (std::exchange(haveWarning_, warning) == warning) {
        return;
    }
    if (warning) {
        if (warningIcon_) {
            warningIcon_->Remove();
        }
        warningIcon_ = Add<TexturedRect>({"warningIcon", "r:-0.05sh;m:0sh;z-index:6;"},
                                         Atlas::Get("styling")["styling.item.lock"] * 0.9f);
        warningIcon_->SetOuter();
        return;
    }
    // Dropped when the fade ends, unless a new mark has taken its place by then.
    const Ref<TexturedRect> icon = std::exchange(warningIcon_, nullptr);
    // The member is already null here, and the callback holds its own reference. It therefore
    // removes this very icon, even if MarkWarning(true) has put a new one into `warningIcon_`
    // during the fade.
    icon->StopAnimation().Animate(kFadeSeconds, CurvePrefab::smoothStart, {icon, [icon] { icon->Remove(); }},
                                  Anim::Opacity(0));
}

void AreaSelectorItem::Appear() {
    // `warningIcon_` is null while no mark is set and is passed along all the same.
    AppearAll(static_cast<Element&>(*this), radioIcon_, areaIcon_, warningIcon_);
}

void AreaSelectorItem::Desappear() {
    DesappearAll(static_cast<Element&>(*this), radioIcon_, areaIcon_, warningIcon_);
}

AreaSelectorRect::AreaSelectorRect(std::initializer_list<AreaSelectorItem::Kind> kinds) {
    SetName("AreaSelector");
    for (const AreaSelectorItem::Kind& kind : kinds) {
        AddSelectorItem(kind);
    }
}

void AreaSelectorRect::AddSelectorItem(const AreaSelectorItem::Kind& kind) {
    const Ref<AreaSelectorItem> item = Add<AreaSelectorItem>({}, kind);
    selectors_.push_back(item);
    // The item is already in the list, so size minus one is its own index: the first stands at 0,
    // the second at 0.1.
    item->Top(ScreenHeight(static_cast<float>(selectors_.size() - 1) * kItemStep));
    if (selectors_.size() == 1) {
        item->Select(true);
        selectedArea_ = 0;
    }
}

// The old item is cleared before the new one is set. In the other order, choosing the area that is
// already selected would leave no item marked.
void AreaSelectorRect::SelectArea(int area) {
    item(selectedArea_).Select(false);
    selectedArea_ = area;
    item(area).Select(true);
}

void AreaSelectorRect::Appear() {
    AppearAll(selectors_);
}

void AreaSelectorRect::Desappear() {
    DesappearAll(selectors_);
}

}  // namespace Tavro::UI
