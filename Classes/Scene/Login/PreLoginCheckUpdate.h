#pragma once

#include "Net/HttpDelegate.h"

#include "engine/scene/Layer.h"

// The other pre-login road: 2.5 s after entering it fetches the login announcements; a listed
// board follows, else the account stored here logs in again with its token and the enter-game
// layer follows (the manual login form when the server refuses the token). No retries; a transport failure shows its text. Main thread only.
class PreLoginCheckUpdate : public engine::Layer, public HttpDelegate {
public:
    enum Flag : int { kFlagAnnouncement = 0, kFlagTokenLogin = 1 };
    static constexpr float kStartDelay = 2.5f;

    static PreLoginCheckUpdate* create();

    // The announcement request.
    void requestNext(float dt);
    // The stored-token login, when an account is stored.
    void kipStep(float dt);
    int getFlag() const { return m_Flag; }

    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering starts the road; leaving gives the reply slot back.
    void onEnter() override;
    void onExit() override;

private:
    int m_Flag = kFlagAnnouncement;
};
