#pragma once

#include <vector>

#include "game_ui/buttons/button_controller.h"
#include "game_ui/widgets/item_canvas.h"
#include "game_ui/windows/canvas.h"

namespace YarroSDK::UI {
class Label;
class ScrollingZoneHorizontal;
}  // namespace YarroSDK::UI

namespace Tavro {
class Championship;
}

namespace Tavro::UI {
class IconedLabel;
class ScrollBarHorizontal;
}  // namespace Tavro::UI

namespace Tavro::UI::Events {

class CarClassIcon;

/// One championship of a list: its kind, class and distance, the number of entrants and a countdown to its
/// start or end, which turns into the next status by itself on server time.
class ChampItemButton final : public SimpleItemCanvas, public IInteractable {
public:
    using ChampAction = Handler<Championship&>;

    explicit ChampItemButton(Championship& championship);

    /// A tap runs it with the tile's championship.
    void SetAction(ChampAction action);
    /// Counts down to that server time.
    void StartTimer(int expireTime);

    void Update() override;
    void Appear() override;
    void Desappear() override;
    void Remove() override;

    Championship& championship() const { return *champ_; }
    Label& statusLabel() const { return *statusLabel_; }
    /// Null until a timed status has been shown.
    IconedLabel* timerLabel() const { return timerLabel_.get(); }
    IconedLabel* participantsLabel() const { return participantsLabel_.get(); }

private:
    void CreateComponents();
    void SetStatus();
    void SetTimer(std::string_view statusKey, int time);
    void ShowParticipants();
    void ParticipantsChanged(const int& count);
    void Tapped();

    Ref<Championship> champ_;
    Ref<ButtonController> buttonController_;
    ChampAction action_;
    Ref<Panel> nameLabelBack_;
    Ref<Panel> typeLabelBack_;
    Ref<Label> nameLabel_;
    Ref<Label> typeLabel_;
    Ref<Label> statusLabel_;
    Ref<TexturedRect> backImage_;
    Ref<CarClassIcon> carClassIcon_;
    Ref<IconedLabel> timerLabel_;
    Ref<IconedLabel> participantsLabel_;
    int expireTime_ = 0;
    int deltaTime_ = 0;
    bool runTimer_ = false;
    bool appeared_ = false;
};

/// The championships of one pool, two to a column, in a list that scrolls sideways.
class ChampionshipPoolSection final : public Canvas {
public:
    static constexpr float kColumnStep = 0.28f;

    explicit ChampionshipPoolSection(const std::vector<Ref<Championship>>& championships);

    /// Pushes the championship's screen, when the stack may change.
    void OpenChampSubSection(Championship& championship);

    void Appear() override;
    void Desappear() override;

    const std::vector<Ref<ChampItemButton>>& champButtons() const { return champButtons_; }
    ScrollingZoneHorizontal& scrollingZone() const { return *scrollingZone_; }
    /// Null with six tiles or fewer.
    ScrollBarHorizontal* scrollBar() const { return scrollBar_.get(); }

private:
    std::vector<Ref<Championship>> championship_;
    std::vector<Ref<ChampItemButton>> champButtons_;
    Ref<ScrollingZoneHorizontal> scrollingZone_;
    Ref<ScrollBarHorizontal> scrollBar_;
};

}  // namespace Tavro::UI::Events
