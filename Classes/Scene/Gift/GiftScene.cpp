/*
 * Runs the gift list screen: a table over the gift data, and requests whose replies come back to
 * one handler. Each request first records its purpose in m_PendingRequest, and the handler picks
 * the decoding by that value alone, so it must be set before sending. Taking a gift is a chain of
 * take, reply, list request on a later frame, list reply and goods box, under one loading overlay.
 * Entering registers the screen with the gift data and starts the guide check; leaving undoes the
 * registration, timers and reply slot.
 */
#include "Scene/Gift/GiftScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GameGift.h"
#include "Data/GiftDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/CommonGetGoodsTips.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Gift/GiftCdKeyScene.h"
#include "Scene/Gift/GiftListItem.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include "giftService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kCellSize(436, 103);
const engine::Point kItemPlace(0, 2);
constexpr float kTableShortening = 5.0f;
constexpr int kScreenZOrder = 99;
constexpr int kFirstLevelGuide = 0;

struct GuideTip {
    int step;
    engine::Size hole;
    engine::Point corner;
    // The step's bubble stands alone: every pop-up goes first.
    bool closesPopUps;
};

// Step 39 opens a 456 x 100 hole at (10, 460) and leaves pop-ups alone; step 41 clears them first.
// A step without an entry, such as 40, is not this screen's.
const GuideTip kGuideTips[] = {
    {39, engine::Size(456, 100), engine::Point(10, 460), false},
    {41, engine::Size(96, 73), engine::Point(0, 0), true},
};

} // namespace

GiftScene* GiftScene::create()
{
    return engine::createAutoreleased<GiftScene>();
}

// Without gift data the screen fails to initialise, which is why the other methods use m_GiftData
// unchecked.
bool GiftScene::init()
{
    if (!engine::Layer::init()) return false;
    m_GiftData = GameDataManager::shareManager()->getGiftDataManager();
    return m_GiftData != nullptr;
}

// Puts up no overlay of its own; after a take, the one shown by the touch is still there.
void GiftScene::sendGiftIndexRequest()
{
    m_PendingRequest = kListAfterTake;
    HttpConnectManager::shareConnectManager()->sendGiftListRequest(this);
}

void GiftScene::onCdkeyMenu(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    GiftCdKeyScene* entry = GiftCdKeySceneNodeLoader::load();
    if (!entry) return;
    entry->setAnchorPoint(engine::Point(0, 0));
    ScenesManager::shareManage()->addSubLayer(entry);
}

// The screen stays until the partner list has arrived and been decoded; only then does the reply
// handler show the more menu.
void GiftScene::onReturnItemPressed(engine::Ref*)
{
    m_PendingRequest = kReturn;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendHeroPartnerListRequest(this);
}

unsigned int GiftScene::numberOfCellsInTableView(CUITableView*)
{
    return m_GiftData->getGiftListSize();
}

engine::Size GiftScene::cellSizeForTable(CUITableView*)
{
    return kCellSize;
}

CUITableViewCell* GiftScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // Making and filling are separate steps: a new row is loaded and placed once, while a reused
    // one only needs updateItem with the new index.
    const auto make = [] {
        GiftListItem* item = GiftListItemNodeLoader::load();
        if (item) item->setPosition(kItemPlace);
        return item;
    };
    return table->dequeueRowCell(make, [index](GiftListItem* item) { item->updateItem(index); });
}

void GiftScene::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const GameGift* gift = cell ? m_GiftData->getGiftAt(static_cast<int>(cell->getIdx())) : nullptr;
    if (!gift) return;
    ScenesManager::shareManage()->showLoading("");
    // Only an ongoing gift asks for details; any other status is sent as a take. The recorded
    // purpose and the request type follow the same test, so the reply is decoded as what was asked
    // for.
    const bool ongoing = gift->status == GiftEnum_GiftStatus_Ongoing;
    m_PendingRequest = ongoing ? kDetail : kTake;
    HttpConnectManager::shareConnectManager()->sendGiftTakeRequest(
        "", static_cast<GiftEnum_GiftType>(gift->giftType),
        ongoing ? GiftEnum_GiftRequestType_DETAIL : GiftEnum_GiftRequestType_Take, this);
}

void GiftScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    // Handled first because this reply belongs to the hero service and would fail the gift check
    // made for the other purposes. If decoding fails, the screen simply stays.
    if (m_PendingRequest == kReturn) {
        navigator->dimissLoading();
        if (!connection->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
        if (GameDataManager::shareManager()->decodeMainScenePartnerData(std::move(content))) {
            navigator->showMainMoreLayer(); // replaces this screen
        }
        return;
    }
    if (m_PendingRequest == kTake) {
        // This branch skips the common overlay removal below, so every way out of it that does not
        // go on to the list must take the overlay down itself.
        if (!connection->checkCommandForHeader(RequestEnum_Command_Gift, header)) {
            navigator->dimissLoading();
            return;
        }
        if (m_GiftData->decodeGiftTakeProtoData(std::move(content))) {
            // The overlay stays up until the list has come back.
            scheduleOnce(engine::scheduleSelector(&GiftScene::requestListAfterTake), 0.0f);
            return;
        }
        navigator->dimissLoading();
        toastErrorMessage();
        return;
    }
    // Details and the list after a take arrive here, both ending their wait whatever the header
    // says.
    navigator->dimissLoading();
    if (!connection->checkCommandForHeader(RequestEnum_Command_Gift, header)) return;
    if (m_PendingRequest == kDetail) {
        if (!m_GiftData->decodeGiftDescProtoData(std::move(content))) {
            toastErrorMessage();
            return;
        }
        const GiftDescData* description = m_GiftData->getGiftDescData();
        showGoodsBox(description->title, description->resultTitle, description->progress);
        return;
    }
    if (!m_GiftData->decodeGiftListProtoData(std::move(content))) {
        toastErrorMessage();
        return;
    }
    if (m_GiftTable) m_GiftTable->reloadData();
    const GiftDescData* description = m_GiftData->getGiftDescData();
    // Same box as for details, but the third title is the next tips instead of the progress.
    showGoodsBox(description->title, description->resultTitle, description->nextTips);
}

