/*
 * Shows a rim as a texture that a DiscRenderer draws on demand. Update waits for real visibility
 * and starts the rendering once; an observer then passes the finished texture on.
 */
#include "screens/common/cards/disc_icon.h"

#include "catalogues/cars.h"
#include "engine/render/texture.h"
#include "game_ui/fades.h"
#include "game_ui/icons/sample_renderers.h"

namespace Tavro::UI {

DiscIcon::DiscIcon(int discID, PaintID paintID) {
    SetName("DiscIcon");
    if (const DiscPrefab* disc = Cars::GetDisk(discID)) {
        renderer_ = Make<DiscRenderer>(*disc, paintID);
    }
}

void DiscIcon::Update() {
    TexturedRect::Update();
    if (!iconReady_ && realVisible()) {
        RenderIcon();
    }
}

void DiscIcon::RenderIcon() {
    // Set before the check, so a rim without a renderer is not tried again on each frame.
    iconReady_ = true;
    if (!renderer_) {
        return;
    }
    renderer_->RenderSample();
    renderer_->icon.BindObserver(this, [this](const Ref<Engine::Texture>& texture) {
        if (texture) {
            SetTexture(texture);
        }
    });
}

void DiscIcon::Appear() {
    FadeToOpaque(*this);
}

void DiscIcon::Desappear() {
    FadeToClear(*this);
}

void DiscIcon::Remove() {
    TexturedRect::Remove();
    if (renderer_) {
        renderer_->Remove();
    }
}

}  // namespace Tavro::UI
