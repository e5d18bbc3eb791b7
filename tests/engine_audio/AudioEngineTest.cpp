/*
 * Drives the audio engine through its play, pause, stop and volume calls and checks the state it
 * reports, without listening to any sound. Playback time comes from a fake clock that the tests
 * advance by hand, so positions and endings are exact and no test waits. The fixture fills a
 * temporary resource root with small sound files and collects log lines, which is how failed plays
 * are observed. The engine is a process-wide instance, so it is ended after each test to keep
 * state from leaking into the next.
 */
#include "support/FakeClock.h"
#include "support/SoundFiles.h"
#include "support/TempDir.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundClip.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using engine::AudioEngine;
using PlayState = engine::AudioEngine::PlayState;
using Loop = engine::AudioEngine::Loop;

namespace {

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::instance().setResourceRoot(m_dir.path());
        write("Audio/main_background.mp3", "ID3 not decoded here");
        write("Audio/login_background.mp3", "ID3 another tune");
        // The two effects differ in length, 0.5 s and 2.0 s, so a test can move the clock to a
        // point where one has ended and the other has not.
        write("Audio/touch_effect.wav", testsupport::silentWaveFile(0.5));
        write("Audio/return_effect.wav", testsupport::silentWaveFile(2.0));
        // The sink captures this fixture, so it must be taken out again before the fixture is
        // destroyed.
        m_previousSink = engine::setLogSink([this](engine::LogPriority, const std::string&, const std::string& line) {
            m_log.push_back(line);
        });
    }
    void TearDown() override
    {
        // Ending the engine first means anything it logs on the way out still reaches a live
        // m_log.
        AudioEngine::end();
        engine::setLogSink(m_previousSink);
    }

    void write(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the engine opens the file.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Matches any part of a line, so tests depend on the file name being mentioned and not on the
    // wording of the message.
    bool logged(const std::string& part) const
    {
        for (const std::string& line : m_log) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    testsupport::TempDir m_dir;
    // Replaces the current clock for as long as the fixture lives, so engine time moves only when
    // a test advances it.
    testsupport::FakeClock m_clock;
    std::vector<std::string> m_log;
    engine::LogSink m_previousSink;
};

TEST_F(AudioEngineTest, BackgroundMusicPausesAndResumesWhereItStopped)
{
    AudioEngine& audio = AudioEngine::instance();
    EXPECT_EQ(PlayState::Stopped, audio.getBackgroundMusicState());
    audio.playBackgroundMusic("Audio/main_background.mp3", Loop::Forever);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ("Audio/main_background.mp3", audio.getBackgroundMusicFile());

    m_clock.advanceSeconds(3.0);
    audio.pauseBackgroundMusic();
    EXPECT_EQ(PlayState::Paused, audio.getBackgroundMusicState());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Time spent paused must not count: the position stays at 3.0 through these 100 s, and 1.5 s
    // after resuming it is 4.5.
    m_clock.advanceSeconds(100.0);
    EXPECT_DOUBLE_EQ(3.0, audio.getBackgroundMusicPosition());

    audio.resumeBackgroundMusic();
    m_clock.advanceSeconds(1.5);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_DOUBLE_EQ(4.5, audio.getBackgroundMusicPosition());

    audio.stopBackgroundMusic();
    EXPECT_EQ(PlayState::Stopped, audio.getBackgroundMusicState());
    EXPECT_EQ("", audio.getBackgroundMusicFile());
    // With no tune loaded, resume and pause must both leave the state at Stopped and not bring the
    // old tune back.
    audio.resumeBackgroundMusic();
    audio.pauseBackgroundMusic();
    EXPECT_EQ(PlayState::Stopped, audio.getBackgroundMusicState());
}

TEST_F(AudioEngineTest, PlayingReplacesTheTuneAndAMissingFilePlaysNothing)
{
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/main_background.mp3", Loop::Forever);
    m_clock.advanceSeconds(2.0);
    audio.playBackgroundMusic("Audio/login_background.mp3", Loop::Forever);
    EXPECT_EQ("Audio/login_background.mp3", audio.getBackgroundMusicFile());
    EXPECT_DOUBLE_EQ(0.0, audio.getBackgroundMusicPosition());

    // Playing the file that is already loaded but paused must start it, not leave it paused.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("Audio/login_background.mp3", Loop::Forever);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // Cleared so that the mention found below can only come from the failed play. That play also
    // ends the tune that was running and empties the file name.
    m_log.clear();
    audio.playBackgroundMusic("Audio/no_such_tune.mp3", Loop::Forever);
    EXPECT_EQ(PlayState::Stopped, audio.getBackgroundMusicState());
    EXPECT_EQ("", audio.getBackgroundMusicFile());
    EXPECT_TRUE(logged("Audio/no_such_tune.mp3"));
}

TEST_F(AudioEngineTest, AKnownLengthEndsATuneThatPlaysOnceAndWrapsALoopingOne)
{
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/return_effect.wav", Loop::Once);
    m_clock.advanceSeconds(1.9);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    // The clock now stands at the full 2.0 s. The end counts as over, so a tune played once is
    // Stopped at that moment and not a step later.
    m_clock.advanceSeconds(0.1);
    EXPECT_EQ(PlayState::Stopped, audio.getBackgroundMusicState());

    audio.playBackgroundMusic("Audio/return_effect.wav", Loop::Forever);
    // Two full rounds of 2.0 s fit into 5.25 s, which leaves a position of 1.25 s in the third.
    m_clock.advanceSeconds(5.25);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_DOUBLE_EQ(1.25, audio.getBackgroundMusicPosition());

    // A tune whose length is unknown keeps playing, looping or not.
    audio.playBackgroundMusic("Audio/main_background.mp3", Loop::Once);
    m_clock.advanceSeconds(3600.0);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, EffectsPlayOnceUnderTheirOwnIds)
{
    AudioEngine& audio = AudioEngine::instance();
    const unsigned int touch = audio.playEffect("Audio/touch_effect.wav");
    const unsigned int back = audio.playEffect("Audio/return_effect.wav");
    // The same file played twice gets two ids, so the two plays can be tracked and stopped
    // independently.
    const unsigned int again = audio.playEffect("Audio/touch_effect.wav");
    EXPECT_NE(0u, touch);
    EXPECT_NE(touch, back);
    EXPECT_NE(touch, again);
    EXPECT_NE(back, again);
    EXPECT_EQ(PlayState::Playing, audio.getEffectState(touch));

    // Exactly the length of the touch effect: both of its plays are over, while the 2.0 s effect
    // has 1.5 s left.
    m_clock.advanceSeconds(0.5);
    EXPECT_EQ(PlayState::Stopped, audio.getEffectState(touch));
    EXPECT_EQ(PlayState::Stopped, audio.getEffectState(again));
    EXPECT_EQ(PlayState::Playing, audio.getEffectState(back));

    audio.stopEffect(back);
    EXPECT_EQ(PlayState::Stopped, audio.getEffectState(back));
    // An id that was never handed out reads as Stopped, the same answer as for an effect that has
    // ended.
    EXPECT_EQ(PlayState::Stopped, audio.getEffectState(12345));

    m_log.clear();
    // Zero is the id for "nothing was played", which is why a successful play must never return
    // it.
    EXPECT_EQ(0u, audio.playEffect("Audio/no_such_effect.wav"));
    EXPECT_TRUE(logged("Audio/no_such_effect.wav"));
}

TEST_F(AudioEngineTest, PauseAllHoldsEffectsAndStopAllEndsThem)
{
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/main_background.mp3", Loop::Forever);
    const unsigned int first = audio.playEffect("Audio/touch_effect.wav");
    const unsigned int second = audio.playEffect("Audio/return_effect.wav");

    audio.pauseAllEffects();
    // Longer than either effect lasts, so they would read Stopped here if paused time counted. The
    // music is not part of the pause.
    m_clock.advanceSeconds(10.0);
    EXPECT_EQ(PlayState::Paused, audio.getEffectState(first));
    EXPECT_EQ(PlayState::Paused, audio.getEffectState(second));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // Pausing all applies to the effects playing at that moment; one started afterwards plays
    // normally. Stopping all then ends paused and playing ones alike.
    const unsigned int later = audio.playEffect("Audio/touch_effect.wav");
    EXPECT_EQ(PlayState::Playing, audio.getEffectState(later));
    audio.stopAllEffects();
    for (unsigned int id : {first, second, later}) EXPECT_EQ(PlayState::Stopped, audio.getEffectState(id));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, VolumesStayBetweenZeroAndOne)
{
    AudioEngine& audio = AudioEngine::instance();
    EXPECT_FLOAT_EQ(1.0f, audio.getBackgroundMusicVolume());
    EXPECT_FLOAT_EQ(1.0f, audio.getEffectsVolume());
    // Pairs of the volume set and the volume expected back. Values outside the range go to the
    // nearer end, -0.5 to 0 and 3.0 to 1, and NaN becomes 0. The small 0.0099 checks that low
    // volumes are not rounded to silence.
    const std::vector<std::pair<float, float>> cases = {
        {0.5f, 0.5f}, {0.0099f, 0.0099f}, {0.0f, 0.0f}, {-0.5f, 0.0f}, {1.0f, 1.0f}, {3.0f, 1.0f}, {std::nanf(""), 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        audio.setBackgroundMusicVolume(c.first);
        audio.setEffectsVolume(c.first);
        EXPECT_FLOAT_EQ(c.second, audio.getBackgroundMusicVolume());
        EXPECT_FLOAT_EQ(c.second, audio.getEffectsVolume());
    }
}

TEST_F(AudioEngineTest, EndSilencesEverythingAndALaterUseStartsAfresh)
{
    AudioEngine& audio = AudioEngine::instance();
    audio.playBackgroundMusic("Audio/main_background.mp3", Loop::Forever);
    const unsigned int effect = audio.playEffect("Audio/return_effect.wav");
    audio.setBackgroundMusicVolume(0.25f);
    AudioEngine::end();

    // Fetched again because the earlier reference must not be used after end(). The new instance
    // knows neither the old tune nor the old effect id, and the volume is back at 1.0 instead of
    // 0.25.
    AudioEngine& fresh = AudioEngine::instance();
    EXPECT_EQ(PlayState::Stopped, fresh.getBackgroundMusicState());
    EXPECT_EQ(PlayState::Stopped, fresh.getEffectState(effect));
    EXPECT_FLOAT_EQ(1.0f, fresh.getBackgroundMusicVolume());
}

TEST_F(AudioEngineTest, WaveLengthsComeFromTheHeaderAndDamagedHeadersGiveNone)
{
    struct Case {
        const char* name;
        std::string bytes;
        double length;
    };
    // The tagged file carries a chunk of three bytes, an odd size that RIFF pads to an even
    // boundary, so finding the next chunk depends on skipping the pad. Thirty bytes are less than
    // the 44 a minimal PCM wave header takes. Without a format chunk, the 100 data bytes cannot be
    // turned into seconds.
    const std::vector<Case> cases = {
        {"plain.wav", testsupport::silentWaveFile(1.25), 1.25},
        {"tagged.wav", testsupport::silentWaveFile(0.75, testsupport::riffChunk("LIST", "odd")), 0.75},
        {"cut.wav", testsupport::silentWaveFile(1.0).substr(0, 30), 0.0},
        {"no format.wav", testsupport::riffChunk("RIFF", "WAVE" + testsupport::riffChunk("data", std::string(100, '\0'))), 0.0},
        {"tune.mp3", "ID3\x03", 0.0},
        {"empty.wav", "", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, c.bytes);
        const engine::SoundClip clip = engine::SoundClip::open(c.name);
        // Valid means that the file is there, not that its length is known: even the empty file
        // gives a valid clip of length 0. Only the absent file below is invalid.
        EXPECT_TRUE(clip.isValid());
        EXPECT_DOUBLE_EQ(c.length, clip.getLength());
    }
    EXPECT_FALSE(engine::SoundClip::open("absent.wav").isValid());
}

} // namespace
