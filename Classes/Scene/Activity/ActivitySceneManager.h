#pragma once

// Opens the activity screens that are not the navigator's own. It has no object. Main thread
// only.
class ActivitySceneManager {
public:
    // The seven-day board as the content of the game main scene (every pop-up closed), over the
    // seven-day list its opener decoded, with the image caches purged first. Nothing when the
    // file does not load.
    static void showSevenDayGiftLayer();

    ActivitySceneManager() = delete;
};
