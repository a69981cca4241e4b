#pragma once

#include <vector>

#include "screens/garage/styling/styling_section.h"

namespace YarroSDK::UI {
class ScrollingZoneHorizontal;
}

namespace Tavro::UI {

class AreaSelectorRect;
class RubricatorMenu;

/// A tile that stands for one paint or one rim.
class PooledItem : public StylingItem {
public:
    int value() const { return value_; }

protected:
    PooledItem(int value, bool selected, bool def) : StylingItem(selected, def), value_(value) {}

private:
    int value_;
};

/// What the paint and disc sections share: an area selector with two areas, pool tabs, a list of the pool's
/// choices (the area's default first, then those the player owns, then the locked ones), a preview on every
/// tap, and Apply and Default, which commit both areas at once. A locked choice can be previewed, never
/// applied.
class PooledSection : public StylingSection {
public:
    void Appear() override;
    void Desappear() override;
    void ApplyVisualStyling(const CarVisual& newVisual) override;
    void UpdateApplyButtonActive(const CarVisual& visual) override;
    void UpdateOwnedVisual(const CarVisual& visual) override;

    /// Nothing for the area that is shown.
    void SelectArea(int area);
    /// Rebuilds the list.
    void ChangePool(int pool);
    /// What confirming the Default button does.
    void ResetToDefaults();

    AreaSelectorRect& selector() const { return *selector_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }
    const std::vector<Ref<PooledItem>>& items() const { return items_; }
    PooledItem* selectedItem() const { return selectedItem_.get(); }

protected:
    PooledSection(Handler<> closeAction, const CarVisual& currentVisual, const CarVisual& defaultVisual,
                  std::string_view titleKey);
    /// Builds the menu, list, selector and Default button, and the first pool. The subclass's constructor
    /// calls it, once it can answer the calls below.
    void CreateComponents(Ref<RubricatorMenu> menu, Ref<AreaSelectorRect> selector);

    /// The pool's choices, in list order.
    virtual std::vector<int> PoolValues(int pool) const = 0;
    virtual int PoolOf(int value) const = 0;
    virtual bool Owns(int value) const = 0;
    /// Of area 0 or 1 of a look; 0 for any other area.
    virtual int ValueOf(const CarVisual& visual, int area) const = 0;
    virtual void SetValue(CarVisual& visual, int area, int value) const = 0;
    virtual Ref<PooledItem> MakeItem(int value, bool def) const = 0;
    /// Registers the command that commits both areas of the look.
    virtual void Commit(const CarVisual& visual) const = 0;
    virtual void AreaChanged(int /*area*/) {}

    const CarVisual& defaultCarVisual() const { return defaultCarVisual_; }

private:
    /// Owned, or the area's default.
    bool Allowed(int value, int area) const;
    void CreatePool(int pool);
    void CreateSample(int offset, int value, bool def);
    void SelectItem(PooledItem& item, int area);
    void WarningMarkCheck();
    void ClearItems();

    CarVisual defaultCarVisual_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    Ref<AreaSelectorRect> selector_;
    std::vector<Ref<PooledItem>> items_;
    Ref<PooledItem> selectedItem_;
};

}  // namespace Tavro::UI
