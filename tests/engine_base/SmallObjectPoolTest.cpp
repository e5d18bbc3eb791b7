/*
 * Measures how many bytes the small-object pool keeps as objects are freed, made again, handed
 * back or moved between threads. The kept amount belongs to the calling thread, so tests that need
 * a pool starting at zero run on a thread of their own, while those on the main thread compare
 * with an amount read beforehand. Results from a worker are copied into locals and checked after
 * the join. The scene test reaches the same pool through whole frames of the director.
 */
#include "support/EngineHarness.h"

#include "engine/actions/MoveBy.h"
#include "engine/base/Ref.h"
#include "engine/base/SmallObjectPool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <thread>
#include <vector>

namespace {

using engine::SmallObjectPool;

// An engine object of about `Bytes` beyond the base.
template <std::size_t Bytes>
class Sized : public engine::Ref {
public:
    char payload[Bytes] = {};
};

using Small = Sized<24>;
using Middling = Sized<64>;
using Large = Sized<1024>;

// What the pool keeps of a freed object of this kind.
template <class T>
std::size_t keptFor()
{
    // The size is that of the whole object with its base, not of the payload alone, because that
    // is what the allocation asks for.
    return SmallObjectPool::keptBytesFor(sizeof(T));
}

template <class T>
std::vector<T*> makeMany(std::size_t count)
{
    std::vector<T*> objects;
    for (std::size_t i = 0; i < count; ++i) objects.push_back(new T());
    return objects;
}

template <class T>
void releaseAll(const std::vector<T*>& objects)
{
    for (T* object : objects) object->release();
}

TEST(SmallObjectPoolTest, AFreedObjectsBlockServesTheNextObjectOfItsSizeOnly)
{
    if (!SmallObjectPool::kEnabled) GTEST_SKIP() << "the pool is off under the address sanitizer";
    Small* first = new Small();
    const void* block = first;
    // Earlier tests may have left blocks on this thread, so the checks below are relative to this
    // amount and not to zero.
    const std::size_t keptBefore = SmallObjectPool::keptBytes();
    first->release();
    EXPECT_EQ(keptBefore + keptFor<Small>(), SmallObjectPool::keptBytes());

    Middling* other = new Middling();
    // The freed block is the only candidate the test knows of, yet an object of another size must
    // not get it; the next Small then does.
    EXPECT_NE(block, static_cast<const void*>(other));
    Small* second = new Small();
    EXPECT_EQ(block, static_cast<const void*>(second));
    EXPECT_EQ(keptBefore, SmallObjectPool::keptBytes());
    second->release();
    other->release();
}

TEST(SmallObjectPoolTest, ObjectsLargerThanTheLimitGoBackToTheSystem)
{
    const std::size_t keptBefore = SmallObjectPool::keptBytes();
    (new Large())->release();
    EXPECT_EQ(keptBefore, SmallObjectPool::keptBytes());
}

// On a thread of its own, so the main thread's pool is left as it was for the other tests.
TEST(SmallObjectPoolTest, AThreadKeepsAtMostTheLimitAfterALargeTeardown)
{
    // The limit divided by the object size, plus 100 more, so that the teardown frees more than
    // the pool may keep and the limit really comes into play.
    const std::size_t count = SmallObjectPool::keptBytesLimit() / sizeof(Middling) + 100;
    std::size_t keptAfterTeardown = 0;
    // Starts at 1 because 0 is the expected result: the check then fails if the thread did not
    // store its reading.
    std::size_t keptAfterRebuild = 1;
    std::thread([&] {
        std::vector<Middling*> objects = makeMany<Middling>(count);
        releaseAll(objects);
        keptAfterTeardown = SmallObjectPool::keptBytes();
        // A scene as large again takes every kept block back first.
        objects = makeMany<Middling>(count);
        keptAfterRebuild = SmallObjectPool::keptBytes();
        releaseAll(objects);
    }).join();

    EXPECT_LE(keptAfterTeardown, SmallObjectPool::keptBytesLimit());
    if (SmallObjectPool::kEnabled) {
        // The pool must also fill up: it may stop less than one block short of the limit, since a
        // further block would then no longer fit.
        EXPECT_GT(keptAfterTeardown, SmallObjectPool::keptBytesLimit() - keptFor<Middling>());
    }
    EXPECT_EQ(0u, keptAfterRebuild);
}

// Each hand-back gives back what was kept all through the time since the one before.
TEST(SmallObjectPoolTest, BlocksUnneededSinceTheLastHandBackGoBack)
{
    const std::size_t unit = keptFor<Small>();
    std::vector<std::size_t> kept;
    std::thread([&] {
        std::vector<Small*> objects = makeMany<Small>(30);
        releaseAll(objects);
        SmallObjectPool::releaseUnused();
        kept.push_back(SmallObjectPool::keptBytes());
        objects = makeMany<Small>(10);
        SmallObjectPool::releaseUnused();
        kept.push_back(SmallObjectPool::keptBytes());
        releaseAll(objects);
        SmallObjectPool::releaseUnused();
        kept.push_back(SmallObjectPool::keptBytes());
        SmallObjectPool::releaseUnused();
        kept.push_back(SmallObjectPool::keptBytes());
    }).join();

    // What is handed back is the lowest amount kept since the last time. The first 30 blocks were
    // not there at the start, so all stay. Taking 10 leaves 20 unused throughout, which go,
    // leaving 0. The 10 freed next are new again and stay, and the last call finds them unused and
    // returns them.
    EXPECT_EQ((std::vector<std::size_t>{30 * unit, 0, 10 * unit, 0}), kept);
}

TEST(SmallObjectPoolTest, TheBlocksOfASceneThatLeftGoBackAtTheEndOfTheFrameAfter)
{
    testsupport::EngineHarness engine;
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < 100; ++i) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        node->runAction(engine::MoveBy::create(2.0f, engine::Point(10.0f, 5.0f)));
    }
    engine.runScene(scene);
    engine.stepFrame();
    const std::size_t keptWhileRunning = SmallObjectPool::keptBytes();

    engine::Director::instance().replaceScene(engine::Scene::create());
    engine.stepFrame();
    // This frame frees the old scene, so its 100 actions show up as kept blocks. They were in use
    // earlier in the frame and so are not yet spare; the next frame finds them untouched and gives
    // them back.
    EXPECT_GE(SmallObjectPool::keptBytes(), keptWhileRunning + 100 * keptFor<engine::MoveBy>());
    engine.stepFrame();
    EXPECT_EQ(0u, SmallObjectPool::keptBytes());
}

