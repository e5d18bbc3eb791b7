#pragma once

#include "Net/HttpDelegate.h"

#include "engine/scene/Layer.h"

class SessionData;

// Confirms with the game server what the host's channel login or payment reported, from
// whatever scene runs: an invisible layer that the host event adds to the running scene and that
// runs one step in a later frame: the game login (the enter-game layer follows), the session
// refresh or the charge list (a new recharge list follows either). Replies of another service
// are ignored. Main thread only.
class LoginController : public engine::Layer, public HttpDelegate {
public:
    enum Step : int { kStepNone = 0, kStepLogin = 1, kStepRefreshSession = 2, kStepChargeList = 3 };
    static constexpr float kChargeListDelay = 1.0f;

    static LoginController* create();
    bool init() override;

    // Each schedules its step once: the next frame, or the charge list 1.0 s later.
    void loginInTheFuture();
    void sendRefreshSessionRequestInTheFuture();
    void sendChargeSceneRequestInTheFuture();

    // The steps, each behind the loading overlay.
    void login(float dt);
    void sendRefreshSessionRequest(float dt);
    void sendChargeSceneRequest(float dt);
    int getStep() const { return m_Step; }

    // Replies by step; a transport failure shows its text in a message box.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: leaving gives the reply slot back.
    void onExit() override;

private:
    void onLoginReply(const ResponseHeader& header, std::string content);
    void onSessionReply(const ResponseHeader& header, std::string content);
    void onChargeListReply(const ResponseHeader& header, std::string content);
    // The channel login becomes the confirmed one and the account record is saved.
    static void commitLogin();

    int m_Step = kStepNone;
    SessionData* m_SessionData = nullptr;
};
