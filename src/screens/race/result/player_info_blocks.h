#pragma once

#include <memory>

#include "game_ui/legacy/rect_button.h"
#include "rules/figures/specifications.h"
#include "ui/rect.h"
#include "ui/sprites/sliced_images.h"
#include "ui/sprites/textured_rect.h"
#include "ui/text/label.h"

namespace YarroSDK::Engine {
class Texture;
}

namespace Tavro {
struct Claim;
struct RaceResult;
}  // namespace Tavro

namespace Tavro::UI {
class IconedLabel;
class LabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Race::Result {

class CarImage;
class OpponentInfoWindow;

/// One racer on a result screen, in a frame: the car picture, helmet, name, clan, rating and race time, and
/// for the winner a green label with a glow behind the car. The screen places it, fills it with
/// `SetClaimData` and `SetRaceData`, then runs `ShowAnimation`; the car's texture stays the screen's.
class PlayerInfoBlock_base : public Rect {
public:
    /// The player's name and clan are shown literally.
    virtual PlayerInfoBlock_base& SetClaimData(const Claim& claim);
    /// Before `ShowAnimation`.
    void SetRaceData(const RaceResult& result);

    virtual void ShowAnimation();
    /// The picture goes at once; the rest fades.
    virtual void Desappear();

    bool winner() const { return winner_; }
    const SimpleCarSpecks& simpleStats() const { return simpleStats_; }
    Label& playerName() const { return *playerName_; }
    Label& clanName() const { return *clanName_; }
    Label& raceTime() const { return *raceTime_; }
    IconedLabel& playerRating() const { return *playerRating_; }
    /// Empty once the block has faded for a reward screen.
    CarImage* carImage() const { return carImage_.get(); }
    /// Only the winner's.
    Label* winnerLabel() const { return winnerLabel_.get(); }
    TexturedRect* winnerGlow() const { return winnerGlow_.get(); }

protected:
    explicit PlayerInfoBlock_base(Ref<Engine::Texture> carTexture);

    /// The race time stands on the player's side of the picture.
    void CreateBaseComponents(bool onTheRight);
    /// Slides the race time towards its edge while it shows.
    void ShowRaceTime();

    Ref<Label> raceTime_;

private:
    void BaseInits();
    void ShowWinner();
    void ShowInfo();

    Ref<Rect> canvas_holder_;
    Ref<Panel> canvas_;
    Ref<Rect> plInfoHolder_;
    Ref<TexturedRect> line_;
    Ref<TexturedRect> helmet_;
    Ref<Label> playerName_;
    Ref<Label> clanName_;
    Ref<IconedLabel> playerRating_;
    Ref<Rect> winnerLabel_holder_;
    Ref<Label> winnerLabel_;
    Ref<Rect> winnerGlow_holder_;
    Ref<TexturedRect> winnerGlow_;
    Ref<CarImage> carImage_;
    Ref<Engine::Texture> carTexture_;
    bool winner_ = false;
    bool onTheRight_ = false;
    SimpleCarSpecks simpleStats_;
};

/// The player's own block, on the left.
class PlayerInfoBlock final : public PlayerInfoBlock_base {
public:
    explicit PlayerInfoBlock(Ref<Engine::Texture> carTexture);
};

/// The opponent's, on the right, with the car mirrored and an "i" button that opens what the opponent
/// raced with. The button can be used again after that window closes.
class OpponentInfoBlock final : public PlayerInfoBlock_base {
public:
    explicit OpponentInfoBlock(Ref<Engine::Texture> carTexture);
    ~OpponentInfoBlock() override;

    PlayerInfoBlock_base& SetClaimData(const Claim& claim) override;
    void ShowAnimation() override;
    void Desappear() override;

    LabelButton& buttonInfo() const { return *buttonInfo_; }
    /// The last window that the button opened, until it is freed.
    OpponentInfoWindow* infoWindow() const { return infoWindow_.get(); }

private:
    void OpenInfo();

    Ref<LabelButton> buttonInfo_;
    Weak<OpponentInfoWindow> infoWindow_;
    /// Copied, as the window that it opens reads it after the race.
    std::unique_ptr<Claim> claim_;
};

/// The opponent's "i" button in the older style, a square with a grey letter that comes and goes with it.
class OpponentButtonInfo final : public RectButton {
public:
    OpponentButtonInfo();

    Label& letter() const { return *label_; }

    void Appear() override;
    void Desappear() override;

private:
    Ref<Label> label_;
};

}  // namespace Tavro::UI::Race::Result
