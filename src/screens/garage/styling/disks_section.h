#pragma once

#include "rules/cars/paint_id.h"
#include "screens/garage/styling/pooled_section.h"

namespace Tavro::UI::Camera::Garage {
class CarOrbitCC;
}

namespace Tavro::UI {

class DiscIcon;

/// A rim, rendered in the wheel paint of the look when the list was built.
class DiskItem final : public PooledItem {
public:
    DiskItem(int disc, PaintID discPaint, bool selected, bool def);

    void Appear() override;
    void Desappear() override;

    PaintID discPaint() const { return discPaint_; }
    DiscIcon& discIcon() const { return *discIcon_; }

private:
    PaintID discPaint_;
    Ref<DiscIcon> discIcon_;
};

/// The front rims (area 0) and the rear ones (area 1), in three pools. The camera turns to the wheels of the
/// chosen area.
class DisksSection final : public PooledSection {
public:
    /// Turns of the orbit camera, in radians, that face the front and the rear wheels.
    static constexpr float kFrontView = 1.3f;
    static constexpr float kRearView = 4.4f;

    DisksSection(Handler<> closeAction, const CarVisual& currentVisual, const CarVisual& defaultVisual,
                 Camera::Garage::CarOrbitCC& orbitCamera);

private:
    std::vector<int> PoolValues(int pool) const override;
    int PoolOf(int value) const override;
    bool Owns(int value) const override;
    int ValueOf(const CarVisual& visual, int area) const override;
    void SetValue(CarVisual& visual, int area, int value) const override;
    Ref<PooledItem> MakeItem(int value, bool def) const override;
    void Commit(const CarVisual& visual) const override;
    void AreaChanged(int area) override;

    Weak<Camera::Garage::CarOrbitCC> orbitCamera_;
};

}  // namespace Tavro::UI
