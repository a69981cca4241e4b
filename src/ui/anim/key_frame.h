#pragma once

#include <memory>

#include "ui/namespaces.h"

namespace YarroSDK::UI {

class Element;

/// One animated property of an element. The toolkit's own are in key_frames.h.
class KeyFrame {
public:
    virtual ~KeyFrame() = default;

    /// When its animation begins: the moment to read start values.
    virtual void Init(Element& /*target*/) {}
    /// `progress` runs from 0 to 1, but a curve may take it beyond.
    virtual void Update(Element& target, float progress) = 0;
};

using KeyFramePtr = std::unique_ptr<KeyFrame>;

}  // namespace YarroSDK::UI
