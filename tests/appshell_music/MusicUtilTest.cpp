/*
 * Drives the music helper through its public calls and reads the outcome back from the audio
 * engine: the tune's name, state and position, and the ids of effects. Volumes come first in each
 * test, because they switch the music and effect channels on and off, and a switched-off channel
 * ignores requests to play. The helper also keeps a number for the current tune, and several tests
 * show that this number, not the file name, decides whether a request starts anything. The fixture
 * points both shared objects at a fresh writable directory and ends the audio engine after each
 * test.
 */
#include "AppShell/MusicUtil.h"
#include "AppShell/UserData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "support/FakeClock.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PlayState = engine::AudioEngine::PlayState;

// The package's sounds, the local records in a directory of the test's own and a clock the
// test moves, so a tune's position tells whether it was started again.
class MusicUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::instance().setResourceRoot(PACKAGE_RES_DIR);
        engine::FileUtils::instance().setWritablePath(m_writable.path());
    }
    void TearDown() override { engine::AudioEngine::end(); }

    static engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
    static MusicUtil& music() { return *MusicUtil::shareManager(); }
    static std::string tune() { return audio().getBackgroundMusicFile(); }
    // Effects started by `play`, counted through the ids the audio engine hands out.
    static unsigned int effectsPlayedBy(void (MusicUtil::*play)())
    {
        // The two direct calls bracket the tested one, and the engine numbers effects in sequence.
        // If the first gets 10 and the tested call starts one effect, that takes 11 and the last
        // gets 12: 12 - 10 - 1 = 1. If nothing was started, the last gets 11 and the result is 0.
        // Going straight to the engine keeps the count working while the helper's effects are off.
        const unsigned int before = audio().playEffect("Audio/touch_effect.wav");
        (music().*play)();
        return audio().playEffect("Audio/touch_effect.wav") - before - 1;
    }

    testsupport::TempDir m_writable;
    testsupport::FakeClock m_clock;
};

TEST_F(MusicUtilTest, NothingSoundsUntilTheStoredVolumesAreApplied)
{
    // No volume has been applied yet, so the request is dropped: the tune name stays empty and the
    // number stays 0.
    music().playLoginBackgroundMusic();
    EXPECT_EQ("", tune());
    EXPECT_EQ(0, music().getCurrentMusic());
    EXPECT_EQ(0u, effectsPlayedBy(&MusicUtil::playTouchEffect));

    // A first start stores 1 and 1; music switching on starts the main tune, which the login
    // splash then replaces with its own.
    music().initVolumes();
    EXPECT_DOUBLE_EQ(1.0, music().getMusicVolume());
    EXPECT_DOUBLE_EQ(1.0, music().getEffectVolume());
    EXPECT_EQ("Audio/main_background.mp3", tune());
    EXPECT_EQ(PlayState::Playing, audio().getBackgroundMusicState());
    music().playLoginBackgroundMusic();
    EXPECT_EQ("Audio/login_background.mp3", tune());
    // Number 1 stands for the login tune, 2 for the main one and 0 for none.
    EXPECT_EQ(1, music().getCurrentMusic());
    EXPECT_EQ(1u, effectsPlayedBy(&MusicUtil::playTouchEffect));
}

TEST_F(MusicUtilTest, StoredVolumesBelowTheThresholdKeepTheirChannelOff)
{
    // The effect volume is the first argument and the music volume the second, so 0.5 switches
    // effects on and 0.0 leaves music off.
    UserData::saveSettingState(0.5, 0.0);
    music().initVolumes();
    EXPECT_FALSE(music().isMusicOn());
    EXPECT_TRUE(music().isEffectOn());
    EXPECT_EQ("", tune());
    EXPECT_FLOAT_EQ(0.5f, audio().getEffectsVolume());
    EXPECT_FLOAT_EQ(0.0f, audio().getBackgroundMusicVolume());
}

