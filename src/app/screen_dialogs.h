#pragma once

#include "core/object.h"
#include "game/system_dialogs.h"

namespace Tavro::App {

/// What the model shows of its own accord, as the home screens show it.
class ScreenDialogs final : public Object, public SystemDialogs {
public:
    /// Pushes the chest's reveal over whatever home screen is current.
    bool TryRevealChest(const GetChest& chest) override;
    void AskToBuy(const std::string& title, const std::string& what, const std::string& price,
                  Callback<> onBuy) override;
    /// Over every window, as the purchase sheet is.
    void ShowNotice(const std::string& title, const std::string& message) override;
};

}  // namespace Tavro::App
