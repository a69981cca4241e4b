#pragma once

#include <string_view>

namespace YarroSDK::UI {

class Element;

/// An element that can take the keyboard. `GUI::SetFocus` gives it.
class IFocusElement {
public:
    virtual void SetFocus(bool focusEnable) = 0;
    /// What was typed in this frame.
    virtual void InsertString(std::string_view text) = 0;
    /// Every frame while it has the focus, before `InsertString`.
    virtual void UpdateInput() = 0;
    virtual Element& AsElement() = 0;

protected:
    ~IFocusElement() = default;
};

}  // namespace YarroSDK::UI
