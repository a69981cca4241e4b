#pragma once

#include "core/namespaces.h"
#include "rules/cars/paint_id.h"
#include "ui/namespaces.h"
#include "ui/sprites/textured_rect.h"

namespace Tavro {
class DiscRenderer;
}

namespace Tavro::UI {

/// A rim in a paint, rendered on the first frame that it is really visible. Its owner gives it a size. A rim
/// that the catalogue lacks stays empty.
class DiscIcon final : public TexturedRect {
public:
    DiscIcon(int discID, PaintID paintID);

    void Appear();
    void Desappear();
    void Update() override;
    /// With its renderer.
    void Remove() override;

    bool iconReady() const { return iconReady_; }

private:
    void RenderIcon();

    Ref<DiscRenderer> renderer_;
    bool iconReady_ = false;
};

}  // namespace Tavro::UI
