#pragma once

#include "Net/MainScreenRefresh.h"

class MainLayer;

// What the background replies refresh on the hub: they reach the hub centre layer only while the
// running scene's frame holds one as its content, and are dropped otherwise. The navigator hands
// the one instance to the asynchronous-notice handler. Main thread only.
class MainScreenHub : public MainScreenRefresh {
public:
    static MainScreenHub& instance();

    bool isMainLayerShown() override;
    bool decodeShopGetPowerData(const std::string& content) override;
    bool decodeActivityGiftProtoData(const std::string& content) override;
    void updateSelfInfo() override;
    void handle_response_online_index() override;

private:
    MainScreenHub() = default;
    // The hub centre layer shown in the running frame, or null.
    static MainLayer* shownMainLayer();
};
