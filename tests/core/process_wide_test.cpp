/*
 * Changes wrapped static values of several kinds, from a flag to a signal and a set, and checks
 * that each works as the value it holds. ProcessState sees these changes without being told of
 * them: Changed lists the values that differ from their declarations, and Reset puts them back.
 * The order matters, since the list has to be empty before the first change for the count to be
 * exact.
 */
#include "core/process_wide.h"

#include <functional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/signal.h"

namespace YarroSDK {
namespace {

struct Hooks {
    static inline ProcessWide<bool> opened = false;
    static inline ProcessWide<int> volume = 7;
    static inline ProcessWide<int (*)(int)> twice = nullptr;
    static inline ProcessWide<std::function<int()>> answer = nullptr;
    static inline ProcessWide<Signal<int>> heard = nullptr;
    static inline ProcessWide<Ref<Object>> kept = nullptr;
    static inline ProcessWide<std::set<std::string>> seen = nullptr;
};

TEST(ProcessState, ARunLeavesEveryValueAsItWasDeclared) {
    ASSERT_TRUE(ProcessState::Changed().empty());

    Hooks::opened = true;
    ++Hooks::volume;
    Hooks::twice = [](int value) { return value * 2; };
    Hooks::answer = [] { return 42; };
    const Ref<Object> owner = Make<Object>();
    int total = 0;
    Hooks::heard.Subscribe(owner, [&total](int value) { total += value; });
    Hooks::kept = owner;
    Hooks::seen.insert("fault");

    // Each is used as the value that it holds.
    EXPECT_TRUE(Hooks::opened);
    EXPECT_EQ(Hooks::volume + 1, 9);
    EXPECT_EQ(Hooks::twice(4), 8);
    EXPECT_EQ(Hooks::answer(), 42);
    Hooks::heard.Raise(5);
    EXPECT_EQ(total, 5);
    // One entry for each of the seven fields changed above.
    EXPECT_EQ(ProcessState::Changed().size(), 7u);
    EXPECT_NE(ProcessState::Changed().front().find("process_wide_test.cpp:"), std::string::npos);

    ProcessState::Reset();
    EXPECT_TRUE(ProcessState::Changed().empty());
    EXPECT_FALSE(Hooks::opened);
    EXPECT_EQ(Hooks::volume, 7);
    EXPECT_FALSE(Hooks::answer);
    // Reset dropped the subscription too, so a second Raise leaves the total at 5 instead of 10.
    Hooks::heard.Raise(5);
    EXPECT_EQ(total, 5);
    EXPECT_FALSE(Hooks::kept);
    EXPECT_TRUE(Hooks::seen.empty());
    owner->Remove();
    Object::EndFrame();
}

}  // namespace
}  // namespace YarroSDK
