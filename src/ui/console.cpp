/*
 * Shows the buffered reports as tappable lines in a window on the active GUI's root, and opens or
 * closes that window by swipe or key. Every frame `Update` looks at the fingers and the key. The
 * window makes all its lines once, then refills them whenever a report arrives, and a tap looks
 * its report up by index and opens it in full. Only a weak reference to the window is kept here,
 * so its state follows the window even when something else removes it.
 */
#include "ui/console.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/input/input.h"
#include "framework/dev_tools.h"
#include "ui/camera_gui.h"
#include "ui/environment.h"
#include "ui/gui.h"
#include "ui/input/finger_touch_state.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace YarroSDK::UI {
namespace {

Rgba ColorOf(ReportLevel level) {
    switch (level) {
        case ReportLevel::log: return {0.8f, 0.8f, 0.8f, 1};
        case ReportLevel::warning: return {0.9f, 0.6f, 0, 1};
        // Errors, and any level without a case of its own.
        default: return {0.9f, 0, 0, 1};
    }
}

/// One report in full, over the dimmed lines.
class FullReport final : public TexturedRect {
public:
    explicit FullReport(const Report& report) {
        const auto frame = Add<TexturedRect>(
            {"frame",
             "width:100%;height:0.8sh;pixel-correction:0,0.1,0,0.1#sh;z-index:50;color:#888;middle:0px;"});
        // Margins of 3 leave a thin edge of the lighter frame visible around the panel, as its
        // border.
        const auto panel =
            frame->Add<TexturedRect>({"panel", "width:100%;height:100%;pixel-correction:3;color:#444;"});
        const auto title = panel->Add<TexturedRect>({"title", "width:100%;height:0.065sh;color:#fff2;"});

        const auto header = title->Add<Label>(
            {"header", "width:100%;height:100%;pixel-correction:0,0.07,0,0.07#sh;"}, ScreenHeight(0.043f));
        header->SetText(LiteralText(report.header));
        const auto content = panel->Add<Label>(
            {"content", "width:100%;height:100%;pixel-correction:0.08,0.03,0,0.03#sh;color:#aaa;"},
            ScreenHeight(0.038f));
        content->SetLineHeight(1.1f).SetText(LiteralText(report.content));

        const auto close = title->Add<TexturedRect>(
            {"close", "width:0.065sh;height:0.065sh;color:#c00;middle:0px;right:0px;"});
        const auto cross = close->Add<Label>({"cross", "width:100%;height:100%;top:0.001sh;"},
                                             ScreenHeight(0.045f), TextAlign::center, TextVAlign::middle);
        cross->SetText("[X]");
        close->OnTap({this, &FullReport::Remove});
    }
};

class LogLine final : public TexturedRect {
public:
    LogLine()
        : headerLabel_(Add<Label>({"header", "width:100%;height:100%;pixel-correction:0,0.03,0,0.03#sh;"},
                                  ScreenHeight(0.035f))) {}

    void SetReport(const Report& report) {
        headerLabel_->SetText(LiteralText(report.header)).SetColor(ColorOf(report.level));
    }

    void SetOdd() { SetColor(WithAlpha(kWhite, 0.1f)); }

private:
    Ref<Label> headerLabel_;
};

class ConsoleWindow final : public TexturedRect {
public:
    // The lines must exist before the first `ShowReports`, which writes to them by index, and
    // before the subscription that calls it again.
    ConsoleWindow() {
        BildLogStrings();
        ShowReports();
        DevTools::onReport.Subscribe(this, &ConsoleWindow::ShowReports);
        // Left behind on a covered environment, it would take reports that nobody sees.
        Environment::onEnvironmentChanged.Subscribe(this, [this](const Environment_StateChanged& change) {
            if (change.state == EnvironmentState::deactivation) {
                Remove();
            }
        });
    }

private:
    void BildLogStrings() {
        // One line for each place in the buffer, so `DevTools::reports()` must never give more
        // than `kReportBufferLength` entries.
        for (std::size_t index = 0; index < DevTools::kReportBufferLength; ++index) {
            const auto line =
                Add<LogLine>({fmt::format("line{}", index), "width:100%;height:0.08sh;color:#fff0;"});
            // The line keeps its index, not its report, so a tap opens whatever report stands at
            // that index by then.
            line->OnTap({this, [this, index] { ShowFullReport(index); }});
            if (index % 2 == 1) {
                line->SetOdd();
            }
            logLines_.push_back(line);
        }
        RepositionLogStrings();
    }

