#pragma once

#include "Net/HttpDelegate.h"

class MainScreenRefresh;

// Receives every reply marked asynchronous, whatever screen holds the reply slot: the background
// stamina and online-gift replies refresh the main screen when it shows. Owned by the connector;
// holds no state of its own. Main thread only.
class SystemMsgParser : public HttpDelegate {
public:
    // Where the background replies land; null drops them after the header was applied.
    static void setMainScreen(MainScreenRefresh* mainScreen);

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    // A failed background request is dropped with one log line; no screen hears of it.
    void onExecuteHttpError(int code, const char* text) override;

private:
    static MainScreenRefresh* s_mainScreen;
};
