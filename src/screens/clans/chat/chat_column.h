#pragma once

namespace Tavro::UI::Clans {

/// A column of chat messages laid from `firstTop` downwards, and the window of it that is in view. All in
/// screen heights, from the top of the content.
struct ChatColumn {
    float firstTop = 0;
    float viewTop = 0;
    float viewHeight = 0;
};

/// Walks the messages once, from the oldest, each a slot as high as its `guiHaight()`: `show(message, top)`
/// for each slot that overlaps the window, `hide(message)` for each that does not. Whoever keeps the
/// bubbles builds one only for a message that has none, so that a walk costs elements only at the window's
/// edges.
template <class Messages, class Show, class Hide>
void LayColumn(const Messages& messages, ChatColumn column, Show&& show, Hide&& hide) {
    const float viewBottom = column.viewTop + column.viewHeight;
    float top = column.firstTop;
    for (const auto& message : messages) {
        const float height = message.guiHaight();
        if (top < viewBottom && top + height > column.viewTop) {
            show(message, top);
        } else {
            hide(message);
        }
        top += height;
    }
}

}  // namespace Tavro::UI::Clans
