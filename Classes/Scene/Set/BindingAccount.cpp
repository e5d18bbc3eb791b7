#include "Scene/Set/BindingAccount.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/PlatformData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/LoginUtil.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"

#include "PlatformService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>
#include <iterator>

namespace {

const engine::Size kBoxSize(200.0f, 40.0f);
constexpr const char* kLoadingText = "Loading......";
// The texts the layout file gives; the length text is kept though no length is checked.
const char* const kTextProperties[] = {"Input_Account", "Account_Error", "Input_Password", "Password_Error",
                                       "Password_Length_Error"};

std::string textOf(CUIEditBox* box)
{
    return box ? box->getText() : "";
}

} // namespace

BindingAccount* BindingAccount::create()
{
    return engine::createAutoreleased<BindingAccount>();
}

void BindingAccount::onBindingPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    std::string account = textOf(m_AccountBox);
    std::string password = textOf(m_PasswordBox);
    if (const char* fault = entryFault(account, password, textOf(m_PassConfirmBox))) {
        showTips(textProperty(fault).c_str());
        return;
    }
    ScenesManager::shareManage()->showLoading(kLoadingText);
    LoginUtil::accountBinding(GameDataManager::shareManager()->getPlayerInfo()->account, account, password, this);
}

const char* BindingAccount::entryFault(const std::string& account, const std::string& password,
                                       const std::string& confirmation) const
{
    // Spaces are kept: the platform decides what a name may hold.
    if (account.empty()) return "Input_Account";
    if (password.empty()) return "Input_Password";
    // A mistyped password would be bound without the player knowing it.
    if (confirmation != password) return "Password_Error";
    return nullptr;
}

void BindingAccount::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

void BindingAccount::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // A late reply to another screen's request is not the binding's answer.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_PlatformService, header)) {
        return;
    }
    PlatformData* answer = GameDataManager::shareManager()->getPlatformData();
    if (answer->decodePlatformProtoData(std::move(content))) {
        if (answer->result == PlatformServiceEnum_PlatformResulttType_SUCCESS) {
            keepBinding();
        } else {
            PopTipsView::showPopMessage(nullptr, answer->resultReason.c_str());
        }
    }
    ScenesManager::shareManage()->showSetScene(); // closes this pop-up
}

void BindingAccount::keepBinding()
{
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    player->isBindedAccount = true;
    GameDataManager::shareManager()->getPlatformData()->binded = true;
    // The name in memory stays until the settings screen reads the record back.
    UserData::saveAccountData(textOf(m_AccountBox), player->token, player->userId, player->oid, player->sid);
}

void BindingAccount::onExecuteHttpError(int, const char*)
{
    ScenesManager::shareManage()->dimissLoading();
}

void BindingAccount::onEnter()
{
    if (m_CurrentAccount) m_CurrentAccount->setString(GameDataManager::shareManager()->getPlayerInfo()->account.c_str());
    SetPage::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void BindingAccount::onExit()
{
    SetPage::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

std::vector<engine::TouchDelegate*> BindingAccount::raisedItems() const
{
    return {m_ReturnMenu.get(), m_Binding.get(), m_AccountBox, m_PasswordBox, m_PassConfirmBox};
}

bool BindingAccount::assignCustomProperty(engine::Ref*, const char* propertyName,
                                          const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    const bool known = std::find(std::begin(kTextProperties), std::end(kTextProperties), name) != std::end(kTextProperties);
    if (!known || value.getType() != engine::LayoutPropertyValue::Type::String) return false;
    m_Texts[name] = value.stringValue();
    return true;
}

const std::string& BindingAccount::textProperty(const std::string& name) const
{
    static const std::string none;
    const auto text = m_Texts.find(name);
    return text == m_Texts.end() ? none : text->second;
}

const engine::LayoutBindingTable& BindingAccount::layoutBindings() const
{
    using T = BindingAccount;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CurrentAccount", &T::m_CurrentAccount)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_ReturnMenuItem", &T::m_ReturnMenuItem)
                                  .member("m_Account", &T::m_Account)
                                  .member("m_Password", &T::m_Password)
                                  .member("m_PassConfirm", &T::m_PassConfirm)
                                  .member("m_Binding", &T::m_Binding)
                                  .menu("onReturnMenuItemPressed", &T::onReturnMenuItemPressed)
                                  .control("onBindingPressed", &T::onBindingPressed);
    return table;
}

void BindingAccount::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (!m_AccountBox) m_AccountBox = addEditBox(kBoxSize, m_Account, Masking::Plain);
    if (!m_PasswordBox) m_PasswordBox = addEditBox(kBoxSize, m_Password, Masking::Masked);
    if (!m_PassConfirmBox) m_PassConfirmBox = addEditBox(kBoxSize, m_PassConfirm, Masking::Masked);
}

BindingAccountLoader* BindingAccountLoader::loader()
{
    return engine::createAutoreleased<BindingAccountLoader>();
}

BindingAccount* BindingAccountLoader::load()
{
    return LayoutLoader::load<BindingAccount>(loader());
}
