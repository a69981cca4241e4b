#pragma once

#include <string>

#include "core/callback.h"
#include "core/object.h"

namespace Tavro {

struct GetChest;

/// What the model shows of its own accord. The screens implement it, and `app/` hands it to `Game`.
class SystemDialogs {
public:
    /// Pushes the reveal of a chest that the player already has. False while the screen stack may not change.
    virtual bool TryRevealChest(const GetChest& chest) = 0;
    /// A store's purchase sheet: what is bought and for how much, over every window, with Buy and Cancel.
    /// `onBuy` runs only on Buy.
    virtual void AskToBuy(const std::string& title, const std::string& what, const std::string& price,
                          Callback<> onBuy) = 0;
    /// A notice with an OK button.
    virtual void ShowNotice(const std::string& title, const std::string& message) = 0;

protected:
    ~SystemDialogs() = default;
};

}  // namespace Tavro
