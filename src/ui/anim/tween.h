#pragma once

#include <type_traits>

#include "ui/anim/key_frame.h"

// Key frames made of functions.
namespace YarroSDK::UI {

/// `read(element)` runs when the animation begins, and `write(element, start, progress)` every frame with
/// what it gave.
template <class Read, class Write>
KeyFramePtr Tween(Read read, Write write) {
    class Key final : public KeyFrame {
    public:
        Key(Read readStart, Write writeValue) : read_(std::move(readStart)), write_(std::move(writeValue)) {}

        void Init(Element& target) override { start_ = read_(target); }
        void Update(Element& target, float progress) override { write_(target, start_, progress); }

    private:
        Read read_;
        Write write_;
        std::invoke_result_t<Read, Element&> start_{};
    };
    return std::make_unique<Key>(std::move(read), std::move(write));
}

/// One that needs no start: `write(element, progress)`.
template <class Write>
KeyFramePtr Tween(Write write) {
    return Tween([](Element&) { return nullptr; },
                 [write = std::move(write)](Element& target, std::nullptr_t, float progress) {
                     write(target, progress);
                 });
}

}  // namespace YarroSDK::UI
