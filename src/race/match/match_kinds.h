#pragma once

#include "race/match/match_data.h"

namespace Tavro {

class Championship;
struct SeriesRaceHandler;

/// A rated race against another player, on a map drawn at random.
class MMR_Match final : public MatchData {
public:
    MMR_Match();

    void SendRegisterRequest() override;
};

/// A race of the tutorial.
class ScriptedMatch final : public MatchData {
public:
    ScriptedMatch(ScriptedRaceID scriptID, Tavro::RaceInfo raceInfo)
        : MatchData(raceInfo), scriptID(scriptID) {}

    void SendRegisterRequest() override;

    const ScriptedRaceID scriptID;
};

/// A run alone, to try a deck.
class TestCarMatch final : public MatchData {
public:
    static constexpr int kSilverCost = 10;

    explicit TestCarMatch(Tavro::RaceInfo raceInfo);

    void SendRegisterRequest() override;
};

/// One try in a championship.
class ChampMatch final : public MatchData {
public:
    explicit ChampMatch(const Championship& championship);

    void SendRegisterRequest() override;

    const Ref<const Championship> champoinship;
};

/// A stage of the career.
class SeriesMatch final : public MatchData {
public:
    explicit SeriesMatch(const SeriesRaceHandler& handler);

    void SendRegisterRequest() override;

    const int SeriesID;
    const int StageID;
};

/// The match of a championship's next try; empty without an entry or a try left.
Ref<MatchData> TryStartRace(const Championship& championship);
/// The match of a stage of the career.
Ref<MatchData> CreateMatch(const SeriesRaceHandler& handler);

}  // namespace Tavro
