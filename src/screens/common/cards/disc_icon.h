#pragma once

#include "core/namespaces.h"
#include "rules/cars/paint_id.h"
#include "ui/namespaces.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro::UI {

/// A rim in a paint, rendered on the first frame that it is really visible. Its owner gives it a size.
class DiscIcon final : public TexturedRect {
public:
    DiscIcon(int discID, PaintID paintID) : discID_(discID), paintID_(paintID) {}

    void Appear();
    void Desappear();
    void Update() override;

private:
    void RenderIcon();

    int discID_;
    PaintID paintID_;
    bool iconReady_ = false;
};

}  // namespace Tavro::UI
