/*
 * Shows the worship activity's progress and sends the visit request, as well as index requests for
 * two neighbouring screens. One delegate method receives all the replies, and m_PendingRequest,
 * set before each send, decides which handler reads them. The handlers decode into shared data
 * managers and then open a dialog or another screen, or toast the reason. The worshipVisited flag
 * in the activity-gift data tells the gift dialog whether a visit or a plain tap opened it.
 */
#include "Scene/Activity/WorshipScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ActivityGiftData.h"
#include "Data/FirstChargeDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/FirstCharge/FirstChargeSceneManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "FirstRechargeGiftService.pb.h"
#include "GeneralActivityService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
// The number of visits whose picture is the five-visit one.
constexpr int kFiveVisits = 5;

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

WorshipScene* WorshipScene::create()
{
    return engine::createAutoreleased<WorshipScene>();
}

bool WorshipScene::init()
{
    if (!engine::Layer::init()) return false;
    m_GiftData = GameDataManager::shareManager()->getActivityGiftData();
    // Fails without the data, which the touch, reply and drawing code all dereference directly.
    return m_GiftData != nullptr;
}

void WorshipScene::onVisitButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Set before the request goes out, so the reply finds its handler.
    m_PendingRequest = kVisit;
    // Marks the dialog that an accepted reply opens as an after-visit one: closing it then asks
    // for the index again. A later tap sets the flag back to 0.
    m_GiftData->worshipVisited = 1;
    ScenesManager::shareManage()->showLoading("Loading......");
    connection()->sendActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_CLICK, "", this);
}

void WorshipScene::requestRushLevelNeighbour()
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_PendingRequest = kRushLevelIndex;
    // This request goes out under the same service command as the visit, so only m_PendingRequest
    // tells the two replies apart.
    connection()->sendRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, "", this);
}

void WorshipScene::requestFirstChargeNeighbour()
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    m_PendingRequest = kFirstChargeIndex;
    connection()->sendFirstChargeRequest(this, FirstRechargeGiftEnum_FirstRechargeGiftRequestType_INDEX);
}

void WorshipScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Runs before the dispatch, while the bar is still this screen's; an accepted neighbour reply
    // replaces the screen.
    if (m_TopMenu) m_TopMenu->reloadAtSharedOffset();
    // The pending value selects the handler, and the handler then checks the command in the
    // header. With kNoRequest nothing is decoded.
    if (m_PendingRequest == kVisit) {
        onVisitReply(header, std::move(content));
    } else if (m_PendingRequest == kRushLevelIndex) {
        onRushLevelReply(header, std::move(content));
    } else if (m_PendingRequest == kFirstChargeIndex) {
        onFirstChargeReply(header, std::move(content));
    }
}

void WorshipScene::onVisitReply(const ResponseHeader& header, std::string content)
{
    if (!connection()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService, header)) return;
    // The result is read only after a successful decode. A failed decode and a refusal by the
    // server both end at the toast below.
    if (m_GiftData->decodeWorshipGiftProtoData(std::move(content)) &&
        m_GiftData->result == GeneralActivityEnum_GeneralActivityResultType_SUCCESS) {
        // The counts on this screen are not redrawn here; closing the dialog requests the index,
        // which rebuilds the screen.
        ScenesManager::shareManage()->showWorshipSubLayer();
        return;
    }
    showReasonToast(nullptr, m_GiftData->reason);
}

void WorshipScene::onRushLevelReply(const ResponseHeader& header, std::string content)
{
    if (!connection()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService, header)) return;
    RushLevelGiftDataManager* gifts = GameDataManager::shareManager()->getRushLevelGiftDataManager();
    if (gifts->decodeRushLevelGiftIndex(std::move(content)) &&
        gifts->listResult == GeneralActivityEnum_GeneralActivityResultType_SUCCESS) {
        ScenesManager::shareManage()->showRushLevelGiftScene(); // replaces this screen
        return;
    }
    showReasonToast(nullptr, gifts->reason);
}

