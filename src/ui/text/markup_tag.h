#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/text/text_rendering_params.h"

namespace YarroSDK::UI {

/// One "key:value" of a tag.
struct TagItem {
    /// Sets what the letter stands for. A bad value or letter is logged and ignored, but a colour that is not
    /// hexadecimal throws.
    void ApplyTo(SpanStyle& style) const;
    /// If the value is no number, logs the complaint, which ends in an opening quote, and the value.
    std::optional<float> Number(std::string_view complaint) const;

    char32_t letter = 0;
    std::string_view value;
};

/// The items between "<*" and ">". They point into `body`.
std::vector<TagItem> SplitTag(std::string_view body);

}  // namespace YarroSDK::UI
