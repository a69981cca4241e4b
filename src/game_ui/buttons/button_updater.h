#pragma once

#include <vector>

#include "ui/environment.h"

namespace Tavro::UI {

class ButtonController;

/// Steps the shrinking of every button. All environments share one:
///     Environment::makeButtonUpdater = ButtonUpdater::Create;
class ButtonUpdater final : public IButtonUpdater {
public:
    static Ref<IButtonUpdater> Create();

    /// It stays until it is removed.
    void AddButton(ButtonController& button);
    void Update() override;

private:
    std::vector<Weak<ButtonController>> buttons_;
};

}  // namespace Tavro::UI
