#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/signal.h"

namespace YarroSDK {
namespace {

struct Named {
    virtual ~Named() = default;
    virtual std::string name() const = 0;
};

struct View : Object, Named {
    std::string name() const override { return "view"; }
    void Hear(int value) { heard += std::to_string(value); }
    void Nod() { heard += "."; }
    void Retired() override { action = nullptr; }

    std::string heard;
    Action action;
};

class Lifetimes : public testing::Test {
    void TearDown() override {
        Object::EndFrame();
        EXPECT_EQ(Object::liveCount(), 0u);
    }
};

TEST_F(Lifetimes, AnObjectIsFreedWhenTheFrameEndsUnlessItIsHeldAgain) {
    const Weak<View> dropped = Make<View>();
    const Weak<View> rescued = Make<View>();
    EXPECT_TRUE(dropped);
    Ref<Named> byInterface = static_cast<Named*>(rescued.get());

    Object::EndFrame();
    EXPECT_FALSE(dropped);
    EXPECT_THROW(dropped->name(), std::logic_error);
    EXPECT_EQ(byInterface->name(), "view");
    EXPECT_TRUE(RefCast<View>(byInterface) == rescued);

    byInterface = nullptr;
    Object::EndFrame();
    EXPECT_FALSE(rescued);
}

TEST_F(Lifetimes, WhatAThrowingConstructorHandedOutReadsAsEmpty) {
    struct Broken : View {
        Broken(Ref<View>& strong, Weak<View>& weak, Action& callback) {
            strong = this;
            weak = *this;
            callback = {this, [] { FAIL(); }};
            Remove();
            throw std::runtime_error("broken");
        }
    };
    Ref<View> strong;
    Weak<View> weak;
    Action callback;
    EXPECT_THROW(Make<Broken>(strong, weak, callback), std::runtime_error);
    EXPECT_FALSE(strong);
    EXPECT_FALSE(weak);
    callback();
    EXPECT_THROW(View(), std::logic_error);
}

TEST_F(Lifetimes, ACallbackMayCloseItsOwnerAndEmptyItself) {
    const Weak<View> view = Make<View>();
    view->action = {view, [self = view.get(), word = std::string(40, 'x')] {
                        self->Remove();
                        self->action = nullptr;
                        self->heard = word;
                    }};
    Object::EndFrame();
    view->action();
    EXPECT_EQ(view->heard.size(), 40u);
}

TEST_F(Lifetimes, ACallbackOutlastsRemovalAndAHandlerDoesNot) {
    const Weak<View> view = Make<View>();
    Callback<int> callback{view, &View::Hear};
    const Handler<int> handler{view, &View::Nod};
    view->action = {view, &View::Nod};
    handler(0);
    view->Remove();
    Object::EndFrame();

    handler(0);
    callback.RunOnce(1);
    callback.RunOnce(2);
    EXPECT_EQ(view->heard, ".1");
}

TEST_F(Lifetimes, ASignalIsRaisedOverASnapshotThatSkipsRemovedOwners) {
    const auto first = Make<View>(), removed = Make<View>(), leaving = Make<View>(), late = Make<View>();
    Signal<int> signal;
    signal.Subscribe(first, [&](int value) {
        if (value == 1) {
            removed->Remove();
            signal.Unsubscribe(leaving.get(), &View::Hear);
            signal.Subscribe(late, &View::Hear);
        }
    });
    signal.Subscribe(removed, &View::Hear);
    signal.Subscribe(leaving, &View::Hear);
    signal.Subscribe(leaving, &View::Nod);

    signal.Raise(1);
    signal.Raise(2);
    EXPECT_EQ(removed->heard, "");
    EXPECT_EQ(leaving->heard, "1..");
    EXPECT_EQ(late->heard, "2");
}

TEST_F(Lifetimes, AThrowEndsTheRaise) {
    const auto view = Make<View>();
    Signal<> signal;
    signal.Subscribe(view, [] { throw std::runtime_error("handler"); });
    signal.Subscribe(view, &View::Nod);
    EXPECT_THROW(signal.Raise(), std::runtime_error);
    EXPECT_EQ(view->heard, "");

    signal.Unsubscribe(view.get());
    EXPECT_TRUE(signal.empty());
}

// Its count goes however its `Retired` ends, and what that removed on its way out retires in the next frame.
TEST_F(Lifetimes, AnObjectWhoseRetiredThrowsIsStillFreed) {
    struct Closing : View {
        void Retired() override {
            View::Retired();
            other->Remove();
            throw std::runtime_error("retired");
        }
        Ref<View> other = Make<View>();
    };
    const Weak<Closing> closing = Make<Closing>();
    const Weak<View> other = closing->other;
    closing->Remove();
    EXPECT_THROW(Object::EndFrame(), std::runtime_error);
    EXPECT_TRUE(other->removed());

    Object::EndFrame();
    EXPECT_FALSE(closing);
    EXPECT_FALSE(other);
}

/// An object of `Bytes` bytes whose bytes tell which it is, so that two that share memory show it.
template <std::size_t Bytes, std::size_t Alignment = alignof(Object)>
struct alignas(Alignment) Stamped : Object {
    explicit Stamped(unsigned char mark) { bytes.fill(mark); }
    bool Intact(unsigned char mark) const {
        return std::ranges::all_of(bytes, [mark](unsigned char byte) { return byte == mark; });
    }
    std::array<unsigned char, Bytes - sizeof(Object)> bytes;
};

// Sizes on either side of a step of the shared blocks and of their largest, two that share a step, one far
// beyond, and two types aligned beyond the usual, since one block may be so aligned by chance. Their count
// is no multiple of three, so that every third one made, which outlives its round, is of each kind in turn.
TEST_F(Lifetimes, ObjectsOfEverySizeKeepTheirBytesWhileOthersAreFreedAndMadeAgain) {
    struct Made {
        std::function<Ref<Object>(unsigned char)> make;
        std::function<bool(const Object&, unsigned char)> intact;
    };
    const auto kind = []<std::size_t Bytes, std::size_t Alignment = alignof(Object)>() {
        using Type = Stamped<Bytes, Alignment>;
        static_assert(sizeof(Type) == Bytes);
        return Made{[](unsigned char mark) -> Ref<Object> { return Make<Type>(mark); },
                    [](const Object& object, unsigned char mark) {
                        const auto& stamped = static_cast<const Type&>(object);
                        return reinterpret_cast<std::uintptr_t>(&stamped) % Alignment == 0 &&
                               stamped.Intact(mark);
                    }};
    };
    const std::vector<Made> kinds = {
        kind.operator()<24>(),      kind.operator()<32>(),      kind.operator()<40>(),
        kind.operator()<48>(),      kind.operator()<520>(),     kind.operator()<1016>(),
        kind.operator()<1024>(),    kind.operator()<1032>(),    kind.operator()<4096>(),
        kind.operator()<128, 64>(), kind.operator()<256, 256>()};
    const auto markOf = [](std::size_t copy) { return static_cast<unsigned char>(copy % 255 + 1); };
    std::vector<std::pair<Ref<Object>, std::size_t>> kept;
    std::size_t copies = 0;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::pair<Ref<Object>, std::size_t>> made;
        for (int count = 0; count < 300; ++count, ++copies) {
            made.emplace_back(kinds[copies % kinds.size()].make(markOf(copies)), copies);
        }
        // Every third one outlives its round, so that the next round's objects fill the gaps between them.
        for (std::size_t index = 0; index < made.size(); index += 3) {
            kept.push_back(made[index]);
        }
        made.clear();
        Object::EndFrame();
        for (const auto& [object, copy] : kept) {
            ASSERT_TRUE(kinds[copy % kinds.size()].intact(*object, markOf(copy)))
                << "copy " << copy << " in round " << round;
        }
    }
    const std::size_t live = Object::liveCount();
    kept.clear();
    Object::EndFrame();
    EXPECT_EQ(Object::liveCount(), live - 300);
}

// The benchmarks weigh a screen by what its objects hold. The blocks of counts are kept for the next objects,
// as those of objects are, so they must be weighed as they are used, or a screen built after another that
// left spare counts would seem lighter. A count that a `Weak` still names is in use after its object.
TEST_F(Lifetimes, MemoryInUseCountsTheObjectsCountsUntilNothingNamesThem) {
    constexpr std::size_t kMade = 3000;
    const auto inUse = [] { return Object::memory().bytesInUse; };
    const std::size_t before = inUse();
    std::vector<Ref<View>> made(kMade);
    std::ranges::generate(made, [] { return Make<View>(); });
    const std::size_t withObjects = inUse();
    EXPECT_GE(withObjects - before, kMade * sizeof(Detail::Lifetime));
    EXPECT_LE(withObjects, Object::memory().bytesInChunks);

    Weak<View> watcher = made.front();
    made.clear();
    Object::EndFrame();
    const std::size_t afterFreeing = inUse();
    EXPECT_GE(afterFreeing, before + sizeof(Detail::Lifetime));
    EXPECT_LT(afterFreeing, withObjects);
    watcher = nullptr;
    EXPECT_EQ(inUse(), before);
}

// The sanitizers see each object from their own allocator: a freed one's memory is not handed to the next
// object of its size, so a read through a stale pointer stops the build instead of reading the next object.
#if defined(__SANITIZE_ADDRESS__)
TEST_F(Lifetimes, AnObjectReadAfterItIsFreedStopsTheSanitizedBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            View* const freed = Make<View>().get();
            Object::EndFrame();
            const Ref<View> next = Make<View>();
            next->heard = "next";
            std::fputs(freed->heard.c_str(), stderr);
        },
        "heap-use-after-free");
}
#endif

