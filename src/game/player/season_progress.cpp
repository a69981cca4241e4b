/*
 * Tracks the player's points, pass and taken rewards in one season, and derives how many rewards
 * wait to be collected. Begin rebuilds the stages for a season, while CatchUp corrects them in
 * place if the season is the same. The ready count is stored, so every change to points, pass or
 * stages here is followed by UpdateReadyRewards.
 */
#include "game/player/season_progress.h"

#include <algorithm>

#include "core/json.h"
#include "game/meta/season.h"
#include "rules/saturated.h"

namespace Tavro {

void SeasonProgress::Parse(const Json& source) {
    const int id = source.GetInt("seasonID");
    Begin(Season::Get(id), id, source.GetInt("progress"), source.GetInt("havePass") != 0,
          source.GetUInt("packedRewards"));
}

void SeasonProgress::CatchUp(const Json& source) {
    if (source.GetInt("seasonID") != seasonID) {
        return Parse(source);
    }
    const std::uint32_t packedRewards = source.GetUInt("packedRewards");
    for (std::size_t stage = 0; stage < stagesData_.size(); ++stage) {
        // Unpacked as in Begin, but written into the existing stage objects instead of new ones.
        const std::uint32_t taken = packedRewards >> (2 * stage % 32);
        stagesData_[stage]->SetTaked(false, (taken & 1) != 0);
        stagesData_[stage]->SetTaked(true, (taken & 2) != 0);
    }
    progress.SetValue(source.GetInt("progress"));
    havePass.SetValue(source.GetInt("havePass") != 0);
    UpdateReadyRewards();
}

void SeasonProgress::Reset(const Season& season, bool pass) {
    Begin(season, season.id, 0, pass, 0);
}

void SeasonProgress::Begin(const Season& season, int id, int points, bool pass, std::uint32_t packedRewards) {
    // The stages come first and the id last, because a view rebuilds itself when the id changes.
    stagesData_.clear();
    for (std::size_t stage = 0; stage < season.stages.size(); ++stage) {
        // Each stage has two bits, the lower for the base reward and the upper for the pass. A
        // value of 7 (binary 0111) means both taken at stage 0 and only the base at stage 1. The
        // remainder keeps the shift below 32, the width of the value.
        const std::uint32_t taken = packedRewards >> (2 * stage % 32);
        stagesData_.push_back(Make<SeasonRewardStageData>((taken & 1) != 0, (taken & 2) != 0));
    }
    progress.SetValue(points);
    havePass.SetValue(pass);
    UpdateReadyRewards();
    seasonID.SetValue(id);
}

void SeasonProgress::AddTicket() {
    havePass.SetValue(true);
    UpdateReadyRewards();
}

void SeasonProgress::IncrementProgress(int rewardExpa) {
    // Points count only while the season held is the current one. CorrectProgress itself makes no
    // such check.
    if (seasonID == Season::current().id && progress < MAX_PROGRESS) {
        CorrectProgress(rewardExpa);
    }
}

void SeasonProgress::CorrectProgress(int delta) {
    progress.SetValue(std::min(SaturatedSum(progress, delta), MAX_PROGRESS));
    UpdateReadyRewards();
}

void SeasonProgress::UpdateReadyRewards() {
    // Negative progress is raised to 0 before the conversion, which would otherwise turn it into a
    // huge stage count.
    const auto reached =
        std::min(static_cast<std::size_t>(std::max(0, progress / kPointsPerStage)), stagesData_.size());
    int count = 0;
    for (std::size_t stage = 0; stage < reached; ++stage) {
        // With two stages reached and nothing taken, the count is 2 without the pass and 4 with
        // it.
        count += stagesData_[stage]->takedBase ? 0 : 1;
        count += havePass && !stagesData_[stage]->takedPass ? 1 : 0;
    }
    readyRewardsCount.SetValue(count);
}

}  // namespace Tavro
