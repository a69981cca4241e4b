#pragma once

#include "ui/sprites/textured_rect.h"

namespace YarroSDK::UI {
class Label;
}

namespace Tavro::UI {

/// A badge with a number, hidden while that is not positive. It may stick out of its parent.
class NoticeMark : public TexturedRect {
public:
    NoticeMark();

    void SetNoticeCount(int noticeCount);
    void ShowNotice() { Show(); }
    void HideNotice() { Hide(); }

    /// At once: it never fades.
    void Appear() { SetVisible(noticeCount_ > 0); }
    void Desappear() { HideNotice(); }

private:
    Ref<Label> label_;
    int noticeCount_ = 0;
};

/// The same badge with an exclamation mark. It is opaque from the start.
class AttentionMark : public TexturedRect {
public:
    AttentionMark();

    void Appear();
    void Desappear();

private:
    Ref<Label> label_;
};

}  // namespace Tavro::UI
