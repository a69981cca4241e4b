#pragma once

#include <string>

#include "game_ui/buttons/label_button.h"

namespace Tavro::UI {

namespace Helpers {
class WaitingIcon;
}

/// Offers a reward for watching a video. While no video is ready it is grey, ignores taps and spins; once
/// one is ready it shows its caption. The window that builds it gives the action that starts the video.
///
///     watch_ = Add<CommertialVideoButton>({"watch", "c:0sh;b:0.04sh;"}, ButtonStyles::GreenButton(),
///                                         Localization::GetString("chest.open.ads"), 0.038f, 1);
///     watch_->SetAction({this, &ChestWindow::WatchToOpen}, true);
class CommertialVideoButton final : public IconedLabelButton {
public:
    /// `bottomLabelText` is shown as given. The text size is in screen heights.
    CommertialVideoButton(const RectedButtonStyle& style, std::string bottomLabelText, float textSize,
                          float iconSizeFactor);

    /// Null while a video is ready.
    Helpers::WaitingIcon* waitingIcon() const { return waitingIcon_.get(); }

    void Appear() override;
    void Desappear() override;
    void Remove() override;

private:
    void BindData();
    void UnbindData();
    void AdsReadyChanged(const bool& ready);
    void ADSReady();
    void ADSLoading();

    float textSize_;
    std::string bottomLabelText_;
    float iconSizeFactor_;
    Ref<Helpers::WaitingIcon> waitingIcon_;
};

}  // namespace Tavro::UI
