#include "Scene/Login/AccountLayer.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/PlatformData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/LoginUtil.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/layout/LayoutPropertyValue.h"

#include "LoginService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>

namespace {

const char* const kBoxImage = "Texture/NEW/UI_DL_ShuRuKuang.png";
const char* const kPlaceholderFont = "helvetica";
constexpr int kPlaceholderFontSize = 18;
const char* const kGameLoginLoading = "Loading...";
// The geometry a form's file gives; "InputWidth" is kept but places nothing.
const char* const kGeometry[] = {"loginX", "loginY", "loginWidth", "loginHeight", "loginOffY", "InputWidth"};

} // namespace

AccountLayer::AccountLayer(std::vector<std::string> textProperties, std::vector<BoxPlace> boxes)
    : m_textNames(std::move(textProperties)), m_places(std::move(boxes))
{
}

bool AccountLayer::init()
{
    if (!engine::Layer::init()) return false;
    // The navigator places it by its anchor, the bottom centre its file gives it.
    setAnchorCountsForPosition(true);
    return true;
}

void AccountLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (m_step == kStepGameLogin) {
        if (LoginUtil::readLoginReply(header, std::move(content)) == LoginUtil::LoginAnswer::Ignored) return;
        onGameLoginResult(GameDataManager::shareManager()->loginInfo->result);
        return;
    }
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_PlatformService, header)) {
        return;
    }
    if (!GameDataManager::shareManager()->getPlatformData()->decodePlatformProtoData(std::move(content))) return;
    onPlatformAnswer();
}

void AccountLayer::onPlatformAnswer()
{
    const PlatformData* answer = GameDataManager::shareManager()->getPlatformData();
    if (answer->result != 0) {
        showTips(answer->resultReason.c_str());
        return;
    }
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->account = answer->account;
    player->oid = answer->oid;
    player->sid = answer->sid;
    loginInTheFuture();
}

void AccountLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showFailure(text);
}

void AccountLayer::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

void AccountLayer::loginInTheFuture()
{
    scheduleOnce(engine::scheduleSelector(&AccountLayer::login), 0.0f);
}

void AccountLayer::login(float)
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    sendGameRequest(kGameLoginLoading, [player, this] {
        LoginUtil::platformLogin(player->account.c_str(), player->oid.c_str(), player->sid.c_str(), this);
    });
}

void AccountLayer::sendPlatformRequest(const char* loadingText, const std::function<void()>& send)
{
    sendWithStep(kStepPlatform, loadingText, send);
}

void AccountLayer::sendGameRequest(const char* loadingText, const std::function<void()>& send)
{
    sendWithStep(kStepGameLogin, loadingText, send);
}

void AccountLayer::sendWithStep(Step step, const char* loadingText, const std::function<void()>& send)
{
    m_step = step;
    ScenesManager::shareManage()->showLoading(loadingText);
    send();
}

void AccountLayer::sendAccountLogin()
{
    const std::string account = boxText(0);
    const std::string password = boxText(1);
    if (account.empty()) {
        showTips(textProperty("InputAccountText").c_str());
        return;
    }
    if (password.empty()) {
        showTips(textProperty("InputPasswordText").c_str());
        return;
    }
    sendPlatformRequest("Loading...", [&] { LoginUtil::accountLogin(account, password, this); });
}

bool AccountLayer::assignCustomProperty(engine::Ref*, const char* propertyName, const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    if (std::find(m_textNames.begin(), m_textNames.end(), name) != m_textNames.end()) {
        if (value.getType() != engine::LayoutPropertyValue::Type::String) return false;
        m_texts[name] = value.stringValue();
        return true;
    }
    const bool geometry = std::find(std::begin(kGeometry), std::end(kGeometry), name) != std::end(kGeometry);
    if (!geometry || m_places.empty() || value.getType() != engine::LayoutPropertyValue::Type::Int) return false;
    m_numbers[name] = value.intValue();
    return true;
}

void AccountLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_boxes.empty()) createBoxes();
}

void AccountLayer::createBoxes()
{
    const engine::Size size(static_cast<float>(m_numbers["loginWidth"]), static_cast<float>(m_numbers["loginHeight"]));
    const float x = static_cast<float>(m_numbers["loginX"]);
    const float top = static_cast<float>(m_numbers["loginY"]);
    const float rowStep = static_cast<float>(m_numbers["loginOffY"]);
    for (const BoxPlace& place : m_places) {
        CUIEditBox* box = CUIEditBox::createWithPicture(size, kBoxImage);
        if (!box) {
            m_boxes.clear();
            return;
        }
        box->setAnchorPoint(engine::Point(0.0f, 0.0f));
        box->setPosition(engine::Point(x, top - place.rowsDown * rowStep + place.extraY));
        box->setPlaceHolder(textProperty(place.placeholder).c_str());
        box->setPlaceholderFont(kPlaceholderFont, kPlaceholderFontSize);
        box->setPlaceholderFontColor(engine::Color3B(255, 255, 255));
        box->setInputMode(place.account ? kEditBoxInputModeEmailAddr : kEditBoxInputModeSingleLine);
        if (place.password) box->setInputFlag(kEditBoxInputFlagPassword);
        addChild(box);
        m_boxes.push_back(box);
    }
}

void AccountLayer::onExit()
{
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

CUIEditBox* AccountLayer::box(std::size_t index) const
{
    return index < m_boxes.size() ? m_boxes[index] : nullptr;
}

const std::string& AccountLayer::textProperty(const std::string& name) const
{
    static const std::string none;
    const auto text = m_texts.find(name);
    return text == m_texts.end() ? none : text->second;
}

std::string AccountLayer::boxText(std::size_t index) const
{
    CUIEditBox* field = box(index);
    return field ? field->getText() : "";
}

void AccountLayer::emptyBoxes()
{
    for (CUIEditBox* field : m_boxes) field->setText("");
}

const char* AccountLayer::loginRefusalText(int result, const char* failText) const
{
    switch (result) {
    case LoginEnum_LoginResulttType_FAIL:
    case LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL:
        return textProperty(failText).c_str();
    case LoginEnum_LoginResulttType_LOGIN_ACCOUNT_NOT_EXIST:
        return textProperty("AccountNotExistText").c_str();
    case LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT:
        return textProperty("PasswordIncorrectText").c_str();
    default:
        return nullptr;
    }
}

void AccountLayer::keepAccountAndEnter()
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    UserData::saveAccountData(player->account, player->token, player->userId, player->oid, player->sid);
    ScenesManager::shareManage()->showAutoLoginLayer();
}

void AccountLayer::returnWithStoredAccount()
{
    std::string account, token, userId, oid, sid;
    UserData::loadAccountData(account, token, userId, oid, sid);
    if (!account.empty() && !GameDataManager::shareManager()->getPlayerInfo()->zoneName.empty()) {
        ScenesManager::shareManage()->showAutoLoginLayer();
    } else {
        ScenesManager::shareManage()->showManualLoginLayer();
    }
}
