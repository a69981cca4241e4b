/*
 * Checks when observable values and promises call their handlers, and what a throwing handler
 * stops. Handlers note their calls in a journal, which each test reads and empties to see only the
 * latest calls.
 */
#include <cmath>

#include "framework/net/promisse.h"
#include "framework/observable_value.h"
#include "tests/framework/support/framework_test.h"
#include "tests/framework/support/journal.h"

namespace YarroSDK {
namespace {

class Observables : public FrameworkTest {
protected:
    // type_identity_t keeps the value out of deduction: T comes from the observable alone, so a
    // string literal or nullptr converts to its type.
    template <class T>
    static void Set(Observable<T, Observables>& observable, std::type_identity_t<T> value) {
        observable.SetValue(std::move(value));
    }

    const Ref<Journal> journal = Make<Journal>();
};

TEST_F(Observables, TellTheValueOnBindingAndAtEachChange) {
    Observable<std::string, Observables> name("name", "a");
    name.BindObserver(journal, &Journal::Note);
    // Binding has already noted "a", so only the first "b" is a change.
    for (const char* value : {"a", "b", "b"}) {
        Set(name, value);
    }
    name.RemoveObserver(journal.get(), &Journal::Note);
    Set(name, "c");
    EXPECT_EQ(journal->Take(), "a b");
}

TEST_F(Observables, NaNAgainIsNoChangeButNothingAgainIs) {
    Observable<float, Observables> ratio("ratio", NAN);
    Observable<Ref<Object>, Observables> clan("clan");
    ratio.BindObserver(owner, journal->Noting("ratio"));
    clan.BindObserver(owner, journal->Noting("clan"));
    journal->Take();

    // NaN is unequal to itself, so a plain comparison would see a change here. Setting null over
    // null, by contrast, is told again.
    Set(ratio, NAN);
    Set(clan, nullptr);
    EXPECT_EQ(journal->Take(), "clan");
}

TEST_F(Observables, AThrowingObserverEndsTheEventButNotItsRaiser) {
    Observable<int, Observables> keys("keys");
    keys.BindObserver(owner, journal->Noting("first"));
    keys.BindObserver(owner, [](int count) {
        // Binding calls the observer with the initial 0, which must not throw yet.
        if (count > 0) {
            throw std::runtime_error("boom");
        }
    });
    keys.BindObserver(owner, journal->Noting("third"));
    journal->Take();

    Set(keys, 1);
    EXPECT_EQ(journal->Take(), "first");
    ExpectReport("Event exception. Name: ov.keys Message:boom");
}

TEST_F(Observables, APromiseIsSettledOnceAndSurvivesItsHandler) {
    const auto promise = Make<Promisse<int>>("profile");
    promise->Then({owner, [] { throw std::runtime_error("boom"); }}, journal->Noting("failed"));

    promise->Success(1);
    // The promise is settled although its handler threw, so this must not call the failure
    // handler.
    promise->Failed();
    EXPECT_EQ(journal->Take(), "");
    ExpectReport("promisse success profile: boom");
}

}  // namespace
}  // namespace YarroSDK
