/*
 * Shows one car texture and drives its entrance by two clocks over the same half second: an
 * animation of the holder's scale, and the fall of the alpha bound frame by frame in Update.
 * Materialised fades the tint out once the scaling is done. Until ShowAnimation is called, the
 * bound stays at its start value.
 */
#include "screens/race/result/car_image.h"

#include "engine/render/texture.h"
#include "engine/time.h"

namespace Tavro::UI::Race::Result {
namespace {

constexpr float kStartScale = 1.7f;
constexpr float kUntintSeconds = 0.3f;

}  // namespace

CarImage::CarImage(Ref<Engine::Texture> texture) : texture_(std::move(texture)) {
    SetName("CarImage Holder").Style("width:1px;height:1px;z-index:10;");
    carImage_ = Add<TexturedRect>({"carImage", "width:0.6sh;height:0.3sh;middle:0sh;center:0sh;"});
    carImage_->SetTexture(texture_, {0, 1}, {1, 0}, SUnit::uv);
    carImage_->Render_Tint(RMode_TintColor::overlay).Render_Correction(RMode_Correction::alphaSmoothStep);
    carImage_->SetAlphaSmoothStep(0, alphaSmoothStepMax_);
    carImage_->SetOuter();
    // A racer whose car was never pictured shows no white block in its place.
    if (!texture_) {
        carImage_->Hide();
    }
}

void CarImage::Mirror() {
    carImage_->SetTexture(texture_, {1, 1}, {0, 0}, SUnit::uv);
}

void CarImage::ShowAnimation() {
    startShow_ = true;
    SetScale(Vector2(kStartScale));
    Animate(kAppearSeconds, {this, &CarImage::Materialised}, Anim::Scale(Vector2(1)));
}

void CarImage::Materialised() {
    carImage_->Animate(kUntintSeconds, Anim::Color(1, 1, 1, 0));
}

void CarImage::Update() {
    Rect::Update();
    if (startShow_) {
        // Falls by 5 - 1 = 4 over 0.5 s, or 8 a second: a frame of 0.02 s takes off 0.16. The last
        // step may overshoot, hence the clamp at 1.
        alphaSmoothStepMax_ -= (kStartSmoothStepMax - 1) * Engine::Time::deltaTime() / kAppearSeconds;
        if (alphaSmoothStepMax_ <= 1) {
            alphaSmoothStepMax_ = 1;
            startShow_ = false;
        }
    }
    if (!removed()) {
        carImage_->SetAlphaSmoothStep(0, alphaSmoothStepMax_);
    }
}

}  // namespace Tavro::UI::Race::Result
