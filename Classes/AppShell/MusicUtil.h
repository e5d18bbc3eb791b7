#pragma once

#include <string>

// The one place that starts background tunes and sound effects through the engine's audio
// engine. Remembers the tune it started last, so screens may ask for theirs on every entry; a
// volume below 0.01 switches its channel off. Process-wide singleton. Main thread only.
class MusicUtil {
public:
    static MusicUtil* shareManager();
    // Tests only, between tests: back to the state of a fresh start (nothing on, no tune). The
    // game never calls it.
    static void resetForTests();

    // Background tunes, each looping; a tune already started is not started again
    void playLoginBackgroundMusic();
    void playMainBackgroundMusic();
    void playVarBattleBackgroundMusic();
    void playBattleBackgroundMusic();
    void playArenaBackgroundMusic();

    // The file the next battle plays as its tune
    void setBattle();
    void setArena();
    void setBattleMusicFileString(const std::string& file);

    // Effects, each played once while effects are on
    void playTouchEffect();
    void playReturnEffect();
    void playUpgradeEffect();
    void playEquipUpgradeEffect();
    void playWineEffect();
    void playEquipEnhanceEffect();
    void playSynthesisEffect();
    void playTaskCompletedEffect();

    // Background music and effects control
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void pauseEffectMusic();
    void stopEffectMusic();

    // Volumes, 0 to 1
    void setBackgroundVolume(double volume);
    void setEffectVolume(double volume);
    double getMusicVolume() const { return m_musicVolume; }
    double getEffectVolume() const { return m_effectVolume; }
    // Applies the volumes stored in the local records.
    void initVolumes();

    // State, for the settings screen and tests
    bool isMusicOn() const { return m_musicOn; }
    bool isEffectOn() const { return m_effectOn; }
    int getCurrentMusic() const { return m_currentMusic; }

private:
    MusicUtil() = default;
    void playTune(int number, const std::string& file);
    void playEffect(const char* file);

    bool m_effectOn = false;
    bool m_musicOn = false;
    double m_effectVolume = 0.0;
    double m_musicVolume = 0.0;
    int m_currentMusic = 0;
    std::string m_battleMusicFile;
};
