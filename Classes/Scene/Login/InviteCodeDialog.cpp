/*
 * Takes an invite code from the player, sends it with the user id and chooses the next screen by
 * the answer. The layout supplies the OK button, while onNodeLoaded adds the code box and the back
 * button in code. OK passes this dialog as the delegate of its request, and the answer comes back
 * through onExecuteHttpReceiveData, which decodes it into the shared GameDataManager and reads the
 * result from there. Replies are listened for between onEnter and onExit.
 */
#include "Scene/Login/InviteCodeDialog.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "LoginService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kBoxBackground = "Texture/NEW/UI_DL_ShuRuKuang.png";
constexpr const char* kPlaceholder = "请输入邀请码";
constexpr const char* kPlaceholderFont = "helvetica";
constexpr int kPlaceholderFontSize = 18;
// The OK button and the box are served before the dialog itself.
constexpr int kItemsAhead = 3;
// OK and back side by side where the layout has OK alone.
constexpr float kButtonsY = 295.0f;
constexpr float kSureX = 170.0f;
constexpr float kBackX = 310.0f;
constexpr const char* kBackTitle = "返回";
constexpr const char* kButtonBackground = "Texture/NEW/UI_AnNiu.png";
constexpr const char* kButtonFont = "Helvetica";
constexpr float kButtonFontSize = 20.0f;
const engine::Size kButtonSize(120.0f, 44.0f);

} // namespace

InviteCodeDialog* InviteCodeDialog::create()
{
    return engine::createAutoreleased<InviteCodeDialog>();
}

void InviteCodeDialog::onSurePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The box is null when it could not be made; the press then counts as one with an empty code.
    const std::string code = m_codeBox ? m_codeBox->getText() : "";
    if (code.empty()) return;
    // The loading display goes up only once a request is certain to follow, because it is the
    // reply that takes it down.
    ScenesManager::shareManage()->showLoading("Loading......");
    HttpConnectManager::shareConnectManager()->sendInviteCodeVerificationRequest(
        GameDataManager::shareManager()->getPlayerInfo()->userId, code, this);
}

void InviteCodeDialog::onBackPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showAutoLoginLayer(); // this dialog goes with the replaced scene
}

// The priorities are worked out from the dialog's own, so they must be set again whenever that
// changes. A lower number is served first: with the dialog at -10, these three go to -13. Each
// pointer is tested, as a widget may not have been bound or made.
void InviteCodeDialog::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    if (m_ButtonSure) dispatcher.setPriority(getTouchPriority() - kItemsAhead, m_ButtonSure);
    if (m_backButton) dispatcher.setPriority(getTouchPriority() - kItemsAhead, m_backButton);
    if (m_codeBox) dispatcher.setPriority(getTouchPriority() - kItemsAhead, m_codeBox);
}

void InviteCodeDialog::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // Comes before the header check, so a reply meant for another screen takes the loading display
    // down too.
    navigator->dimissLoading();
    GameDataManager* data = GameDataManager::shareManager();
    // A late reply to another screen's request is not this dialog's answer.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Login, header)) return;
    // The content is moved away here and must not be read afterwards. The decoded answer lands in
    // loginInfo, which the next test reads; a body that does not decode leaves the dialog as it
    // is.
    if (!data->decodeInviteCodeProtoData(std::move(content))) return;
    // A careerType of -1 stands for a player without a role. So SUCCESS with -1 removes just this
    // dialog and uncovers the screen below, while SUCCESS with 2 replaces the whole scene.
    if (data->loginInfo->result != LoginEnum_LoginResulttType_SUCCESS) {
        WindowsTips::showMessageBox("无效邀请码");
    } else if (data->getPlayerInfo()->careerType == -1) {
        navigator->removeSubLayer(this); // back to role creation or the enter-game layer
    } else {
        navigator->showAutoLoginLayer(); // this dialog goes with the replaced scene
    }
}

void InviteCodeDialog::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showFailure(text);
}

void InviteCodeDialog::onEnter()
{
    SubLayer::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

// Undoes the registration of onEnter; without it the connector would still hold a dialog that has
// left the stage.
void InviteCodeDialog::onExit()
{
    SubLayer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& InviteCodeDialog::layoutBindings() const
{
    // Built on the first call and shared by every dialog. The strings have to match the names in
    // the layout file. The back button has no entry, since addBackButton connects it itself.
    static const auto table = engine::LayoutBindings<InviteCodeDialog>()
                                  .member("m_ButtonSure", &InviteCodeDialog::m_ButtonSure)
                                  .control("onSurePressed", &InviteCodeDialog::onSurePressed);
    return table;
}

void InviteCodeDialog::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_codeBox) return;
    // Made ahead of the box, so the way back is there even when the box cannot be created.
    addBackButton();
    m_codeBox = CUIEditBox::create(engine::Size(200.0f, 40.0f), engine::NineSliceSprite::create(kBoxBackground));
    if (!m_codeBox) return;
    m_codeBox->setAnchorPoint(engine::Point(0.0f, 0.0f));
    m_codeBox->setPosition(160.0f, 350.0f);
    m_codeBox->setPlaceHolder(kPlaceholder);
    m_codeBox->setPlaceholderFont(kPlaceholderFont, kPlaceholderFontSize);
    m_codeBox->setPlaceholderFontColor(engine::Color3B(255, 255, 255));
    m_codeBox->setInputMode(kEditBoxInputModeSingleLine);
    addChild(m_codeBox);
}

void InviteCodeDialog::addBackButton()
{
    m_backButton = engine::ControlButton::create(engine::Label::create(kBackTitle, kButtonFont, kButtonFontSize),
                                                 engine::NineSliceSprite::create(kButtonBackground));
    if (!m_backButton) return;
    m_backButton->setPreferredSize(kButtonSize);
    m_backButton->setPosition(kBackX, kButtonsY);
    // Fires when the finger lifts inside the button, so sliding off before lifting cancels the
    // press.
    m_backButton->addTargetWithActionForControlEvents(
        this, engine::controlSelector(&InviteCodeDialog::onBackPressed), engine::kControlEventTouchUpInside);
    addChild(m_backButton);
    // OK leaves its layout position only once there is a back button to make room for. The two
    // positions are 140 apart and the back button is 120 wide.
    if (m_ButtonSure) m_ButtonSure->setPosition(kSureX, kButtonsY);
}

InviteCodeDialogNodeLoader* InviteCodeDialogNodeLoader::loader()
{
    return engine::createAutoreleased<InviteCodeDialogNodeLoader>();
}

InviteCodeDialog* InviteCodeDialogNodeLoader::load()
{
    return LayoutLoader::load<InviteCodeDialog>(loader());
}
