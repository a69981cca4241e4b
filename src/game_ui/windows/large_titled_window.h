#pragma once

#include <string>

#include "game_ui/windows/window.h"

namespace Tavro::UI {

namespace Buttons {
class SpriteButton;
}

/// The usual window: a title strip with a close button above the content.
///
///     RulesWindow::RulesWindow() : LargeTitledWindow("RulesWindow", Localization::GetString("rules"), 1,
///     0.5f) {
///         Add<Label>({"text", "size:100%;"}, ScreenHeight(0.04f))->SetTextByID("rules.text");
///     }
///
///     OpenWindow<RulesWindow>();
class LargeTitledWindow : public OverlayWindow {
public:
    /// For analytics.
    const std::string& windowName() const { return windowName_; }

    void SetTitle(std::string_view title);
    /// Also deafens it to the back key: only its own code can close it then.
    void RemoveCloseButton();
    /// An inactive window lies in shadow, under a pop-up of its own.
    void ActiveWindow(bool active);

    Buttons::SpriteButton& buttonClose() const { return *buttonClose_; }
    /// The close button's touch area.
    Rect& rect_eventAdapter() const { return *rect_eventAdapter_; }
    StretchHorizontal& titleBack() const { return *titleBack_; }
    Label& titleLabel() const { return *titleLabel_; }

protected:
    /// The title is a text, not a key. Lengths are in screen heights.
    LargeTitledWindow(std::string_view windowName, std::string_view title, float width, float height,
                      CanvasStyle canvasStyle = CanvasStyle::MonochromeCanvas,
                      ShaderMode shaderMode = ShaderMode::black075Shadow);

private:
    void CreateTitle(std::string_view title);
    void CreateCloseButton();

    std::string windowName_;
    Ref<StretchHorizontal> titleGradientBack_;
    Ref<StretchHorizontal> titleBack_;
    Ref<Label> titleLabel_;
    Ref<Rect> rect_eventAdapter_;
    Ref<Buttons::SpriteButton> buttonClose_;
    Ref<Panel> deactiveShadow_;
};

}  // namespace Tavro::UI
