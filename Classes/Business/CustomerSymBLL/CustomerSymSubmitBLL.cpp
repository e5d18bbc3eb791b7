#include "Business/CustomerSymBLL/CustomerSymSubmitBLL.h"

#include "AppShell/ScenesManager.h"
#include "Business/CustomerSymBLL/CustomerSymSubmitProObj.h"
#include "Data/CustomerSymDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/PlatformData.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CustomerSym/CustomerSymSceneManager.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/touch/Touch.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <array>

namespace {

constexpr const char* kBoxImage = "Texture/NEW/UI_ShuRuKuang.png";
constexpr const char* kPlaceholder = "问题描述...";
constexpr const char* kFont = "helvetica";
constexpr int kFontSize = 18;

CustomerSymDataManager* service()
{
    return GameDataManager::shareManager()->getCustomerSymDataManager();
}

bool answers(RequestEnum_Command command, const ResponseHeader& header)
{
    return HttpConnectManager::shareConnectManager()->checkCommandForHeader(command, header);
}

} // namespace

CustomerSymSubmitBLL* CustomerSymSubmitBLL::create()
{
    return engine::createAutoreleased<CustomerSymSubmitBLL>();
}

CUIEditBox* CustomerSymSubmitBLL::createCUIEditBox(const engine::NineSliceSprite* frame) const
{
    if (!frame) return nullptr;
    CUIEditBox* box = CUIEditBox::create(frame->getContentSize(), engine::NineSliceSprite::create(kBoxImage));
    if (!box) return nullptr;
    box->setAnchorPoint(frame->getAnchorPoint());
    box->setPosition(frame->getPosition());
    box->setPlaceHolder(kPlaceholder);
    box->setFont(kFont, kFontSize);
    box->setPlaceholderFontName(kFont);
    box->setPlaceholderFontColor(engine::Color3B(255, 255, 255));
    box->setInputMode(kEditBoxInputModeAny);
    return box;
}

CustomerServiceSystemEnum_QuestionType CustomerSymSubmitBLL::checkTouchType(CustomerServiceSystemEnum_QuestionType current,
                                                                           const engine::Touch* touch,
                                                                           const CustomerSymSubmitProObj& widgets) const
{
    const std::array<std::pair<engine::Sprite*, CustomerServiceSystemEnum_QuestionType>, 3> options = {{
        {widgets.m_SelectedBG1, CustomerServiceSystemEnum_QuestionType_RECHARGE},
        {widgets.m_SelectedBG2, CustomerServiceSystemEnum_QuestionType_LOSE},
        {widgets.m_SelectedBG3, CustomerServiceSystemEnum_QuestionType_OTHER},
    }};
    for (const auto& [option, type] : options) {
        if (!option) continue;
        const engine::Size size = option->getTextureRect().size;
        const engine::Rect area(0.0f, 0.0f, size.width, size.height);
        if (!area.containsPoint(option->convertToNodeSpace(touch->getLocation()))) continue;
        if (widgets.m_Selected) widgets.m_Selected->setPosition(option->getPosition());
        return type;
    }
    return current;
}

void CustomerSymSubmitBLL::onExecuteHttpReceiveData(CustomerSym_Submit_Req_Type code, const ResponseHeader& header,
                                                    const std::string& content) const
{
    ScenesManager::shareManage()->dimissLoading();
    if (code == SUBMIT_REQ_IS_BIND) {
        if (!answers(RequestEnum_Command_PlatformService, header)) return;
        if (GameDataManager::shareManager()->getPlatformData()->decodePlatformProtoData(content)) {
            ScenesManager::shareManage()->showSetScene(); // replaces the submit screen
        }
        return;
    }
    if (!answers(RequestEnum_Command_CustomerService, header)) return;
    const bool accepted = service()->decodeGetCustomerSymSubmitResult(content);
    const std::string reason = service()->getErrorMessage();
    if (accepted) CustomerSymSceneManager::shareManager()->reSetCustomerSymSubmitInputBox();
    // A reply without a reason has nothing to tell.
    if (reason.empty()) return;
    if (accepted) {
        WindowsTips::showMessageBox(reason.c_str());
    } else {
        PopTipsView::showPopMessage(nullptr, reason.c_str());
    }
}