// Frees its object as the thread ends, after the thread's pool has handed its blocks back.
struct FreedAtThreadEnd {
    Small* object = nullptr;
    std::size_t* keptAfter = nullptr;
    ~FreedAtThreadEnd()
    {
        object->release();
        *keptAfter = SmallObjectPool::keptBytes();
    }
};
// Constructed in a thread when that thread first touches it. The destructor follows both pointers
// without a check, so a thread that touches it must set both before it ends.
thread_local FreedAtThreadEnd t_freedAtThreadEnd;

TEST(SmallObjectPoolTest, ObjectsMayBeFreedOnAnotherThreadAndAThreadsBlocksGoBackWhenItEnds)
{
    std::vector<Small*> madeHere = makeMany<Small>(50);
    std::vector<Small*> madeThere;
    std::size_t keptThere = 0;
    std::size_t keptAfterThreadEnd = 1;
    std::thread worker([&] {
        // Touched first, so it is destroyed after the pool's own end of thread.
        t_freedAtThreadEnd.keptAfter = &keptAfterThreadEnd;
        // These objects were made on the main thread, but their blocks join the pool of the thread
        // that frees them, hence the 50 blocks counted next.
        releaseAll(madeHere);
        keptThere = SmallObjectPool::keptBytes();
        madeThere = makeMany<Small>(20);
        t_freedAtThreadEnd.object = new Small();
    });
    // The worker's thread-local destructors have run by the time the join returns, so the amount
    // they store can be read from here on.
    worker.join();

    EXPECT_EQ(50 * keptFor<Small>(), keptThere);
    EXPECT_EQ(0u, keptAfterThreadEnd);
    releaseAll(madeThere);
}

} // namespace
