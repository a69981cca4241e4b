#pragma once

#include "rules/cars/paint_id.h"
#include "screens/garage/styling/pooled_section.h"

namespace Tavro {
class PaintRenderer;
}

namespace Tavro::UI {

/// A paint as a rendered ball, drawn the first time that the tile is really visible.
class PaintItem final : public PooledItem {
public:
    PaintItem(PaintID paint, bool selected, bool def);

    void Update() override;
    /// With its renderer.
    void Remove() override;
    void Appear() override;
    void Desappear() override;

    PaintID paint() const { return static_cast<PaintID>(value()); }
    bool iconChecked() const { return iconChecked_; }
    TexturedRect& paintIcon() const { return *paintIcon_; }

private:
    void CheckIcon();

    Ref<TexturedRect> roundShadow_;
    Ref<TexturedRect> paintIcon_;
    Ref<PaintRenderer> iconRenderer_;
    bool iconChecked_ = false;
};

/// The body paint (area 0) and the wheel paint (area 1), in gloss, matte and metallic.
class PaintingSection final : public PooledSection {
public:
    PaintingSection(Handler<> closeAction, const CarVisual& currentVisual, const CarVisual& defaultVisual);

private:
    std::vector<int> PoolValues(int pool) const override;
    int PoolOf(int value) const override;
    bool Owns(int value) const override;
    int ValueOf(const CarVisual& visual, int area) const override;
    void SetValue(CarVisual& visual, int area, int value) const override;
    Ref<PooledItem> MakeItem(int value, bool def) const override;
    void Commit(const CarVisual& visual) const override;
};

}  // namespace Tavro::UI
