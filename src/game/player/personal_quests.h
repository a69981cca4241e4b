#pragma once

#include <array>
#include <string>

#include "game/meta/chest_prefab.h"
#include "game/player/player_state_component.h"
#include "game/player/renewal_limiter.h"
#include "rules/meta/progress_ids.h"

namespace Tavro {

struct ChestOpenResult;

class QuestTask final : public Object {
public:
    explicit QuestTask(const Json& source);

    /// Progress stops at the target.
    void ChangeProgress(int newProgress);

    /// The key of its title.
    std::string titleID() const;
    std::string title() const;
    std::string description() const;

    const QuestTaskID id;
    const int rewardSilver;
    const int rewardExpa;
    const int targetProgress;
    /// The seconds or the factor that a few kinds of task ask for.
    const float floatParam;

    Observable<int, QuestTask> progress;
    Observable<bool, QuestTask> complited;
};

/// `updating` waits for the server, and keeps its task meanwhile.
enum class QuestSlotState { empty, cooldown, active, updating };

class QuestSlot final : public Object {
public:
    explicit QuestSlot(int id) : id(id) {}

    void Parse(const Json& source);
    /// Asks for a task when the cooldown is over.
    void Update(int now);

    // Each registers its command if the slot allows it.
    void TrySkip();
    void TryComplite();
    void TryGetNewTask();

    // For the quest commands.
    void SetTask(Ref<QuestTask> task);
    void SetEmpty();
    void SetCooldown(int until);
    void SetUpdating() { state.SetValue(QuestSlotState::updating); }

    /// From 1.
    const int id;
    /// The server time at which the cooldown ends.
    Observable<int, QuestSlot> cooldownTimer{"taskCooldown"};
    Observable<Ref<QuestTask>, QuestSlot> activeTask{"activeTask"};
    Observable<QuestSlotState, QuestSlot> state{"questSlotState"};
};

enum class QuestBoxStageState { available, unavailable, taked };

class QuestBoxStage final : public Object {
public:
    QuestBoxStage(int index, const ObservableValuePrivate<int>& boxProgress);

    void Parse(const Json& source, int boxProgress);
    /// False unless the stage is available. `onUndone` hears of a take that the server refused.
    bool TryTake(Callback<const ChestOpenResult&> onContentReady, Handler<> onUndone = {});
    void SetAsTaked() { state.SetValue(QuestBoxStageState::taked); }

    /// The box's progress that it needs.
    int count() const { return count_; }
    const ChestDescription& chest() const { return chest_; }

    /// From 1.
    const int index;
    Observable<QuestBoxStageState, QuestBoxStage> state{"questBoxStageState"};

private:
    void Follow(int boxProgress, bool taken);

    int count_ = 0;
    ChestDescription chest_;
};

/// Fills with the experience of completed tasks, and holds a chest at each of its stages.
class QuestBox final : public Object {
public:
    static constexpr int kMaxProgress = 30;

    void Parse(const Json& source);
    /// Any sign.
    void IncrementProgress(int amount);

    Observable<int, QuestBox> progress{"questBoxProgress"};
    const std::array<Ref<QuestBoxStage>, 3> stages{
        Make<QuestBoxStage>(1, progress), Make<QuestBoxStage>(2, progress), Make<QuestBoxStage>(3, progress)};
};

class PersonalQuests final : public PlayerStateComponent {
public:
    PersonalQuests();

    /// Also reads each new cycle.
    void Parse(const Json& source) override;
    /// Once a second: asks for the tasks and the cycle that are due.
    void Update(int now);
    void SetNextSkipTime(int time) { nextSkipTime.SetValue(time); }
    /// Null for any number but 1 to 3.
    QuestSlot* GetSlot(int id) const;

    // Server times.
    Observable<int, PersonalQuests> expireTime{"personalQuestExpired"};
    Observable<int, PersonalQuests> nextSkipTime{"nextQuestSkip"};

    const Ref<QuestBox> questBox = Make<QuestBox>();
    const std::array<Ref<QuestSlot>, 3> slots{Make<QuestSlot>(1), Make<QuestSlot>(2), Make<QuestSlot>(3)};

private:
    void ProgressChanged(const Json& params) const;

    RenewalLimiter renewal_{5};
};

}  // namespace Tavro
