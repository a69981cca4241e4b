/*
 * Fills leaderboard records from two sources: Own() takes the player's values from the model, and
 * Parse() reads a row of the server's answer. LoadLeaderboard sends the own record's score with
 * its request and later shows that same record as the player's row.
 */
#include "commands/meta/leaderboard.h"

#include <algorithm>

#include "catalogues/thousandths.h"
#include "core/numbers.h"
#include "game/player/common_data.h"
#include "game/player/player_clan.h"
#include "game/player/player_state.h"
#include "game/player/statistic.h"

namespace Tavro {
namespace {

// A score counts the thousandths by which a result beats these.
constexpr float kSlowestSpeed = 20;
constexpr float kSlowestTime = 20;

// Gives whole thousandths and stops at 0, so a result no better than the limit scores nothing. A
// speed of 25.5 has a margin of 5.5 and scores 5500.
int ScoreOf(float margin) {
    return std::max(0, AddHalfAndTruncate(margin * 1000));
}

ShortPlayerDesc OwnDesc() {
    return {Player().Uid(), Player().Common->name.value()};
}

}  // namespace

ClanBoardRecord ClanBoardRecord::Own() {
    // Only the server knows a clan's rating.
    return {Player().ClanInfo->current.value(), -1};
}

void ClanBoardRecord::Parse(const CatalogueEntry& source) {
    *this = {{source.UInt64("ci"), source.Text("cn")}, source.Int("r")};
}

RatingBoardRecord RatingBoardRecord::Own() {
    return {OwnDesc(), Player().Common->rating.value()};
}

void RatingBoardRecord::Parse(const CatalogueEntry& source) {
    *this = {ShortPlayerDesc::Parse(source.source()), source.Int("r")};
}

DonationBoardRecord DonationBoardRecord::Own() {
    return {OwnDesc(), Player().ClanInfo->totalDonation.value()};
}

void DonationBoardRecord::Parse(const CatalogueEntry& source) {
    *this = {ShortPlayerDesc::Parse(source.source()), source.Int("d")};
}

SpeedRecord SpeedRecord::Own() {
    return {OwnDesc(), Player().Statistic->bestSpeed.value()};
}

void SpeedRecord::Parse(const CatalogueEntry& source) {
    *this = {ShortPlayerDesc::Parse(source.source()), FromThousandths(source.Int("s"))};
}

int SpeedRecord::GetRequestScore() const {
    return ScoreOf(speed - kSlowestSpeed);
}

TimeRecord TimeRecord::Own() {
    return {OwnDesc(), Player().Statistic->bestTimeQuarter.value()};
}

void TimeRecord::Parse(const CatalogueEntry& source) {
    *this = {ShortPlayerDesc::Parse(source.source()), FromThousandths(source.Int("t"))};
}

int TimeRecord::GetRequestScore() const {
    // A shorter time is better, so the time is taken from the limit: 12.5 seconds scores 7500, and
    // 21 seconds scores 0.
    return ScoreOf(kSlowestTime - time);
}

}  // namespace Tavro
