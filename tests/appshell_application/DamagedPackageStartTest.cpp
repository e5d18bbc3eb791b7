#include "support/FakeClock.h"
#include "support/JavaVm.h"
#include "support/PackageRoot.h"
#include "support/RecordingActivity.h"
#include "support/RecordingMessageBox.h"
#include "support/TempDir.h"

#include "AppShell/PackageDamageNotice.h"
#include "AppShell/ScenesManager.h"
#include "Scene/Login/ChannelLogo.h"
#include "Scene/Login/PreLoginSplash.h"

#include "engine/io/FileUtils.h"
#include "engine/jni/HostEntries.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <jni.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>

using engine::HostEntries;

namespace {

enum class Damage { Truncated, RandomBytes };
// What the player must see next: the road going on (the splash), or the box asking to reinstall.
enum class Outcome { Splash, MessageBox };

struct DamagedFile {
    const char* name;
    const char* path;
    Damage damage;
    Outcome outcome;
};

// Named in test lists by its case.
void PrintTo(const DamagedFile& file, std::ostream* out)
{
    *out << file.name;
}

// The package's own file with the damage: its first half, or random bytes of its size.
std::string damagedBytes(const std::string& path, Damage damage)
{
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (damage == Damage::Truncated) return bytes.substr(0, bytes.size() / 2);
    std::mt19937 random(98);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// The host's process started on the package with one file damaged (a folder put before the
// package on the search path holds the damaged copy), stepped frame by frame on a fake clock.
class DamagedPackageStartTest : public ::testing::TestWithParam<DamagedFile> {
protected:
    static constexpr int kFrameBound = 90;

    void SetUp() override
    {
        testsupport::javaVm(APPLICATION_JAR, &m_env);
        ASSERT_NO_FATAL_FAILURE(testsupport::RecordingActivity::start(m_env));
        m_boxesBefore = testsupport::RecordingMessageBox::shownCount(m_env);
        HostEntries::setFolders(testsupport::packageRoot(), m_writable.path());
        const DamagedFile& file = GetParam();
        const std::filesystem::path copy = m_overlay.file(file.path);
        std::filesystem::create_directories(copy.parent_path());
        std::ofstream(copy, std::ios::binary)
            << damagedBytes(std::string(testsupport::packageRoot()) + "/" + file.path, file.damage);
        engine::FileUtils::instance().setSearchPaths({m_overlay.path()});
    }

    static engine::Node* firstScreen()
    {
        engine::Scene* running = engine::Director::instance().getRunningScene();
        return running ? running->getFirstChild() : nullptr;
    }
    bool reached(Outcome outcome)
    {
        if (outcome == Outcome::Splash) return dynamic_cast<PreLoginSplash*>(firstScreen()) != nullptr;
        return boxesShown() > 0;
    }
    // The boxes this test's start showed: the JVM, and its count, outlive a test.
    int boxesShown() const { return testsupport::RecordingMessageBox::shownCount(m_env) - m_boxesBefore; }
    // Frames until the outcome shows, or the bound.
    int framesUntil(Outcome outcome)
    {
        for (int frame = 1; frame <= kFrameBound; ++frame) {
            m_clock.advanceMicroseconds(1000000 / 30);
            HostEntries::frame();
            if (reached(outcome)) return frame;
        }
        return kFrameBound + 1;
    }

    JNIEnv* m_env = nullptr;
    int m_boxesBefore = 0;
    testsupport::TempDir m_writable;
    testsupport::TempDir m_overlay;
    testsupport::FakeClock m_clock;
};

TEST_P(DamagedPackageStartTest, ThePlayerSeesTheNextScreenOrIsToldToReinstall)
{
    const DamagedFile& file = GetParam();
    HostEntries::rendererInit(480, 720);
    if (std::string(file.name).rfind("hub", 0) == 0) {
        // A good login reply opens the hub.
        HostEntries::frame();
        ScenesManager::shareManage()->showGameMainScene();
    }
    EXPECT_LE(framesUntil(file.outcome), kFrameBound);
    if (file.outcome == Outcome::MessageBox) {
        EXPECT_EQ(PackageDamageNotice::kMessage, testsupport::RecordingMessageBox::lastText(m_env, "message"));
        // The screen the player was on stays, with its buttons.
        EXPECT_NE(nullptr, firstScreen());
    } else {
        EXPECT_EQ(0, boxesShown());
    }
}

const DamagedFile kDamagedFiles[] = {
    {"logoTruncated", ChannelLogo::kLogoPath, Damage::Truncated, Outcome::Splash},
    {"logoRandom", ChannelLogo::kLogoPath, Damage::RandomBytes, Outcome::Splash},
    {"splashTruncated", "Animation/MorquellLOGO.layout", Damage::Truncated, Outcome::Splash},
    {"splashRandom", "Animation/MorquellLOGO.layout", Damage::RandomBytes, Outcome::Splash},
    {"hubTruncated", "Layer/MainLayer.layout", Damage::Truncated, Outcome::MessageBox},
    {"hubRandom", "Layer/MainLayer.layout", Damage::RandomBytes, Outcome::MessageBox},
    {"textTableTruncated", "Data/Chinese_Info.plist", Damage::Truncated, Outcome::Splash},
    {"textTableRandom", "Data/Chinese_Info.plist", Damage::RandomBytes, Outcome::Splash},
};

INSTANTIATE_TEST_SUITE_P(EachFileAndDamage, DamagedPackageStartTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

} // namespace
