#pragma once

namespace Tavro {

/// Times and speeds travel as whole thousandths.
constexpr float FromThousandths(int thousandths) {
    // Divided, not multiplied by 0.001f, so that 12500 is exactly 12.5 and prints as such.
    return static_cast<float>(thousandths) / 1000;
}

}  // namespace Tavro
