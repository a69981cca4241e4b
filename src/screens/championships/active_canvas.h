#pragma once

#include "screens/championships/tab_canvas.h"

namespace Tavro {
struct DragParticipant;
}

namespace Tavro::UI {
class RaceButton;
}

namespace Tavro::UI::Events {

/// A running championship, for a player who takes part: his car, place, best time and races left, and the
/// button that starts the next race. Racing closes when the races are used up, and a minute before the end.
class ActiveCanvas final : public ChampionshipTabCanvas {
public:
    /// Racing closes this long before the end, in seconds.
    static constexpr int kClosingSeconds = 60;

    /// Throws for a championship that the player takes no part in.
    explicit ActiveCanvas(Championship& championship);

    void Appear() override;
    void Desappear() override;
    void Remove() override;

    /// Null once racing has closed.
    RaceButton* raceButton() const { return raceButton_.get(); }
    /// Null while racing is open.
    Label* explanationLabel() const { return explanationLabel_.get(); }
    Label& rankingLabel() const { return *rankingLabel_; }
    Label& timeLabel() const { return *timeLabel_; }
    Label& attemptsCountLabel() const { return *attemptsCountLabel_; }

private:
    void Created() override;
    void CreateComponents(const DragParticipant& participant);
    void ShowStanding(const DragParticipant& participant);
    void Explain(std::string_view key);
    void CloseByTime();
    void DataUpdated(const DragParticipant& participant);
    void StartRace();

    Ref<CarSettingsCanvas> carSettingCanvas_;
    Ref<Label> rankingLabel_;
    Ref<Label> timeLabel_;
    Ref<Label> attemptsCountLabel_;
    Ref<Label> explanationLabel_;
    Ref<RaceButton> raceButton_;
    Ref<Timer> blockTimer_;
};

}  // namespace Tavro::UI::Events
