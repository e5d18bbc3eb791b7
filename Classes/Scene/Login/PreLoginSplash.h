#pragma once

#include "Net/HttpDelegate.h"
#include "Scene/CommonItem/UpdateOfferTarget.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Node.h"

class PreLoginData;

// The maker's animated logo while the client asks the game server whether its version is
// current (offering or forcing the download of a newer package), then fetches the login
// announcements: a listed board follows, else the host's channel login view. Unusable replies are
// retried 1.0 s later, transport failures 10.0 s later with every pop-up closed, silently and
// without limit. Read from its layout file (kLayoutPath); main thread only.
class PreLoginSplash : public engine::Node, public HttpDelegate, public UpdateOfferTarget {
public:
    static constexpr const char* kLayoutPath = "Animation/MorquellLOGO.ccbi";
    static constexpr const char* kLayoutClass = "LoginSplash";
    // The steps of the road, in order.
    enum Step : int { kStepCheckUpdate = 0, kStepGetAnnounce = 1 };
    static constexpr float kStepDelay = 1.0f;
    static constexpr float kTransportRetryDelay = 10.0f;
    // The word the login announcement request is given; the server does not receive it.
    static constexpr const char* kAnnouncementWord = "talrik";

    static PreLoginSplash* create();
    bool init() override;

    // The steps, each run by a one-shot schedule.
    void checkUpdate(float dt);
    void kipStepGetAnnounce(float dt);
    void kipStepLogin(float dt);
    int getStep() const { return m_Step; }

    // The update boxes' answers: the package download, or the announcements 1.0 s later.
    void download() override;
    void getAnnouncement() override;

    // Replies, by step; a transport failure closes every pop-up and repeats the step 10.0 s later.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;

    // Stage: entering starts the version check 1.0 s later; leaving cancels every pending step,
    // starts the login tune and gives the reply slot back.
    void onEnter() override;
    void onExit() override;

private:
    void onVersionReply(const ResponseHeader& header, std::string content);
    void onAnnouncementReply(const ResponseHeader& header, std::string content);
    // The optional or forced update box, over the splash.
    void offerUpdate(int upgradeType);

    int m_Step = kStepCheckUpdate;
    PreLoginData* m_PreLoginData = nullptr;
};

// Reads the maker-logo splash with a fresh loader registered under its class name.
class LoginSplashLoader : public engine::CustomNodeLoader<PreLoginSplash, engine::NodeLoader> {
public:
    static LoginSplashLoader* loader();
    // The splash; null when the file does not read as one.
    static PreLoginSplash* load();
};