    /// In whole pixels of the screen as it is now, which may have turned since the console opened.
    void RepositionLogStrings() {
        const float height = CameraGUI::height();
        for (std::size_t index = 0; index < logLines_.size(); ++index) {
            logLines_[index]->Bottom(0.12f * height +
                                     static_cast<float>(index) * std::trunc(0.081f * height));
        }
    }

    void ShowReports() {
        const auto reports = DevTools::reports();
        for (std::size_t index = 0; index < reports.size(); ++index) {
            logLines_[index]->SetReport(reports[index]);
        }
        RepositionLogStrings();
    }

    void ShowFullReport(std::size_t index) {
        // Lines that have no report yet can be tapped too, and do nothing.
        if (index < DevTools::reports().size()) {
            // Only one full report is open at a time. This also copes with one that its own close
            // button has already removed.
            Release(fullDescription_);
            fullDescription_ = Add<FullReport>({"report", "width:100%;height:100%;color:#0007;z-index:50;"},
                                               DevTools::reports()[index]);
        }
    }

    std::vector<Ref<LogLine>> logLines_;
    Ref<FullReport> fullDescription_;
};

Weak<ConsoleWindow> consoleWindow;

bool IsNearTop(Vector2 point) {
    // Here y grows downward: at a height of 1080 the top zone ends at 324, and the bottom zone
    // starts at 756.
    return point.y < 0.3f * CameraGUI::height();
}

bool IsNearBottom(Vector2 point) {
    return point.y > 0.7f * CameraGUI::height();
}

// Compares only where each finger started with where it is now, so the path and the time taken do
// not matter, and it can hold for many frames while the fingers stay down. The exact count also
// keeps `all_of` from succeeding on an empty list.
bool IsSwipe(const GUI& gui, std::size_t fingerCount, bool (*from)(Vector2), bool (*to)(Vector2)) {
    const auto fingers = gui.fingersState();
    return fingers.size() == fingerCount &&
           std::ranges::all_of(fingers, [&](const Ref<FingerTouchState>& finger) {
               return from(finger->startPosition) && to(finger->position);
           });
}

}  // namespace

void Console::Update() {
    const GUI* const gui = GUI::active();
    if (!gui || gui->removed()) {
        return;
    }
    const bool keyPressed = Engine::Input::GetKeyDown(Engine::Key::f1);
    // Closing is tried first, and the `else` keeps the same key press from opening the console
    // again. While it is open, a three-finger swipe still reaches `ShowConsole`, which then does
    // nothing.
    if (isOpen() && (keyPressed || IsSwipe(*gui, 1, IsNearBottom, IsNearTop))) {
        HideConsole();
    } else if (keyPressed || IsSwipe(*gui, 3, IsNearTop, IsNearBottom)) {
        ShowConsole();
    }
}

void Console::ShowConsole() {
    if (GUI* const gui = GUI::active(); gui && !gui->removed() && !isOpen()) {
        // The root node owns the window, and the weak reference does not keep it alive.
        consoleWindow =
            gui->rootNode().Add<ConsoleWindow>({"console", "width:100%;height:100%;color:#444;z-index:500;"});
        DevTools::SetConsoleWindow(consoleWindow.get());
    }
}

void Console::HideConsole() {
    if (isOpen()) {
        consoleWindow->Remove();
    }
}

bool Console::isOpen() {
    return consoleWindow.inPlay();
}

}  // namespace YarroSDK::UI
