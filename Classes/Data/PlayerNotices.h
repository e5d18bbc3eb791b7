#pragma once

// How a data holder tells the player of a refused reply itself: a toast over the running scene or
// the one-button message box. The navigator installs the common boxes at start-up; until then a
// notice is only logged. Main thread only.
class PlayerNotices {
public:
    // The installed notices, or null.
    static PlayerNotices* installed();
    static void install(PlayerNotices* notices);
    // The text through the installed notices, and always into the log.
    static void toast(const char* text);
    static void messageBox(const char* text);

    virtual void showPopMessage(const char* text) = 0;
    virtual void showMessageBox(const char* text) = 0;

protected:
    ~PlayerNotices() = default;
};
