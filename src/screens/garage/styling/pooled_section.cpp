/*
 * Lets the player pick a value for area 0 or 1 of a car's look from a scrolling row of tiles, one
 * pool at a time. Switching the pool or the area throws the row away and builds it again for the
 * selector's area. A tap writes the value into currentVisual_, raises onVisualAttributeChange and
 * then rechecks the Apply button and the lock marks. The subclass supplies the values, their pools
 * and their ownership, and does the committing.
 */
#include "screens/garage/styling/pooled_section.h"

#include "game_ui/buttons/label_button.h"
#include "game_ui/fades.h"
#include "game_ui/stack/screen_manager.h"
#include "screens/garage/styling/area_selector.h"
#include "screens/garage/styling/rubricator_menu.h"
#include "ui/gui.h"
#include "ui/widgets/scrolling_zone.h"

namespace Tavro::UI {
namespace {

// The list's tiles, in screen heights.
constexpr float kItemStep = 0.215f;
constexpr float kFirstItem = 0.03f;
constexpr float kListTail = 0.05f;

}  // namespace

PooledSection::PooledSection(Handler<> closeAction, const CarVisual& currentVisual,
                             const CarVisual& defaultVisual, std::string_view titleKey)
    : StylingSection(std::move(closeAction), currentVisual, titleKey), defaultCarVisual_(defaultVisual) {}

void PooledSection::CreateComponents(Ref<RubricatorMenu> menu, Ref<AreaSelectorRect> selector) {
    CreatePoolMenu(std::move(menu),
                   {this, [this](const RubricatorPoolChangeEvent& event) { ChangePool(event.poolIndex); }});
    scrollingZone_ =
        Add<ScrollingZoneHorizontal>({"scrollingZone", "b:0sh;c:0sh;w:100%;h:0.22sh;z-index:2;"});
    selector_ = std::move(selector);
    Adopt(*selector_, {"AreaSelector", "w:1sh;h:0.2sh;l:0.02sh;t:0.2sh;"});
    for (const Ref<AreaSelectorItem>& item : selector_->selectors()) {
        item->selectAction.Subscribe(
            this, [this](const AreaSelectorAction& action) { SelectArea(action.selectedAreaID); });
    }
    CreateDefaultButton({this, &PooledSection::ResetToDefaults});
    // Pool 1 is the tab the menu starts on, and the menu raises no event for it, so the first row
    // is built here. The selector and the scrolling zone must exist by now, because CreatePool
    // uses both.
    CreatePool(1);
    WarningMarkCheck();
    UpdateApplyButtonActive(currentVisual_);
}

void PooledSection::ChangePool(int pool) {
    ClearItems();
    CreatePool(pool);
}

void PooledSection::ClearItems() {
    for (const Ref<PooledItem>& item : items_) {
        item->Remove();
    }
    items_.clear();
    // A selection left over would make SelectItem switch off a tile that is no longer in the row.
    selectedItem_ = nullptr;
}

void PooledSection::SelectArea(int area) {
    if (area == selector_->selectedArea()) {
        return;
    }
    // The selector moves first, since the rebuild asks it which area's values to show. The pool
    // tab stays as it was.
    selector_->SelectArea(area);
    AreaChanged(area);
    ChangePool(poolMenu()->activePoolIndex());
}

void PooledSection::CreatePool(int pool) {
    selectedItem_ = nullptr;
    const std::vector<int> values = PoolValues(pool);
    // Four values give 4 * 0.215 + 0.05 = 0.91 screen heights of row.
    scrollingZone_->SetScrollingZoneSize((static_cast<float>(values.size()) * kItemStep + kListTail) *
                                         GUI::screenHeight());
    scrollingZone_->SetScrolling(0);
    const int area = selector_->selectedArea();
    if (area != 0 && area != 1) {
        return;
    }
    const int defaultValue = ValueOf(defaultCarVisual_, area);
    int position = 0;
    if (defaultValue != 0 && PoolOf(defaultValue) == pool) {
        CreateSample(position++, defaultValue, true);
    }
    // Owned values come in the first pass and locked ones in the second, each in pool order. With
    // values 11, 12, 13, default 12 and only 13 owned, the row reads 12, 13, 11.
    for (const bool owned : {true, false}) {
        for (const int value : values) {
            if (value != defaultValue && Owns(value) == owned) {
                CreateSample(position++, value, false);
            }
        }
    }
}

void PooledSection::CreateSample(int offset, int value, bool def) {
    const Ref<PooledItem> item = MakeItem(value, def);
    scrollingZone_->Append(*item);
    item->Left(ScreenHeight(static_cast<float>(offset) * kItemStep + kFirstItem))
        .Bottom(ScreenHeight(0.005f));
    item->Appear();
    items_.push_back(item);
    if (value == ValueOf(currentVisual_, selector_->selectedArea())) {
        item->SetSelected(true);
        selectedItem_ = item;
        UpdateApplyButtonActive(currentVisual_);
    }
    // The area is read when the tile is tapped, not when it is built.
    item->SetAction({this, [this, tile = item.get()] { SelectItem(*tile, selector_->selectedArea()); }});
}

void PooledSection::SelectItem(PooledItem& item, int area) {
    if (&item == selectedItem_.get()) {
        return;
    }
    if (selectedItem_) {
        selectedItem_->SetSelected(false);
    }
    item.SetSelected(true);
    selectedItem_ = item;
    SetValue(currentVisual_, area == 1 ? 1 : 0, item.value());
    onVisualAttributeChange.Raise(currentVisual_);
    UpdateApplyButtonActive(currentVisual_);
    WarningMarkCheck();
}

// A default is free only in its own area: with unowned defaults 7 for area 0 and 9 for area 1, 7
// is allowed in area 0 and refused in area 1.
bool PooledSection::Allowed(int value, int area) const {
    return Owns(value) || value == ValueOf(defaultCarVisual_, area);
}

// One locked area is enough to set the section's warning, which decides the mark on the menu
// button when the section closes.
void PooledSection::WarningMarkCheck() {
    bool warning = false;
    for (const int area : {0, 1}) {
        selector_->item(area).MarkWarning(!Allowed(ValueOf(currentVisual_, area), area));
        warning = warning || selector_->item(area).haveWarning();
    }
    SetWarning(warning);
}

void PooledSection::UpdateApplyButtonActive(const CarVisual& visual) {
    bool active = true;
    for (const int area : {0, 1}) {
        const int value = ValueOf(visual, area);
        active = active && (value == 0 || Allowed(value, area));
    }
    applyButton().SetActive(active, false);
}

// Both areas must pass before anything is committed, so one locked value holds back the other
// area's change too.
void PooledSection::ApplyVisualStyling(const CarVisual& newVisual) {
    for (const int area : {0, 1}) {
        const int value = ValueOf(newVisual, area);
        if (value == 0 || !Allowed(value, area)) {
            return;
        }
    }
    Commit(newVisual);
    if (ScreenManager::AllowChange()) {
        ScreenManager::instance().PopScreen();
    }
}

// Works on a copy in which only the two areas are overwritten; the rest of the look stays.
// UpdateOwnedVisual stores the result before the event and the commit send it out.
void PooledSection::ResetToDefaults() {
    CarVisual visual = currentVisual_;
    for (const int area : {0, 1}) {
        SetValue(visual, area, ValueOf(defaultCarVisual_, area));
    }
    UpdateOwnedVisual(visual);
    onVisualAttributeChange.Raise(currentVisual_);
    Commit(currentVisual_);
}

void PooledSection::UpdateOwnedVisual(const CarVisual& visual) {
    currentVisual_ = visual;
    ChangePool(poolMenu()->activePoolIndex());
    WarningMarkCheck();
}

void PooledSection::Appear() {
    StylingSection::Appear();
    selector_->Appear();
}

void PooledSection::Desappear() {
    StylingSection::Desappear();
    DesappearAll(items_);
    selector_->Desappear();
}

}  // namespace Tavro::UI
