#include "Business/CustomerSymBLL/CustomerSymShared.h"

#include "AppShell/ScenesManager.h"
#include "Data/CustomerSymData.h"
#include "Data/CustomerSymDataManager.h"
#include "Data/CustomerSymReqData.h"
#include "Data/GameDataManager.h"
#include "Data/PlatformData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/base/Array.h"
#include "engine/touch/Touch.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"

#include "CustomerServiceSystemService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kBoxImage = "Texture/NEW/UI_ShuRuKuang.png";
constexpr const char* kPlaceholder = "问题描述...";
constexpr const char* kFont = "helvetica";
// The typed text's size: the box's own default would draw it taller than the box.
constexpr int kFontSize = 18;
constexpr const char* kBindStateLoading = "Loading ... ";

CustomerSymData* recordAt(engine::Array* records, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= records->count()) return nullptr;
    return static_cast<CustomerSymData*>(records->objectAtIndex(static_cast<std::size_t>(row)));
}

// The record is plainly owned: released as soon as the request is on its way.
void send(HttpDelegate* delegate, CustomerServiceSystemEnum_CustomerServiceSystemRequestType type,
          CustomerServiceSystemEnum_QuestionType questionType, CustomerServiceSystemEnum_EvaluateType verdict,
          const std::string& key, const std::string& content, int page)
{
    auto* record = new CustomerSymReqData(type, questionType, verdict, key, content, page);
    HttpConnectManager::shareConnectManager()->sendCustomerSymRequest(delegate, record);
    record->release();
}

} // namespace

namespace CustomerSymShared {

CustomerSymDataManager* data()
{
    return GameDataManager::shareManager()->getCustomerSymDataManager();
}

CustomerSymData* questionAt(int row)
{
    return recordAt(data()->getCustomerSymIndexData()->indexList, row);
}

CustomerSymData* messageAt(int row)
{
    return recordAt(data()->getCustomerSymIndexData()->descList, row);
}

CustomerSymData* openedQuestion()
{
    return questionAt(data()->getSelectItem());
}

void sendQuestion(HttpDelegate* delegate, CustomerServiceSystemEnum_QuestionType type, const std::string& parent,
                  const std::string& content)
{
    send(delegate, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT, type,
         CustomerServiceSystemEnum_EvaluateType_SATISFACTION, parent, content, 0);
}

void sendEvaluation(HttpDelegate* delegate, const std::string& questionId, CustomerServiceSystemEnum_EvaluateType verdict)
{
    send(delegate, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE,
         CustomerServiceSystemEnum_QuestionType_RECHARGE, verdict, questionId, "", 0);
}

void sendQuestionList(HttpDelegate* delegate, int page)
{
    send(delegate, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST,
         CustomerServiceSystemEnum_QuestionType_RECHARGE, CustomerServiceSystemEnum_EvaluateType_SATISFACTION, "", "", page);
}

void sendThread(HttpDelegate* delegate, const std::string& questionId, int page)
{
    send(delegate, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL,
         CustomerServiceSystemEnum_QuestionType_RECHARGE, CustomerServiceSystemEnum_EvaluateType_SATISFACTION, questionId,
         "", page);
}

void sendBindState(HttpDelegate* delegate)
{
    ScenesManager::shareManage()->showLoading(kBindStateLoading);
    HttpConnectManager::shareConnectManager()->sendPlatformIsBindRequest(
        GameDataManager::shareManager()->getPlayerInfo()->account, delegate);
}

bool answers(RequestEnum_Command command, const ResponseHeader& header)
{
    return HttpConnectManager::shareConnectManager()->checkCommandForHeader(command, header);
}

void answerBindState(const ResponseHeader& header, const std::string& content)
{
    if (!answers(RequestEnum_Command_PlatformService, header)) return;
    if (GameDataManager::shareManager()->getPlatformData()->decodePlatformProtoData(content)) {
        ScenesManager::shareManage()->showSetScene(); // replaces the asking screen
    }
}

void toastReason()
{
    const std::string reason = data()->getErrorMessage();
    if (!reason.empty()) PopTipsView::showPopMessage(nullptr, reason.c_str());
}

const char* questionLengthProblem(const std::string& text)
{
    if (text.empty()) return "NULL_TIPS";
    if (engine::decodeUtf8(text).size() < kShortestQuestion) return "LENGTH_TO_SMALL_TIPS";
    return nullptr;
}

CUIEditBox* createQuestionBox(const engine::Node* frame, CUIEditBoxInputMode inputMode)
{
    if (!frame) return nullptr;
    CUIEditBox* box = CUIEditBox::create(frame->getContentSize(), engine::NineSliceSprite::create(kBoxImage));
    if (!box) return nullptr;
    box->setAnchorPoint(frame->getAnchorPoint());
    box->setPosition(frame->getPosition());
    box->setPlaceHolder(kPlaceholder);
    box->setPlaceholderFontName(kFont);
    box->setPlaceholderFontColor(engine::Color3B(255, 255, 255));
    box->setInputMode(inputMode);
    box->setMaxLength(kLongestQuestion);
    box->setFont(kFont, kFontSize);
    return box;
}

int touchedOption(const engine::Touch* touch, engine::Sprite* mark, const std::array<engine::Sprite*, 3>& options)
{
    for (std::size_t at = 0; at < options.size(); ++at) {
        engine::Sprite* option = options[at];
        if (!option) continue;
        const engine::Size size = option->getTextureRect().size;
        const engine::Rect area(0.0f, 0.0f, size.width, size.height);
        if (!area.containsPoint(option->convertToNodeSpace(touch->getLocation()))) continue;
        if (mark) mark->setPosition(option->getPosition());
        return static_cast<int>(at);
    }
    return -1;
}

} // namespace CustomerSymShared
