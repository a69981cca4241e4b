#pragma once

#include <vector>

#include "core/callback.h"
#include "ui/rect.h"

namespace YarroSDK::UI {
class StretchHorizontal;
class StretchVertical;
}  // namespace YarroSDK::UI

namespace Tavro::UI {
class LabelButton;
}

namespace Tavro::UI::Leaderboard {

/// The five rankings, in the order of the server's board ids' users.
enum class BoardCategory : std::int32_t {
    playerQuarter = 0,
    playerRating = 1,
    playerSpeed = 2,
    playerDonation = 3,
    clanRating = 4
};

/// The column of category buttons on the left of the rankings, with a side line that slides to the chosen
/// one. The screen greys the buttons out while a ranking loads.
class VerticalLeaderboardMenu final : public Rect {
public:
    explicit VerticalLeaderboardMenu(Handler<BoardCategory> menuAction);

    void SetCategory(BoardCategory category, Element& button);
    void ActivateMenu(bool active);
    void Appear();
    void Desappear();

    LabelButton& button(BoardCategory category) const;
    StretchVertical& sideline() const { return *sideline_; }

private:
    Ref<LabelButton> AddButton(std::string_view name, std::string_view textKey, float top,
                               BoardCategory category, bool transparent);

    Handler<BoardCategory> menuAction_;
    Ref<LabelButton> quartereBtn_;
    Ref<LabelButton> ratingBtn_;
    Ref<LabelButton> clanBtn_;
    Ref<LabelButton> speedBtn_;
    Ref<LabelButton> donationBtn_;
    Ref<StretchVertical> sideline_;
};

/// The same choice as a row of three (quarter mile, rating, clans) over an underline that slides to the
/// chosen one.
class HorizontalLeaderboardMenu final : public Rect {
public:
    explicit HorizontalLeaderboardMenu(Handler<BoardCategory> menuAction);

    void SetCategory(BoardCategory category, Element& button);
    void ActivateMenu(bool active);
    void Appear();
    void Desappear();

    StretchHorizontal& underline() const { return *underline_; }

private:
    Handler<BoardCategory> menuAction_;
    std::vector<Ref<LabelButton>> buttons_;
    Ref<StretchHorizontal> underline_;
};

}  // namespace Tavro::UI::Leaderboard
