/*
 * Runs particle emitters in a live scene and reads back their activity, duration, particle count
 * and parent. The fixture starts the scene, and stepping the harness moves the emitters' time
 * forward. Emitters that need settings get them from a small plist written to the temporary
 * directory before they are created.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/ParticleSystem.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

using engine::ParticleSystem;
using engine::Point;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { m_scene = m_harness.runScene(engine::Scene::create()); }

    testsupport::EngineHarness m_harness;
    testsupport::TempDir m_dir;
    engine::Scene* m_scene = nullptr;
};

TEST_F(ParticleSystemTest, AnEmitterIsAPlaceableNodeThatEmitsUntilStopped)
{
    ParticleSystem* emitter = ParticleSystem::create();
    ASSERT_NE(emitter, nullptr);
    emitter->setPosition(Point(120, 300));
    m_scene->addChild(emitter);
    EXPECT_EQ(emitter->getBoundingBox().origin, Point(120, 300));
    // No duration was given, so five seconds of stepping must not end the emission.
    m_harness.stepSeconds(5.0);
    EXPECT_TRUE(emitter->isActive());
    emitter->stopSystem();
    EXPECT_FALSE(emitter->isActive());
    emitter->resetSystem();
    EXPECT_TRUE(emitter->isActive());
}

TEST_F(ParticleSystemTest, HeadlessAnEmitterKeepsNoParticles)
{
    const std::string path = m_dir.file("smoke.plist");
    // The stream is a temporary, so the file is closed at the end of this statement, before create
    // reads it.
    std::ofstream(path) << "<plist version=\"1.0\"><dict><key>maxParticles</key><integer>40</integer>"
                           "<key>particleLifespan</key><real>2</real></dict></plist>";
    ParticleSystem* emitter = ParticleSystem::create(path);
    ASSERT_NE(emitter, nullptr);
    m_scene->addChild(emitter);
    m_harness.stepSeconds(1.0);
    EXPECT_TRUE(emitter->isActive());
    EXPECT_TRUE(emitter->getParticles().empty());
}

TEST_F(ParticleSystemTest, AFiniteEmitterStopsAfterItsDurationAndMayRemoveItself)
{
    const std::string path = m_dir.file("spark.plist");
    std::ofstream(path) << "<plist version=\"1.0\"><dict><key>duration</key><real>0.5</real>"
                           "<key>maxParticles</key><integer>40</integer></dict></plist>";
    ParticleSystem* kept = ParticleSystem::create(path);
    ParticleSystem* removed = ParticleSystem::create(path);
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->getDuration(), 0.5f);
    EXPECT_EQ(kept->getTotalParticles(), 40);
    removed->setAutoRemoveOnFinish(true);
    // Finishing takes this emitter out of the scene; the extra reference keeps the object valid
    // for the getParent check, and the release below balances it.
    removed->retain();
    m_scene->addChild(kept);
    m_scene->addChild(removed);

    m_harness.stepSeconds(0.4);
    EXPECT_TRUE(kept->isActive());
    // 0.4 + 0.2 = 0.6 seconds, which is past the duration of 0.5.
    m_harness.stepSeconds(0.2);
    EXPECT_FALSE(kept->isActive());
    EXPECT_EQ(kept->getParent(), m_scene);
    EXPECT_EQ(removed->getParent(), nullptr);
    removed->release();
    EXPECT_EQ(ParticleSystem::create(m_dir.file("none.plist")), nullptr);
}

TEST_F(ParticleSystemTest, ACountThatIsNoIntegerIsRefusedAsNoParticles)
{
    // The first three have no int value, and converting such a floating-point number directly is
    // undefined behaviour in C++. -3 would convert but is negative. The emitter is still created,
    // with a count of 0.
    const std::string counts[] = {"<real>1e30</real>", "<real>-1e30</real>", "<string>nan</string>", "<real>-3</real>"};
    for (const std::string& count : counts) {
        const std::string path = m_dir.file("spark" + std::to_string(&count - counts) + ".plist");
        std::ofstream(path) << "<plist version=\"1.0\"><dict><key>maxParticles</key>" << count << "</dict></plist>";
        ParticleSystem* emitter = ParticleSystem::create(path);
        ASSERT_NE(emitter, nullptr) << count;
        EXPECT_EQ(emitter->getTotalParticles(), 0) << count;
    }
}

} // namespace