TEST_F(MusicUtilTest, OneHundredthSwitchesAChannelOnAndLessSwitchesItOff)
{
    // The rows alternate between on and off on purpose, since the state carries over from one row
    // to the next. Each row therefore checks a real switch: 0.01 starts the main tune, 0.0099
    // stops it again, and 1.0 has to start it anew.
    const struct {
        double volume;
        bool on;
    } cases[] = {{0.01, true}, {0.0099, false}, {1.0, true}, {0.0, false}, {0.5, true}};
    for (const auto& c : cases) {
        music().setBackgroundVolume(c.volume);
        music().setEffectVolume(c.volume);
        EXPECT_EQ(c.on, music().isMusicOn()) << c.volume;
        EXPECT_EQ(c.on, music().isEffectOn()) << c.volume;
        EXPECT_EQ(c.on, audio().isBackgroundMusicPlaying()) << c.volume;
        EXPECT_EQ(c.on ? 2 : 0, music().getCurrentMusic()) << c.volume;
        // A volume under the threshold is still handed on as given: 0.0099 turns the channel off,
        // yet both the engine and the helper report 0.0099, not 0.
        EXPECT_FLOAT_EQ(static_cast<float>(c.volume), audio().getBackgroundMusicVolume()) << c.volume;
        EXPECT_FLOAT_EQ(static_cast<float>(c.volume), audio().getEffectsVolume()) << c.volume;
        EXPECT_DOUBLE_EQ(c.volume, music().getMusicVolume());
        EXPECT_DOUBLE_EQ(c.volume, music().getEffectVolume());
    }
}

TEST_F(MusicUtilTest, ATuneAlreadyStartedIsNotStartedAgain)
{
    music().setBackgroundVolume(1.0);
    // Two seconds pass before the same tune is asked for again. A position of 2.0 afterwards means
    // the request was skipped; a restart would show 0.0.
    m_clock.advanceSeconds(2.0);
    music().playMainBackgroundMusic();
    EXPECT_DOUBLE_EQ(2.0, audio().getBackgroundMusicPosition());

    // Off and on again on the settings screen: the main tune starts from the beginning.
    music().setBackgroundVolume(0.0);
    // Switching off also clears the current number. Without that, switching on at 0.3 would take
    // the main tune for one already started and leave silence.
    EXPECT_EQ(PlayState::Stopped, audio().getBackgroundMusicState());
    music().setBackgroundVolume(0.3);
    EXPECT_EQ("Audio/main_background.mp3", tune());
    EXPECT_DOUBLE_EQ(0.0, audio().getBackgroundMusicPosition());
}

TEST_F(MusicUtilTest, BothBattleStartersShareOneNumber)
{
    music().setBackgroundVolume(1.0);
    // Chooses the file that the variable battle starter will use; nothing is started until that
    // starter is called.
    music().setArena();
    music().playVarBattleBackgroundMusic();
    EXPECT_EQ("Audio/arena_background.mp3", tune());
    EXPECT_EQ(3, music().getCurrentMusic());
    m_clock.advanceSeconds(1.0);
    // This starter would play the battle file, but it uses number 3 as well, so it counts as
    // already started and the arena file goes on.
    music().playBattleBackgroundMusic();
    EXPECT_EQ("Audio/arena_background.mp3", tune()) << "number 3 is already playing";
    music().playArenaBackgroundMusic();
    EXPECT_EQ(4, music().getCurrentMusic());
    EXPECT_DOUBLE_EQ(0.0, audio().getBackgroundMusicPosition()) << "number 4 starts the arena file again";

    // The current number is 4 here, so the request for number 3 goes through and the newly chosen
    // battle file starts.
    music().setBattle();
    music().playVarBattleBackgroundMusic();
    EXPECT_EQ("Audio/battle_background.mp3", tune());
    // Changing the file does not touch what is playing. The main tune in between moves the number
    // from 3 to 2; without it the next battle request would be skipped and the new file never
    // heard.
    music().setBattleMusicFileString("Audio/login_background.mp3");
    music().playMainBackgroundMusic();
    music().playVarBattleBackgroundMusic();
    EXPECT_EQ("Audio/login_background.mp3", tune());
}

