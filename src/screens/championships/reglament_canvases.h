#pragma once

#include <vector>

#include "screens/championships/tab_canvas.h"

namespace Tavro {
class Consumables;
class PreregistratePlayer;
}  // namespace Tavro

namespace Tavro::UI {
class IconedLabel;
class LabelButton;
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

class CarClassIcon;

/// A championship's rules: the track and its map, the kind of race, the distance, the car class and the
/// limits on cards. Read once, when it is built.
class ReglamentCanvas : public ChampionshipTabCanvas {
public:
    void Appear() override;
    void Desappear() override;

    CustomItemCanvas& mainCanvas() const { return *mainCanvas_; }
    Label& restrictionValue() const { return *restrictionValue_; }

    /// What the limits on cards read as: a tier, the cards, a level, or that there are none.
    static std::string ConstraintText(const Championship& championship);

protected:
    explicit ReglamentCanvas(Championship& championship);

    /// The rules; a subclass adds its part after calling it. `Created` runs it.
    virtual void CreateComponents();
    void Created() override;

private:
    Ref<Label> AddHeading(std::string_view name, std::string_view style, std::string_view key);
    Ref<Label> AddValue(std::string_view name, std::string_view style, std::string_view text);

    Ref<CustomItemCanvas> mainCanvas_;
    Ref<CustomItemCanvas> mapThumbnail_;
    std::vector<Ref<Label>> labels_;
    Ref<Label> restrictionValue_;
    Ref<CarClassIcon> carClassIcon_;
};

/// Before the start, for a player who has not yet asked to take part: the rules, and a request button while
/// the tickets suffice.
class LobbyReglamentCanvas final : public ReglamentCanvas {
public:
    explicit LobbyReglamentCanvas(Championship& championship);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    /// Null while the tickets do not suffice.
    LabelButton* requestBtn() const { return requestBtn_.get(); }
    /// Null while they do.
    Label* warningLabel() const { return warningLabel_.get(); }

    /// A request sent from here has succeeded.
    Signal<> onSuccessPreregistration;

private:
    void CreateComponents() override;
    void Created() override;
    void TicketsChanged(const int& balance);
    void SendRequest();
    void RequestSucceeded();

    Ref<Label> explanationLabel_;
    Ref<Label> warningLabel_;
    Ref<LabelButton> requestBtn_;
    Ref<PreregistratePlayer> command_;
    /// Whose tickets it follows, to let go of them on removal.
    Ref<Consumables> consumables_;
    bool appeared_ = false;
};

/// The rules, for a player who does not take part in a championship that has started or ended.
class BlockedReglamentCanvas final : public ReglamentCanvas {
public:
    explicit BlockedReglamentCanvas(Championship& championship) : ReglamentCanvas(championship) {}

    void Appear() override;
    void Desappear() override;

    Label& blockLabel() const { return *blockLabel_; }

private:
    void CreateComponents() override;

    Ref<Label> blockLabel_;
};

/// The rules of an ended championship, with the player's final place and prize.
class EndedReglamentCanvas final : public ReglamentCanvas {
public:
    explicit EndedReglamentCanvas(Championship& championship) : ReglamentCanvas(championship) {}

    void Appear() override;
    void Desappear() override;

    Label& placeLabel() const { return *placeLabel_; }
    const std::vector<Ref<IconedLabel>>& iconLabels() const { return iconLabels_; }

private:
    void CreateComponents() override;

    Ref<Label> placeLabel_;
    Ref<TexturedRect> rewardsContainer_;
    std::vector<Ref<IconedLabel>> iconLabels_;
};

}  // namespace Tavro::UI::Events
