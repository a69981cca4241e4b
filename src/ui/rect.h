#pragma once

#include "ui/element.h"

namespace YarroSDK::UI {

/// A plain container, and the base of everything that is drawn. It is clipped to its parent.
class Rect : public Element {
public:
    Rect() = default;
    explicit Rect(GUI& owner) : Element(owner) {}

    void Crop(const StyleRect& clipRect) override;

protected:
    explicit Rect(std::unique_ptr<CashedObject> object);
};

}  // namespace YarroSDK::UI
