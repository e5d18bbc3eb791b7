/*
 * Posts events through the shared notification center to observers that append a line for every
 * call to one global list, then compares that list with the calls expected and their order. The
 * fixture points the global at its own vector, so an observer may be called only while a fixture
 * exists. The center is shared between the tests, so each test ends with its observers taken off
 * it.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* g_heard = nullptr;

// Notes what it hears; may stop observing, or make another observer stop, from inside.
class Observer : public engine::Ref {
public:
    static Observer* create(const std::string& name)
    {
        Observer* observer = engine::createAutoreleased<Observer>();
        if (observer) observer->m_name = name;
        return observer;
    }
    bool init() { return true; }
    void heard(engine::Ref* object)
    {
        // The cast gives null for an absent object as well as for one that is no Integer, and both
        // are noted as a dash: a post with Integer 4 heard by "other" becomes "other 4", a post
        // without an object "other -".
        const engine::Integer* number = dynamic_cast<engine::Integer*>(object);
        g_heard->push_back(m_name + (number ? " " + std::to_string(number->value()) : " -"));
        // Runs while the center is still inside its post, and after the line was noted, so the
        // observer that silences another is itself in the list.
        if (m_silence) engine::NotificationCenter::instance().removeAllObservers(m_silence);
    }

    std::string m_name;
    Observer* m_silence = nullptr;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenterTest() { g_heard = &m_heard; }
    ~NotificationCenterTest() override
    {
        // The observers are autoreleased, so the drain drops the pool's hold on them while the
        // list is still there; the vector is destroyed after this body.
        engine::AutoreleasePool::current().drain();
        g_heard = nullptr;
    }

    std::vector<std::string> m_heard;
};

TEST_F(NotificationCenterTest, APostReachesTheObserversOfItsNameInOrderWithItsObject)
{
    engine::NotificationCenter& center = engine::NotificationCenter::instance();
    Observer* first = Observer::create("first");
    Observer* second = Observer::create("second");
    Observer* other = Observer::create("other");
    center.addObserver(first, engine::objectSelector(&Observer::heard), "event_come_to_foreground");
    center.addObserver(second, engine::objectSelector(&Observer::heard), "event_come_to_foreground");
    // A second registration of the same observer, method and name adds nothing: the count stays 2
    // and "first" hears the post once.
    center.addObserver(first, engine::objectSelector(&Observer::heard), "event_come_to_foreground");
    center.addObserver(other, engine::objectSelector(&Observer::heard), "something_else");
    EXPECT_EQ(2u, center.observerCount("event_come_to_foreground"));

    center.postNotification("event_come_to_foreground");
    center.postNotification("something_else", engine::Integer::create(4));
    EXPECT_EQ((std::vector<std::string>{"first -", "second -", "other 4"}), m_heard);

    center.removeObserver(first, "event_come_to_foreground");
    center.removeAllObservers(other);
    m_heard.clear();
    center.postNotification("event_come_to_foreground");
    center.postNotification("something_else");
    EXPECT_EQ((std::vector<std::string>{"second -"}), m_heard);
    center.removeAllObservers(second);
}

TEST_F(NotificationCenterTest, AnObserverRemovedDuringAPostIsNotCalled)
{
    engine::NotificationCenter& center = engine::NotificationCenter::instance();
    Observer* first = Observer::create("first");
    Observer* second = Observer::create("second");
    first->m_silence = second;
    center.addObserver(first, engine::objectSelector(&Observer::heard), "tick");
    center.addObserver(second, engine::objectSelector(&Observer::heard), "tick");
    center.postNotification("tick");
    EXPECT_EQ((std::vector<std::string>{"first -"}), m_heard);
    center.removeAllObservers(first);
    EXPECT_EQ(0u, center.observerCount("tick"));
}

} // namespace
