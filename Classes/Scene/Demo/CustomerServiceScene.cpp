/*
 * Builds a login form in code and turns its three entries into an agent login request. init lays
 * out labels, boxes and buttons; the sure button checks the boxes and sends, with this scene as
 * the receiver of the reply. An accepted reply is decoded into the shared game data, copied from
 * there into the saved account record, and only then does the navigator move on. Leaving the stage
 * withdraws the scene from the connector, so a late reply does not reach it.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/CustomerServiceScene.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Demo/DeveloperSettings.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/jni/NativeMessageBox.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "LoginService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr float kWindowWidth = 480.0f;
constexpr float kWindowHeight = 720.0f;
constexpr const char* kFont = "helvetica-Bold";
constexpr float kFontSize = 22.0f;
// The labels end at one x and stand 70 points apart, from four fifths of the height down.
constexpr float kLabelEndX = kWindowWidth / 5.0f + 30.0f;
constexpr float kFirstLabelY = kWindowHeight * 4.0f / 5.0f;
constexpr float kLabelStep = 70.0f;
const engine::Size kBoxSize(320.0f, 50.0f);
constexpr int kBoxZOrder = 2;
constexpr const char* kBoxBackground = "Texture/NEW/UI_DL_ShuRuKuang.png";
constexpr const char* kButtonNormal = "Texture/NEW/button_back_01_AN.png";
constexpr const char* kButtonHighlighted = "Texture/NEW/button_back_01.png";
const engine::Size kButtonSize(140.0f, 70.0f);
constexpr float kButtonY = kWindowHeight / 5.0f;

// A box that was never made counts as empty, so a caller that has passed this test can read the
// text without a null check.
bool isEmpty(CUIEditBox* box)
{
    return !box || !*box->getText();
}

} // namespace

CustomerServiceScene* CustomerServiceScene::create()
{
    return engine::createAutoreleased<CustomerServiceScene>();
}

bool CustomerServiceScene::init()
{
    if (!engine::Scene::init()) return false;
    // The backdrop collects the labels and buttons and joins the scene last, while the boxes go
    // straight onto the scene. Their z order of 2 keeps them above the backdrop although they are
    // added before it.
    engine::ColorLayer* backdrop =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), kWindowWidth, kWindowHeight);
    const char* const titles[] = {"", "userID:", "customerID:", "password:"};
    engine::Point labelEnds[4];
    for (int row = 0; row < 4; ++row) {
        // With a height of 720 the rows stand at y 576, 506, 436 and 366, all ending at x 126. Row
        // 0 gets no box; the boxes below use rows 1 to 3.
        labelEnds[row] = engine::Point(kLabelEndX, kFirstLabelY - kLabelStep * static_cast<float>(row));
        engine::Label* label = engine::Label::create(titles[row], kFont, kFontSize);
        // Anchored at the middle of its right edge, a label grows leftwards from the shared x. The
        // box is anchored at its left edge on the same point, so the two meet whatever the length
        // of the title.
        label->setAnchorPoint(engine::Point(1.0f, 0.5f));
        label->setPosition(labelEnds[row]);
        backdrop->addChild(label);
    }
    m_userIdBox = addBox(labelEnds[1]);
    m_accountBox = addBox(labelEnds[2]);
    m_passwordBox = addBox(labelEnds[3]);
    if (!m_userIdBox || !m_accountBox || !m_passwordBox) return false;
    m_passwordBox->setInputFlag(kEditBoxInputFlagPassword);
    // Only the agent's account and password are prefilled; the user id has to be typed for each
    // login.
    const DeveloperSettings& settings = DeveloperSettings::current();
    m_accountBox->setText(settings.agentAccount.c_str());
    m_passwordBox->setText(settings.agentPassword.c_str());

    // Both buttons stand at y 144. They are centred at x 126 and at 126 + 320 * 4 / 5 = 382, so
    // with a width of 140 they cover 56 to 196 and 312 to 452 and do not overlap.
    m_sureButton = addButton(backdrop, "userID login", engine::Point(labelEnds[1].x, kButtonY),
                             &CustomerServiceScene::onSurePressed);
    m_cancelButton = addButton(backdrop, "Skip", engine::Point(labelEnds[1].x + kBoxSize.width * 4.0f / 5.0f, kButtonY),
                               &CustomerServiceScene::onCancelPressed);
    addChild(backdrop);
    return m_sureButton && m_cancelButton;
}

CUIEditBox* CustomerServiceScene::addBox(const engine::Point& labelEnd)
{
    // A missing background picture makes the box null, which init turns into a failure of the
    // whole scene.
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(kBoxBackground);
    CUIEditBox* box = background ? CUIEditBox::create(kBoxSize, background) : nullptr;
    if (!box) return nullptr;
    box->setAnchorPoint(engine::Point(0.0f, 0.5f));
    box->setPosition(labelEnd);
    box->setInputMode(kEditBoxInputModeAny);
    addChild(box, kBoxZOrder);
    return box;
}

engine::ControlButton* CustomerServiceScene::addButton(engine::Node* parent, const char* title,
                                                        const engine::Point& place,
                                                        void (CustomerServiceScene::*handler)(engine::Ref*, unsigned int))
{
    engine::NineSliceSprite* normal = engine::NineSliceSprite::create(kButtonNormal);
    if (!normal) return nullptr;
    engine::ControlButton* button = engine::ControlButton::create(engine::Label::create(title, kFont, kFontSize), normal);
    if (!button) return nullptr;
    // The highlighted picture is optional: without it the button keeps working with its normal
    // background, whereas a missing normal picture gives no button at all.
    if (engine::NineSliceSprite* highlighted = engine::NineSliceSprite::create(kButtonHighlighted)) {
        button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    }
    button->setPreferredSize(kButtonSize);
    button->setAnchorPoint(engine::Point(0.5f, 0.0f));
    button->setPosition(place);
    button->addTargetWithActionForControlEvents(this, engine::controlSelector(handler), engine::kControlEventTouchUpInside);
    parent->addChild(button);
    return button;
}

void CustomerServiceScene::onSurePressed(engine::Ref*, unsigned int)
{
    // The order of the entries decides which message appears. With both the user id and the
    // password empty, only the user id is asked for, and the loop ends there.
    const struct {
        CUIEditBox* box;
        const char* missing;
    } entries[] = {{m_userIdBox, "Input UserID"}, {m_accountBox, "Input CustomerID"}, {m_passwordBox, "Input Password"}};
    for (const auto& entry : entries) {
        if (isEmpty(entry.box)) {
            engine::NativeMessageBox::show(entry.missing, "");
            return;
        }
    }
    // The scene passes itself as the receiver of the reply, which is why onExit has to withdraw
    // it.
    HttpConnectManager::shareConnectManager()->sendCSLoginRequest(m_userIdBox->getText(), m_accountBox->getText(),
                                                                  m_passwordBox->getText(), this);
}

void CustomerServiceScene::onCancelPressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->showLoginSplash(); // this scene is replaced
}

void CustomerServiceScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // A reply that does not pass the check for the login command is dropped before its body is
    // decoded.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Login, header)) return;
    GameDataManager* data = GameDataManager::shareManager();
    // The body is moved into the decoder and must not be read afterwards; the result is taken from
    // loginInfo, which the decoder's success makes current.
    if (!data->decodeLoginProtoData(std::move(content))) return;
    const int result = data->loginInfo->result;
    // Two results count as accepted, plain success and the lucky-draw login. Any other one shows
    // the server's reason and leaves the form open for another try.
    if (result != LoginEnum_LoginResulttType_SUCCESS && result != LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW) {
        PopTipsView::showPopMessage(this, data->loginInfo->reason.c_str());
        return;
    }
    // The record is the one the logged-in screen goes on from: the agent plays as that player.
    const UserInfo* player = data->getPlayerInfo();
    // The record has to be saved before the navigator call, since the screen shown next logs in
    // from it.
    UserData::saveAccountData(player->account, player->token, player->userId, player->oid, player->sid);
    ScenesManager::shareManage()->showAutoLoginLayer(); // this scene is replaced
}

void CustomerServiceScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showErrorMessage(this, text);
}

void CustomerServiceScene::onExit()
{
    // Withdrawn before the base class leaves the stage, so the connector keeps no pointer to a
    // scene that is going away.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Scene::onExit();
}

#endif
