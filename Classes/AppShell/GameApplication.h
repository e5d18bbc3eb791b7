#pragma once

#include "engine/base/Application.h"

// The game's one application object. The host's first renderer initialisation creates it
// through the factory this file installs when the library loads; it bounds the lifetime of the
// reply cache and of the audio engine, launches the first screen and pauses the background music
// while the activity is in the background. Main thread only.
class GameApplication : private engine::Application {
public:
    // Creates the reply cache and hands the host's login and payment ends to the navigator.
    GameApplication();
    // Ends the audio engine, then destroys the reply cache.
    ~GameApplication() override;

    // The application factory: one object per process, kept by the engine as its shared one.
    static void create();

    // The display's design area and frame rate.
    static constexpr float kDesignWidth = 480.0f;
    static constexpr float kDesignHeight = 720.0f;
    static constexpr double kFrameInterval = 1.0 / 30.0;

private:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    // Whether entering the background paused the music, so coming back resumes it.
    bool m_pausedMusic = false;
};
