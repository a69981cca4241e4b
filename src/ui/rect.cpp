#include "ui/rect.h"

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "ui/cashed_object.h"

namespace YarroSDK::UI {

Rect::Rect(std::unique_ptr<CashedObject> object) : Element(std::move(object)) {}

void Rect::Crop(const StyleRect& clipRect) {
    if (cropMode() == CropMode::none || !drawsMesh()) {
        return;
    }
    if (cropMode() == CropMode::fullCrop) {
        gameObject().SetActive(realVisible() && clientRect().Meets(clipRect));
    }
    // Also while out of sight, since rows in view may be drawing with this material.
    if (!materialIsShared()) {
        SetVertexValue(Engine::Property::kCrop,
                       {-clipRect.left, -clipRect.top, clipRect.right, clipRect.bottom});
    }
}

}  // namespace YarroSDK::UI