// The counts are plain integers of the main thread: a socket thread that copied the game's callback would
// race with the frame. The sanitized builds, the only ones that check, stop at the first such touch instead
// of corrupting a count now and then.
#ifdef TAVRO_CHECK_THREADS
TEST_F(Lifetimes, ACountTouchedOnAnotherThreadStopsTheSanitizedBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto view = Make<View>();
    const Action nod{view, &View::Nod};
    // The copy is the touch: it takes a count on another thread, which must stop the build.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    EXPECT_DEATH(std::thread([&nod] { const Action copy = nod; }).join(), "off the main thread");
    EXPECT_DEATH(std::thread([&view] { const Weak<View> watcher = view; }).join(), "off the main thread");
    // Running a callback or raising a signal counts the holders of the function and of the list of handlers,
    // which are plain integers too, though it takes no count of an owner.
    EXPECT_DEATH(std::thread([&nod] { nod(); }).join(), "off the main thread");
    Signal<> signal;
    signal.Subscribe(view, &View::Nod);
    EXPECT_DEATH(std::thread([&signal] { signal.Raise(); }).join(), "off the main thread");
    // Removing reads and writes the object's flags, which belong to the main thread even once it is removed.
    const auto removed = Make<View>();
    removed->Remove();
    EXPECT_DEATH(std::thread([&removed] { removed->Remove(); }).join(), "off the main thread");

    const Action copy = nod;
    copy();
    EXPECT_EQ(view->heard, ".");
}
#endif

}  // namespace
}  // namespace YarroSDK
