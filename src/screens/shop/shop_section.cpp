/*
 * Gives the shop's sections and tiles their common behaviour. A section's title joins its fade
 * group, so it comes and goes with the section. A tile hands taps and the press animation to a
 * button controller, which it must update itself.
 */
#include "screens/shop/shop_section.h"

#include "game_ui/legacy/button_controller_leg.h"
#include "game_ui/windows/window.h"
#include "ui/text/label.h"

namespace Tavro::UI::Shop {

ShopSection::ShopSection(ShopSectionID id) : sectionID(id) {
    Style("middle:0px;");
}

void ShopSection::CreateTitle(std::string_view textKey) {
    const Ref<Label> title =
        Add<Label>({"title", "top:0.05sh;center:0sh;width:100%;height:0.05sh;z-index:6;color:#fff0;"},
                   ScreenHeight(0.044f), TextAlign::center, TextVAlign::top);
    title->SetTextByID(textKey);
    fades.Add(title);
}

ShopCanvas::ShopCanvas(float width, float height, Rgba borderColor)
    : DefaultItemCanvas(width, height, borderColor) {
    buttonController_ = Make<ButtonController_leg>(*this, false);
    buttonController_->OnAnimationUpdate.Subscribe(this, &ShopCanvas::SetAnimation);
    Own(*buttonController_);
}

void ShopCanvas::Update() {
    DefaultItemCanvas::Update();
    buttonController_->Update();
}

// The controller keeps the action; the tile has no tap code of its own.
void ShopCanvas::SetTapAction(Action action) {
    buttonController_->SetAction(std::move(action));
}

// Progress 0 gives full opacity and 1 gives 0.5. A tile that has not appeared is left alone, or
// the animation would make it visible early.
void ShopCanvas::SetAnimation(float progress) {
    const float opacity = 1 - 0.5f * progress;
    if (appeared()) {
        canvasBorder().SetOpacity(opacity);
        backPanel().SetOpacity(opacity);
    }
}

void ShopCanvas::Guard(Window& window) {
    windowOpenned = true;
    // The window, not the tile, owns the handler: the tile may go first.
    window.onClosed.Subscribe(&window, [](const WindowClosed& /*closed*/) { windowOpenned = false; });
}

}  // namespace Tavro::UI::Shop