void WorshipScene::onFirstChargeReply(const ResponseHeader& header, std::string content)
{
    // First recharge has its own service command, unlike the other two requests.
    if (!connection()->checkCommandForHeader(RequestEnum_Command_FirstRechargeGiftService, header)) return;
    FirstChargeDataManager* firstCharge = GameDataManager::shareManager()->getFirstChargeDataManager();
    // Decoding alone decides here: unlike the other handlers, this one compares no separate result
    // code.
    if (firstCharge->decodeFirstChargeIndex(std::move(content))) {
        FirstChargeSceneManager::shareManager()->showFirstChargeScene(); // replaces this screen
        return;
    }
    showReasonToast(nullptr, firstCharge->getErrorMessage());
}

void WorshipScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void WorshipScene::onTouchFollowed(const engine::Point& began, const engine::Point& ended)
{
    // Stored before the test below, so getLastSwipe also reports touches that open nothing, such
    // as one ending on the bar.
    m_LastSwipe = BossIndexScene::swipeOf(began, ended);
    // Opens the dialog only for a touch that ends at or below the bar's bottom edge and is no
    // swipe. Ending at y 400 after 30 points sideways opens it; 80 points sideways, or an end at y
    // 600, does not.
    if (ended.y > BossIndexScene::kBarBottom || m_LastSwipe != Swipe::None) return;
    MusicUtil::shareManager()->playTouchEffect();
    // Cleared before the dialog opens, because the dialog chooses its title and its buttons' role
    // from this flag.
    m_GiftData->worshipVisited = 0;
    ScenesManager::shareManage()->showWorshipSubLayer();
}

void WorshipScene::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    // The bar is added on the first entry only; later entries reuse it.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    if (m_VisitButton) m_VisitButton->setTouchPriority(kVisitButtonPriority);
    showWorship();
    setZOrder(kScreenZOrder);
}

void WorshipScene::showWorship()
{
    // worshipGift must point at a gift before the screen enters the stage, as this runs on each
    // entry.
    const ActivityGiftItem& worship = *m_GiftData->worshipGift;
    if (m_VisitCountTips) {
        DataInfoFile* texts = GameDataManager::shareManager()->getDataInfo();
        // Two text pieces, the progress and a closing piece are joined into one string; 2 visits
        // of 5 needed put "2/5" in the middle.
        const std::string tips = texts->copyChineseNameAtKey("yi") + texts->copyChineseNameAtKey("can_bai") +
                                 std::to_string(worship.count) + "/" + std::to_string(worship.condition) +
                                 texts->copyChineseNameAtKey("ci");
        m_VisitCountTips->setString(tips.c_str());
    }
    if (m_Desc) {
        // Only a need of exactly five visits selects the five-visit picture; any other number, 3
        // for example, gets the general one.
        const char* picture = worship.condition == kFiveVisits ? kFiveVisitsPicture : kVisitsPicture;
        m_Desc->setDisplayFrame(ToolsUtil::createSpriteFromPath(picture)->displayFrame());
    }
    if (m_VisitButton && m_GiftData->hasCountToday) {
        // Both states get the visited look, so pressing the button does not bring the old one
        // back. Each needs a sprite of its own, since a node can have only one parent.
        for (unsigned int state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
            if (engine::NineSliceSprite* frame = engine::NineSliceSprite::create(kVisitedButton)) {
                m_VisitButton->setBackgroundSpriteForState(frame, state);
            }
        }
    }
}

void WorshipScene::onExit()
{
    engine::Layer::onExit();
    // Withdraws this screen as reply delegate, so a late reply is not delivered to it after it has
    // left the stage.
    connection()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& WorshipScene::layoutBindings() const
{
    using T = WorshipScene;
    // One table serves all instances. The control entry connects the layout's button event to the
    // visit handler by name, so renaming it on one side alone would break the connection.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_VisitButton", &T::m_VisitButton)
                                  .member("m_BG", &T::m_BG)
                                  .member("m_Desc", &T::m_Desc)
                                  .member("m_VisitCountTips", &T::m_VisitCountTips)
                                  .control("onVisitButtonPressed", &T::onVisitButtonPressed);
    return table;
}

WorshipSceneLoader* WorshipSceneLoader::loader()
{
    return engine::createAutoreleased<WorshipSceneLoader>();
}

WorshipScene* WorshipSceneLoader::load()
{
    return LayoutLoader::load<WorshipScene>(loader());
}
