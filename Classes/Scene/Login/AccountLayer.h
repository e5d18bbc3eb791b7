#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Point.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CUIEditBox;

// What the game's own account screens share: the texts and box geometry their layout file gives
// as custom properties, the edit boxes built from them once the file is read, and the two-step
// sign-in (the platform service, then on the next frame the game login with the platform's
// account, oid and sid). A reply counts only when it comes from the service the step waits for.
// Each screen adds its buttons and says what the results mean. Main thread only.
class AccountLayer : public engine::Layer,
                     public engine::LayoutBound,
                     public engine::LayoutMemberAssigner,
                     public engine::LayoutNodeLoadedListener,
                     public HttpDelegate {
public:
    // Which reply the layer waits for.
    enum Step : int {
        kStepPlatform = 0,
        kStepGameLogin = 1,
    };

    // One edit box of a form: its placeholder's property, where it stands below the first box
    // (in "loginOffY" steps, plus points), and whether it is the account box or a password box.
    struct BoxPlace {
        const char* placeholder;
        int rowsDown;
        float extraY;
        bool account;
        bool password;
    };

    bool init() override;

    // Replies and failures: the overlay goes first; a reply of another service is then ignored.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;
    // A message box with the text over the running scene.
    void showTips(const char* text);

    // The game login on the next frame, after the platform said yes.
    void loginInTheFuture();
    void login(float);

    // Layout: the form's texts and geometry are taken, any other property is refused; the boxes
    // are built once the file is read.
    bool assignCustomProperty(engine::Ref* target, const char* propertyName,
                              const engine::LayoutPropertyValue& value) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Leaving the stage gives the reply slot back.
    void onExit() override;

    Step getStep() const { return m_step; }
    // The form's boxes, in the order of its box table; null before the file was read.
    CUIEditBox* box(std::size_t index) const;
    // A text property of the file; "" when it gave none.
    const std::string& textProperty(const std::string& name) const;

protected:
    // The text properties the form takes and its boxes; a form without boxes takes no geometry.
    AccountLayer(std::vector<std::string> textProperties, std::vector<BoxPlace> boxes);

    // What the form does with the platform's answer; by default a refusal shows the platform's
    // reason, a success takes the platform's account, oid and sid and logs in on the next frame.
    virtual void onPlatformAnswer();
    // What the form does with the game login's result (the hub has decoded the reply).
    virtual void onGameLoginResult(int result) = 0;

    // Sends with the step and the overlay set first, so that a quick reply finds both.
    void sendPlatformRequest(const char* loadingText, const std::function<void()>& send);
    void sendGameRequest(const char* loadingText, const std::function<void()>& send);
    // The platform's account login with the texts of the first two boxes, account and password;
    // an empty one is told with "InputAccountText" or "InputPasswordText" and nothing is sent.
    void sendAccountLogin();
    std::string boxText(std::size_t index) const;
    void emptyBoxes();
    // The shared refusal texts of a login: FAIL and ACCOUNT_ILLEGAL `failText`, then the unknown
    // account and the wrong password; null for the results that say nothing.
    const char* loginRefusalText(int result, const char* failText) const;
    // The login is confirmed: the player's account record is kept and the enter-game layer opens.
    static void keepAccountAndEnter();
    // Return: the enter-game layer when a stored account and a zone are at hand, else the manual login.
    static void returnWithStoredAccount();

private:
    void sendWithStep(Step step, const char* loadingText, const std::function<void()>& send);
    void createBoxes();

    Step m_step = kStepPlatform;
    std::vector<std::string> m_textNames;
    std::vector<BoxPlace> m_places;
    std::map<std::string, std::string> m_texts;
    std::map<std::string, int> m_numbers;
    std::vector<CUIEditBox*> m_boxes;
};
