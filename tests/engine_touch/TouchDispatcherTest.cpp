/*
 * Drives the touch dispatcher with injected touches and checks who is called, in what order, and
 * what happens when registrations change in the middle of a dispatch. Recorders write each call
 * into the fixture's journal as "name:event:id", and a test takes the journal after each step to
 * compare it. The dispatcher is a singleton holding plain pointers to the recorders, so the
 * fixture has to empty it before they are destroyed.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/touch/Touch.h"
#include "engine/touch/TouchDelegate.h"
#include "engine/touch/TouchDispatcher.h"
#include "support/TouchInjector.h"

using engine::Point;
using engine::Touch;
using engine::TouchDispatcher;
using testsupport::TouchInjector;

namespace {

// Writes "name:event:id" for every call into a shared journal; began claims when asked to and
// may run a hook (to change the registrations in the middle of a dispatch).
class Recorder : public engine::TouchDelegate {
public:
    // The journal is held by reference and must outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& journal, bool claims = true)
        : m_name(std::move(name)), m_journal(journal), m_claims(claims) {}

    // The call is noted before the hook runs, so calls caused by the hook come later in the
    // journal. The claim is read after the hook, so this hook must leave the recorder alive.
    bool touchBegan(Touch* touch) override
    {
        note("began", touch);
        if (onBegan) onBegan();
        return m_claims;
    }
    void touchMoved(Touch* touch) override { note("moved", touch); }
    // The hook is the last statement, so no member is read after it. One test relies on this to
    // delete the recorder from inside the hook.
    void touchEnded(Touch* touch) override
    {
        note("ended", touch);
        if (onEnded) onEnded();
    }
    void touchCancelled(Touch* touch) override { note("cancelled", touch); }

    std::function<void()> onBegan;
    std::function<void()> onEnded;

private:
    void note(const char* event, Touch* touch) { m_journal.push_back(m_name + ":" + event + ":" + std::to_string(touch->getID())); }

    std::string m_name;
    std::vector<std::string>& m_journal;
    bool m_claims;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    // Cancelling comes first, while the claimers are still registered and alive to be told. The
    // pointers are then dropped before the fixture destroys the recorders.
    void TearDown() override
    {
        dispatcher().cancelAllTouches();
        dispatcher().removeAllDelegates();
    }

    static TouchDispatcher& dispatcher() { return TouchDispatcher::instance(); }

    // Each recorder sits in its own allocation, so the pointer given to the dispatcher and the
    // returned reference stay valid when the vector grows.
    Recorder& make(const std::string& name, int priority, bool swallows, bool claims = true)
    {
        m_recorders.push_back(std::make_unique<Recorder>(name, m_journal, claims));
        dispatcher().addTargetedDelegate(m_recorders.back().get(), priority, swallows);
        return *m_recorders.back();
    }

    // The swap leaves the journal empty, so the next comparison sees only what happened since this
    // call.
    std::vector<std::string> takeJournal()
    {
        std::vector<std::string> taken;
        taken.swap(m_journal);
        return taken;
    }

    // Declared before the recorders: members are destroyed in reverse order, so the journal
    // outlasts the references to it.
    std::vector<std::string> m_journal;
    std::vector<std::unique_ptr<Recorder>> m_recorders;
};

using Journal = std::vector<std::string>;

// The order is -130, then the two at -129 with the later "popup" ahead of "row", then 0. Nobody
// swallows, so all four hear the press.
TEST_F(TouchDispatcherTest, ServesLowerPriorityFirstAndTheNewestAmongEquals)
{
    make("row", -129, false);
    make("screen", 0, false);
    make("popup", -129, false);
    make("lifted", -130, false);
    TouchInjector::press(Point(10, 10));
    EXPECT_EQ(takeJournal(), (Journal{"lifted:began:0", "popup:began:0", "row:began:0", "screen:began:0"}));
}

// The watcher claims without swallowing, so the touch travels on. The refuser is registered as
// swallowing but returns false, which stops nothing and earns it no follow-ups. The owner's claim
// swallows, so "hidden" at 5 never learns of the touch.
TEST_F(TouchDispatcherTest, SwallowingClaimHidesTheTouchAndFollowUpsGoToClaimersInOrder)
{
    make("watcher", -10, false);
    make("refuser", -5, true, false);
    make("owner", 0, true);
    make("hidden", 5, false);
    TouchInjector::pressMoveRelease(Point(1, 1), Point(5, 5), 1);
    EXPECT_EQ(takeJournal(), (Journal{"watcher:began:0", "refuser:began:0", "owner:began:0", "watcher:moved:0",
                                      "owner:moved:0", "watcher:ended:0", "owner:ended:0"}));
    TouchInjector::press(Point(1, 1));
    TouchInjector::cancel(Point(1, 1));
    EXPECT_EQ(takeJournal(), (Journal{"watcher:began:0", "refuser:began:0", "owner:began:0", "watcher:cancelled:0",
                                      "owner:cancelled:0"}));
}

TEST_F(TouchDispatcherTest, HandlerAddedDuringDispatchMissesTheCurrentTouch)
{
    Recorder& first = make("first", 0, false);
    first.onBegan = [&] {
        first.onBegan = nullptr;
        make("late", -50, false);
    };
    TouchInjector::tap(Point(1, 1));
    // At -50 "late" would come before "first", yet it hears neither the begin nor the end of the
    // touch during which it was added. From the next tap on it leads.
    EXPECT_EQ(takeJournal(), (Journal{"first:began:0", "first:ended:0"}));
    TouchInjector::tap(Point(1, 1));
    EXPECT_EQ(takeJournal(), (Journal{"late:began:0", "first:began:0", "late:ended:0", "first:ended:0"}));
}

// The closed recorder had claimed the touch and was due its end, but the closer at -10 is served
// earlier and unregisters it. The object itself lives on in the fixture, so only the registration
// decides.
TEST_F(TouchDispatcherTest, HandlerRemovedDuringDispatchHearsNothingMore)
{
    Recorder& closer = make("closer", -10, false);
    Recorder& closed = make("closed", 0, false);
    closer.onEnded = [&] { dispatcher().removeDelegate(&closed); };
    TouchInjector::tap(Point(1, 1));
    EXPECT_EQ(takeJournal(), (Journal{"closer:began:0", "closed:began:0", "closer:ended:0"}));
    EXPECT_FALSE(dispatcher().isRegistered(&closed));
}

TEST_F(TouchDispatcherTest, HandlerMayRemoveAndDeleteItselfInsideItsOwnCall)
{
    // Created with plain new and not through make(), since the fixture's unique_ptr would delete
    // it a second time.
    auto* self = new Recorder("self", m_journal);
    dispatcher().addTargetedDelegate(self, 0, false);
    make("next", 1, false);
    self->onEnded = [self] {
        TouchDispatcher::instance().removeDelegate(self);
        delete self;
    };
    TouchInjector::tap(Point(1, 1));
    // "next" still gets its end, so the dispatcher has to carry on its round without reading the
    // recorder that has just gone.
    EXPECT_EQ(takeJournal(), (Journal{"self:began:0", "next:began:0", "self:ended:0", "next:ended:0"}));
}

// The new priority can be read back at once, but the press in progress finishes in its old order,
// a then b. The release already runs b at -10 before a at 0.
TEST_F(TouchDispatcherTest, PriorityChangedDuringDispatchCountsFromTheNextEvent)
{
    Recorder& a = make("a", 0, false);
    Recorder& b = make("b", 10, false);
    a.onBegan = [&] {
        a.onBegan = nullptr;
        dispatcher().setPriority(-10, &b);
    };
    TouchInjector::press(Point(1, 1));
    EXPECT_EQ(dispatcher().getPriority(&b), -10);
    TouchInjector::release(Point(1, 1));
    TouchInjector::tap(Point(1, 1));
    EXPECT_EQ(takeJournal(), (Journal{"a:began:0", "b:began:0", "b:ended:0", "a:ended:0", "b:began:0", "a:began:0",
                                      "b:ended:0", "a:ended:0"}));
}

// Both end at priority 0, and the newest registration goes first among equals. If a priority
// change counted as a new registration, "older" would lead instead.
TEST_F(TouchDispatcherTest, PriorityChangeKeepsTheRegistrationTime)
{
    Recorder& older = make("older", 5, false);
    make("newer", 0, false);
    dispatcher().setPriority(0, &older);
    TouchInjector::press(Point(1, 1));
    EXPECT_EQ(takeJournal(), (Journal{"newer:began:0", "older:began:0"}));
}

TEST_F(TouchDispatcherTest, TouchCarriesIdentityAndLocations)
{
    struct Probe : engine::TouchDelegate {
        bool touchBegan(Touch* touch) override
        {
            began = touch->getLocation();
            return true;
        }
        void touchMoved(Touch* touch) override
        {
            previous = touch->getPreviousLocation();
            current = touch->getLocation();
        }
        void touchEnded(Touch* touch) override
        {
            start = touch->getStartLocation();
            id = touch->getID();
        }
        Point began, previous, current, start;
        // Starts at a value no touch here uses, so a missing end call would show up in the id
        // check.
        int id = -1;
    } probe;
    dispatcher().addTargetedDelegate(&probe, 0, true);
    TouchInjector::press(Point(10, 700), 7);
    TouchInjector::move(Point(20, 650), 7);
    TouchInjector::move(Point(30, 600), 7);
    // The touch can be looked up by its id from press to release, and no longer after that.
    EXPECT_NE(dispatcher().findTouch(7), nullptr);
    TouchInjector::release(Point(30, 600), 7);
    EXPECT_EQ(dispatcher().findTouch(7), nullptr);
    EXPECT_FLOAT_EQ(probe.began.y, 700);
    // After the moves to (20, 650) and (30, 600), the previous location is the first of them and
    // the current one the second. The start stays at the press, (10, 700).
    EXPECT_FLOAT_EQ(probe.previous.x, 20);
    EXPECT_FLOAT_EQ(probe.current.y, 600);
    EXPECT_FLOAT_EQ(probe.start.x, 10);
    EXPECT_EQ(probe.id, 7);
}

TEST_F(TouchDispatcherTest, TwoFingersKeepTheirIdentitiesOverTheGesture)
{
    make("view", 0, false);
    TouchInjector::twoFingerGesture(Point(100, 100), Point(200, 200), Point(50, 50), Point(250, 250), 1);
    EXPECT_EQ(takeJournal(), (Journal{"view:began:0", "view:began:1", "view:moved:0", "view:moved:1", "view:ended:0",
                                      "view:ended:1"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

// Events that arrive while dispatch is off are lost, not queued: switching it on again delivers
// nothing. The later tap gives two entries, began and ended.
TEST_F(TouchDispatcherTest, EventsAreDroppedWhileDispatchIsOff)
{
    make("screen", 0, true);
    dispatcher().setDispatchEvents(false);
    TouchInjector::tap(Point(1, 1));
    dispatcher().setDispatchEvents(true);
    EXPECT_TRUE(takeJournal().empty());
    TouchInjector::tap(Point(1, 1));
    EXPECT_EQ(takeJournal().size(), 2u);
}

// The second call for the same delegate leaves its priority at 3, and setting a priority on an
// unregistered delegate must not register it, so the count stays 1.
TEST_F(TouchDispatcherTest, SecondRegistrationAndUnknownPriorityChangeAreIgnored)
{
    Recorder& once = make("once", 3, true);
    dispatcher().addTargetedDelegate(&once, -100, false);
    Recorder stranger("stranger", m_journal);
    dispatcher().setPriority(-1, &stranger);
    EXPECT_EQ(dispatcher().getDelegateCount(), 1u);
    EXPECT_EQ(dispatcher().getPriority(&once), 3);
    EXPECT_FALSE(dispatcher().isRegistered(&stranger));
}

TEST_F(TouchDispatcherTest, CancellingAllTouchesTellsTheirClaimers)
{
    make("view", 0, false);
    make("refuser", 1, false, false);
    TouchInjector::press(Point(1, 1), 0);
    TouchInjector::press(Point(2, 2), 1);
    // Drops the began entries, the refuser's included, so that only the cancellations are
    // compared.
    takeJournal();
    dispatcher().cancelAllTouches();
    EXPECT_EQ(takeJournal(), (Journal{"view:cancelled:0", "view:cancelled:1"}));
    EXPECT_EQ(dispatcher().getActiveTouchCount(), 0u);
}

} // namespace