void GiftScene::requestListAfterTake(float)
{
    sendGiftIndexRequest();
}

// A missing goods array gives a box with titles only. The goods come from the current description,
// so it must be decoded before this is called.
void GiftScene::showGoodsBox(const std::string& title, const std::string& title2, const std::string& title3)
{
    CommonGetGoodsTips* box = CommonGetGoodsTipsLoader::load();
    if (!box) return;
    engine::Array* goods = m_GiftData->getGiftDescData()->goods;
    for (std::size_t i = 0; goods && i < goods->count(); ++i) {
        const auto* item = static_cast<const GiftGoodItem*>(goods->objectAtIndex(i));
        box->addGoods("", item->goodsName, item->spriteId, item->count);
    }
    box->setTile(title, title2, title3);
    box->showGetGoodsTips();
    ScenesManager::shareManage()->addSubLayer(box);
}

void GiftScene::toastErrorMessage()
{
    PopTipsView::showPopMessage(nullptr, m_GiftData->getErrorMessage().c_str());
}

void GiftScene::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(nullptr, text);
}

void GiftScene::checkPlayerGuideInTheFuture()
{
    // Touch stays off until checkPlayerGuide runs, so no gift can be touched before the guide has
    // had its chance to appear.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&GiftScene::checkPlayerGuide), 0.0f);
}

// Touch comes back on for every guide type, whether or not a step was shown.
void GiftScene::checkPlayerGuide(float)
{
    if (GameDataManager::shareManager()->getPlayerInfo()->guideType == kFirstLevelGuide) {
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    setTouchEnabled(true);
}

// The result tells the guide manager whether this screen took the step; false means nothing was
// shown or closed.
bool GiftScene::checkPlayerGuideStep(int step)
{
    for (const GuideTip& tip : kGuideTips) {
        if (tip.step != step) continue;
        if (tip.closesPopUps) ScenesManager::shareManage()->removeAllSubLayer();
        PlayerGuideManager::shareManage()->newShowTipsGuide(tip.hole.width, tip.hole.height, tip.corner,
                                                            kFirstLevelGuide, step, this, true, false);
        return true;
    }
    return false;
}

void GiftScene::onEnter()
{
    engine::Layer::onEnter();
    if (!m_GiftTable) makeGiftTable();
    m_GiftData->setGiftScene(this);
    checkPlayerGuideInTheFuture();
    setZOrder(kScreenZOrder);
}

void GiftScene::makeGiftTable()
{
    if (!m_GiftContentBG) return;
    const engine::Size& frame = m_GiftContentBG->getContentSize();
    // A 456 x 605 frame centred at (240, 400) gives a 456 x 600 view with its lower left corner at
    // (12, 100), so the 5 units are shared between top and bottom.
    const engine::Size view(frame.width, frame.height - kTableShortening);
    m_GiftTable = CUITableView::create(this, view);
    if (!m_GiftTable) return;
    m_GiftTable->setDirection(kCUIScrollViewDirectionVertical);
    m_GiftTable->setTouchEnabled(true);
    m_GiftTable->setAnchorPoint(engine::Point(0, 0));
    const engine::Point& centre = m_GiftContentBG->getPosition();
    m_GiftTable->setPosition(engine::Point(centre.x - view.width / 2, centre.y - view.height / 2));
    m_GiftTable->setDelegate(this);
    addChild(m_GiftTable);
    m_GiftTable->setVerticalShowInAnimation(true);
    m_GiftTable->enableScrollBar();
    // The first fill comes last, when direction, place and delegate are already set.
    m_GiftTable->reloadData();
}

void GiftScene::onExit()
{
    m_GiftData->releaseGiftData();
    m_GiftData->setGiftScene(nullptr);
    // Drops a pending guide check or list request, so neither runs for a screen that has left the
    // stage.
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& GiftScene::layoutBindings() const
{
    using T = GiftScene;
    // One table serves all instances. The strings are the layout's names for the two members and
    // two menu handlers, so they must change together with the layout file.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_GiftContentBG", &T::m_GiftContentBG)
                                  .member("m_ButtonReturn", &T::m_ButtonReturn)
                                  .menu("onCdkeyMenu", &T::onCdkeyMenu)
                                  .menu("onReturnItemPressed", &T::onReturnItemPressed);
    return table;
}

GiftSceneLoader* GiftSceneLoader::loader()
{
    return engine::createAutoreleased<GiftSceneLoader>();
}

GiftScene* GiftSceneLoader::load()
{
    return LayoutLoader::load<GiftScene>(loader());
}
