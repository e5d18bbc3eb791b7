#pragma once

// The god-head navigator: builds the god-head screens from their layout files and makes them the
// game main scene's content. Stateless; main thread only.
class GodHeadSceneManager {
public:
    GodHeadSceneManager() = delete;

    // The hunting screen, after the image caches are emptied; every pop-up closes.
    static void showGodHeadMainLayer();
    // The exchange screen, keeping the caches.
    static void showGodHeadExchangeLayer();
    // The backpack screen, keeping the caches.
    static void showGodHeadSubLayer();
};