TEST_F(MusicUtilTest, ABattleWithoutAChosenTunePlaysTheDungeonOneAndStrangeNamesAreRefused)
{
    music().setBackgroundVolume(1.0);
    music().playVarBattleBackgroundMusic();
    EXPECT_EQ("Audio/battle_background.mp3", tune());

    // Moves the number away from 3 first, so that the battle request below is turned down because
    // of the file name and not because its number is already current.
    music().playMainBackgroundMusic();
    music().setBattleMusicFileString("../outside.mp3");
    music().playVarBattleBackgroundMusic();
    EXPECT_EQ("Audio/main_background.mp3", tune());
    EXPECT_EQ(2, music().getCurrentMusic());
}

TEST_F(MusicUtilTest, EffectsPlayOnlyWhileSwitchedOn)
{
    // The players share one signature, so the counting helper can run them all from a table. A new
    // effect method belongs in this list to have its file and its switch checked.
    void (MusicUtil::*players[])() = {
        &MusicUtil::playTouchEffect,        &MusicUtil::playReturnEffect,     &MusicUtil::playUpgradeEffect,
        &MusicUtil::playEquipUpgradeEffect, &MusicUtil::playWineEffect,       &MusicUtil::playEquipEnhanceEffect,
        &MusicUtil::playSynthesisEffect,    &MusicUtil::playTaskCompletedEffect,
    };
    music().setEffectVolume(0.8);
    for (auto player : players) EXPECT_EQ(1u, effectsPlayedBy(player)) << "every effect file is in the package";

    // Started directly on the engine to have an id whose state can be followed; 0.001 is below the
    // 0.01 threshold and so switches the channel off.
    const unsigned int ringing = audio().playEffect("Audio/wine_effect.wav");
    music().setEffectVolume(0.001);
    EXPECT_EQ(PlayState::Stopped, audio().getEffectState(ringing)) << "switching off stops what plays";
    for (auto player : players) EXPECT_EQ(0u, effectsPlayedBy(player));

    music().setEffectVolume(0.02);
    // The pause call fits the counter's signature but starts no effect, so a count other than 0
    // would come from somewhere else.
    EXPECT_EQ(0u, effectsPlayedBy(&MusicUtil::pauseEffectMusic)) << "switching on plays nothing by itself";
    EXPECT_EQ(1u, effectsPlayedBy(&MusicUtil::playReturnEffect));

    const unsigned int paused = audio().playEffect("Audio/wine_effect.wav");
    music().pauseEffectMusic();
    EXPECT_EQ(PlayState::Paused, audio().getEffectState(paused));
    // Stopping has to reach a paused effect too, not just one that is sounding.
    music().stopEffectMusic();
    EXPECT_EQ(PlayState::Stopped, audio().getEffectState(paused));
}

TEST_F(MusicUtilTest, PauseAndResumeActOnlyWhileMusicIsOn)
{
    // Another user of the audio engine plays a tune while the music switch is off.
    audio().playBackgroundMusic("Audio/login_background.mp3", engine::AudioEngine::Loop::Forever);
    // The helper's switch is off, so its pause must leave the other user's tune alone.
    music().pauseBackgroundMusic();
    EXPECT_TRUE(music().isBackgroundMusicPlaying());

    music().setBackgroundVolume(1.0);
    music().pauseBackgroundMusic();
    EXPECT_EQ(PlayState::Paused, audio().getBackgroundMusicState());
    // A paused tune counts as not playing, although the engine still holds it and resume can
    // continue it.
    EXPECT_FALSE(music().isBackgroundMusicPlaying());
    music().resumeBackgroundMusic();
    EXPECT_TRUE(music().isBackgroundMusicPlaying());
    music().stopBackgroundMusic();
    EXPECT_EQ(PlayState::Stopped, audio().getBackgroundMusicState());
}

} // namespace
