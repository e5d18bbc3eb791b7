#pragma once

#include <string>

// What the background replies refresh on the main screen: whether the main screen layer is the
// game main scene's content, the two decodes into the game data, and the two redraws. The main
// hub implements it and hands it to the asynchronous-notice handler. Main thread only.
class MainScreenRefresh {
public:
    virtual bool isMainLayerShown() = 0;
    // Stamina and its maximum into the mall data and the player record; false when unreadable.
    virtual bool decodeShopGetPowerData(const std::string& content) = 0;
    // The online-gift state into the activity-gift holder; false when unreadable.
    virtual bool decodeActivityGiftProtoData(const std::string& content) = 0;
    virtual void updateSelfInfo() = 0;
    virtual void handle_response_online_index() = 0;

protected:
    ~MainScreenRefresh() = default;
};
