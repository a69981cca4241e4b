#pragma once

#include <memory>

#include "core/object.h"
#include "ui/namespaces.h"

namespace YarroSDK {
class Environment;
}

namespace YarroSDK::UI {
class Label;
class Rect;
class TexturedRect;
}  // namespace YarroSDK::UI

namespace Tavro {
struct Claim;
struct SimpleCarSpecks;
}  // namespace Tavro

namespace Tavro::UI {
class CarStateBlock;
class OpponentTuningSections;
class ScreenShader;
namespace Buttons {
class SpriteButton;
}
}  // namespace Tavro::UI

namespace Tavro::UI::Race::Result {

/// Who the opponent was and what they raced with: helmet, name, clan, the car's three figures and the deck
/// as it was claimed, in its two sections, to look at only. It covers the screen, shows itself at once and
/// closes with its cross or the back key of the environment that was current when it opened. Its layer holds
/// it until then.
class OpponentInfoWindow final : public Object {
public:
    /// Names longer than this, in 16-bit units, are cut.
    static constexpr std::size_t kLongestName = 15;

    explicit OpponentInfoWindow(const Claim& claim);
    ~OpponentInfoWindow() override;

    /// Shown at once.
    void SetStates(const SimpleCarSpecks& simpleStats);

    void Appear();
    void Desappear();
    /// Fades and then removes the window. Only the first call counts.
    void Close();
    void Remove() override;

    bool closed() const { return closed_; }
    ScreenShader& screenShader() const { return *screenShader_; }
    Buttons::SpriteButton& buttonClose() const { return *buttonClose_; }
    OpponentTuningSections& tuningSections() const { return *opponentTuningSections_; }
    Label& playerName() const { return *playerName_; }
    Label& clanName() const { return *clanName_; }
    CarStateBlock& carStateBlock() const { return *carStateBlock_; }

private:
    void Created() override;
    void CreateComponents();
    void RemoveLayer();
    bool EscapeAction();

    std::unique_ptr<Claim> claim_;
    Ref<ScreenShader> screenShader_;
    Ref<TexturedRect> backButtomGradient_;
    Ref<Rect> windowCanvasRect_;
    Ref<Rect> rect_eventAdapter_;
    Ref<Buttons::SpriteButton> buttonClose_;
    Ref<CarStateBlock> carStateBlock_;
    Ref<TexturedRect> helmet_;
    Ref<Label> playerName_;
    Ref<Label> clanName_;
    Ref<TexturedRect> line_;
    Ref<OpponentTuningSections> opponentTuningSections_;
    Weak<Environment> environment_;
    bool closed_ = false;
};

}  // namespace Tavro::UI::Race::Result
