#include "AppShell/MusicUtil.h"

#include "AppShell/UserData.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace {

constexpr double kVolumeOff = 0.01;

constexpr int kNoTune = 0;
constexpr int kLoginTune = 1;
constexpr int kMainTune = 2;
constexpr int kBattleTune = 3;
constexpr int kArenaTune = 4;

constexpr const char* kLoginMusic = "Audio/login_background.mp3";
constexpr const char* kMainMusic = "Audio/main_background.mp3";
constexpr const char* kBattleMusic = "Audio/battle_background.mp3";
constexpr const char* kArenaMusic = "Audio/arena_background.mp3";

engine::AudioEngine& audio()
{
    return engine::AudioEngine::instance();
}

} // namespace

MusicUtil* MusicUtil::shareManager()
{
    static MusicUtil* music = new MusicUtil();
    return music;
}

void MusicUtil::resetForTests()
{
    *shareManager() = MusicUtil();
}

void MusicUtil::playLoginBackgroundMusic()
{
    playTune(kLoginTune, kLoginMusic);
}

void MusicUtil::playMainBackgroundMusic()
{
    playTune(kMainTune, kMainMusic);
}

void MusicUtil::playVarBattleBackgroundMusic()
{
    // A battle whose screen chose no tune plays the dungeon one.
    playTune(kBattleTune, m_battleMusicFile.empty() ? kBattleMusic : m_battleMusicFile);
}

void MusicUtil::playBattleBackgroundMusic()
{
    playTune(kBattleTune, kBattleMusic);
}

void MusicUtil::playArenaBackgroundMusic()
{
    playTune(kArenaTune, kArenaMusic);
}

void MusicUtil::setBattle()
{
    m_battleMusicFile = kBattleMusic;
}

void MusicUtil::setArena()
{
    m_battleMusicFile = kArenaMusic;
}

void MusicUtil::setBattleMusicFileString(const std::string& file)
{
    m_battleMusicFile = file;
}

void MusicUtil::playTouchEffect() { playEffect("Audio/touch_effect.wav"); }
void MusicUtil::playReturnEffect() { playEffect("Audio/return_effect.wav"); }
void MusicUtil::playUpgradeEffect() { playEffect("Audio/upgrade_effect.wav"); }
void MusicUtil::playEquipUpgradeEffect() { playEffect("Audio/equip_upgrade_effect.wav"); }
void MusicUtil::playWineEffect() { playEffect("Audio/wine_effect.wav"); }
void MusicUtil::playEquipEnhanceEffect() { playEffect("Audio/equip_enhance_effect.wav"); }
void MusicUtil::playSynthesisEffect() { playEffect("Audio/synthesis_effect.wav"); }
void MusicUtil::playTaskCompletedEffect() { playEffect("Audio/task_completed_effect.wav"); }

void MusicUtil::pauseBackgroundMusic()
{
    if (m_musicOn) audio().pauseBackgroundMusic();
}

void MusicUtil::resumeBackgroundMusic()
{
    if (m_musicOn) audio().resumeBackgroundMusic();
}

void MusicUtil::stopBackgroundMusic()
{
    audio().stopBackgroundMusic();
}

bool MusicUtil::isBackgroundMusicPlaying() const
{
    return audio().isBackgroundMusicPlaying();
}

void MusicUtil::pauseEffectMusic()
{
    audio().pauseAllEffects();
}

void MusicUtil::stopEffectMusic()
{
    audio().stopAllEffects();
}

void MusicUtil::setBackgroundVolume(double volume)
{
    m_musicVolume = volume;
    if (volume < kVolumeOff) {
        if (m_musicOn) {
            stopBackgroundMusic();
            m_currentMusic = kNoTune;
            m_musicOn = false;
        }
    } else if (!m_musicOn) {
        m_musicOn = true;
        playMainBackgroundMusic();
    }
    audio().setBackgroundMusicVolume(static_cast<float>(volume));
}

void MusicUtil::setEffectVolume(double volume)
{
    m_effectVolume = volume;
    if (volume < kVolumeOff) {
        if (m_effectOn) {
            stopEffectMusic();
            m_effectOn = false;
        }
    } else {
        m_effectOn = true;
    }
    audio().setEffectsVolume(static_cast<float>(volume));
}

void MusicUtil::initVolumes()
{
    UserData::loadSettingState(m_effectVolume, m_musicVolume);
    setBackgroundVolume(m_musicVolume);
    setEffectVolume(m_effectVolume);
}

void MusicUtil::playTune(int number, const std::string& file)
{
    if (!m_musicOn || m_currentMusic == number) return;
    // The battle tune may name a file from a table: only plain package names are opened.
    if (!engine::FileUtils::isSafeRelativeName(file)) {
        engine::log("music: refused tune file %s", file.c_str());
        return;
    }
    m_currentMusic = number;
    audio().playBackgroundMusic(file, engine::AudioEngine::Loop::Forever);
}

void MusicUtil::playEffect(const char* file)
{
    if (m_effectOn) audio().playEffect(file);
}
