/*
 * Dresses an overlay window with a title strip, a close button and a shadow for the time it is
 * inactive. The constructor builds all three at once and logs the window's name; the shadow stays
 * hidden until `ActiveWindow(false)`. Title plate, text and button join the window's `fades`, so
 * they come and go with it. Dimming works by z-index alone: the shadow has a fixed level, and the
 * title strip and the frame are moved above or below it.
 */
#include "game_ui/windows/large_titled_window.h"

#include "framework/services/metrics_controller.h"
#include "game_ui/buttons/sprite_button.h"
#include "ui/sprites/atlas.h"
#include "ui/text/label.h"

namespace Tavro::UI {
namespace {

// Content of the canvas has to stay below this level to be covered when the window is inactive.
constexpr int kShadowZIndex = 80;

}  // namespace

LargeTitledWindow::LargeTitledWindow(std::string_view windowName, std::string_view title, float width,
                                     float height, CanvasStyle canvasStyle, ShaderMode shaderMode)
    : OverlayWindow(width, height, canvasStyle, BorderStyle::defaultBorder, shaderMode),
      windowName_(windowName) {
    // The title comes first, because the close button's touch area is added to the title strip.
    CreateTitle(title);
    CreateCloseButton();
    deactiveShadow_ =
        windowCanvas().Add<Panel>({"deactiveShadow", "size:100%;c:0sh;m:0sh;"}, ScreenHeight(0.00648f),
                                  Atlas::Get("main")["window.canvas.back.monochrome"], 7);
    deactiveShadow_->SetZIndex(kShadowZIndex).SetColor(WithAlpha(kBlack, 0.75f)).Hide();
    MetricsController::LogCustomEvent("navigation", {"window", windowName});
}

void LargeTitledWindow::CreateTitle(std::string_view title) {
    const Atlas& main = Atlas::Get("main");
    titleGradientBack_ =
        Add<StretchHorizontal>({"titleGradientBack", "w:100%;t:0.003sh;c:0sh;"}, ScreenHeight(0.0065f),
                               main["window.overlay.title.gradient.back"], 7);
    titleBack_ = fades.Add(titleGradientBack_->Add<StretchHorizontal>({"titleBack", "w:0.52sh;t:0sh;l:0sh;"},
                                                                      ScreenHeight(0.0648f),
                                                                      main["window.overlay.title.back"], 70));
    titleLabel_ = fades.Add(
        titleBack_->Add<Label>({"title label", "t:0.012sh;l:0.045sh;w:100%;"}, ScreenHeight(0.048f)));
    titleLabel_->SetText(title);
    // The plate starts at 0.52 screen heights, so it grows once the text is wider than 0.4. A text
    // of 0.5 makes it 0.62.
    KeepPlateUnder(*titleLabel_, *titleBack_, 0.12f);
    fades
        .Add(titleGradientBack_->Add<TexturedRect>(
            {"titleBackUnderline", "w:100%;h:0.003sh;b:0sh;c:0sh;pc:0,0.003,0,0.003#sh;z-index:2;"},
            main["window.overlay.title.underline"]))
        ->SetOuter();
}

void LargeTitledWindow::CreateCloseButton() {
    // The touch area reaches 0.02 screen heights past the strip's right edge, and the button sits
    // in its middle.
    rect_eventAdapter_ =
        titleGradientBack_->Add<Rect>({"rect.eventAdapter.close", "size:0.12sh;m:0sh;r:-0.02sh;z-index:10;"});
    rect_eventAdapter_->SetOuter(rect_eventAdapter_->root());
    buttonClose_ = rect_eventAdapter_->Add<Buttons::SpriteButton>(
        {"buttonClose", "m:0sh;c:0sh;"}, ButtonStyles::RedCrossButton(), HoveringType::sizeAndColor);
    buttonClose_->SetAction({this, &Window::Close}, true);
    buttonClose_->BindEventAdapter(*rect_eventAdapter_);
    fades.AddOpacity(*buttonClose_);
}

void LargeTitledWindow::SetTitle(std::string_view title) {
    titleLabel_->SetText(title);
}

// May be called again: the touch area, which holds the button, is removed only while it is in
// play.
void LargeTitledWindow::RemoveCloseButton() {
    disableEscapeAction = true;
    if (rect_eventAdapter_.inPlay()) {
        rect_eventAdapter_->Remove();
    }
}

// An inactive window has its strip at 81 and its frame at 85, over the shadow at 80. An active one
// has them at 1 and 5, the latter being the level the canvas gives a default border.
void LargeTitledWindow::ActiveWindow(bool active) {
    // The title and the frame stay above the shadow.
    const int lift = active ? 0 : kShadowZIndex;
    titleGradientBack_->SetZIndex(lift + 1);
    windowCanvas().canvasBorder().SetZIndex(lift + 5);
    deactiveShadow_->SetVisible(!active);
}

}  // namespace Tavro::UI
