/*
 * Runs a list whose rows come straight from the holder's offers and whose taps become server
 * requests. Each request notes its type in m_PendingRequestType and shows the loading cover; the
 * reply handler takes the cover down, decodes into the shared holder and uses the noted type to
 * choose what follows. The list is made once the layout is read, the labels are filled on
 * entering, and leaving withdraws this object as a receiver of replies.
 */
#include "Scene/GodHead/GodHeadExchangeLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/GodHead.h"
#include "Data/GodHeadData.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GodHead/GodHeadExchangeListItem.h"
#include "Scene/GodHead/GodHeadSceneManager.h"
#include "Scene/GodHead/GodHeadTools.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"

#include "GodHeadService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kScreenZOrder = 99;
constexpr const char* kLoading = "Loading ... ";

} // namespace

GodHeadExchangeLayer* GodHeadExchangeLayer::create()
{
    return engine::createAutoreleased<GodHeadExchangeLayer>();
}

bool GodHeadExchangeLayer::init()
{
    if (!engine::Layer::init()) return false;
    GameDataManager* hub = GameDataManager::shareManager();
    m_Player = hub->getPlayerInfo();
    m_Data = hub->getGodHeadData();
    // Without a player or a holder the screen is not created, so the other methods use m_Data
    // unchecked.
    return m_Player && m_Data;
}

void GodHeadExchangeLayer::updatePlayerInfo(engine::Label* silverLabel, engine::Label* ingotLabel,
                                            engine::Label* fragmentLabel)
{
    GodHeadTools::showPlayerValues(silverLabel, ingotLabel, fragmentLabel);
}

unsigned int GodHeadExchangeLayer::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(m_Data->getGodHeadCfgListSize());
}

engine::Size GodHeadExchangeLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(kRowWidth, kRowHeight);
}

CUITableViewCell* GodHeadExchangeLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    engine::log("[GodHeadExchangeLayer] tableCellAtIndex index : %d", static_cast<int>(idx));
    // The loader makes a row and the callback fills it. Filling it for the asked idx matters
    // because a dequeued cell can still show another offer.
    return table->dequeueRowCell(GodHeadExchangeListItemNodeLoader::load, [idx](GodHeadExchangeListItem* row) {
        row->updateTitleAtIndex(static_cast<int>(idx));
    });
}

void GodHeadExchangeLayer::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    const int index = static_cast<int>(cell->getIdx());
    engine::log("[GodHeadExchangeLayer] tableCellTouched index : %d", index);
    MusicUtil::shareManager()->playTouchEffect();
    // Row numbers are offer positions, so the cell's index finds the offer, while the server is
    // sent the offer's own id. If there is no offer at that position, no request is sent and no
    // loading cover appears.
    const GodHeadCfg* cfg = m_Data->getGodHeadCfgAt(index);
    if (!cfg) return;
    // Noted before sending, so that the reply handler can tell an exchange from a return. The
    // field holds one type at a time, that of the latest request.
    m_PendingRequestType = GodHeadEnum_GodHeadRequestType_ExchangeGodhead;
    HttpConnectManager::shareConnectManager()->sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_ExchangeGodhead,
                                                                  cfg->id, this);
    ScenesManager::shareManage()->showLoading(kLoading);
}

// Does not leave at once: it asks for the hunting index, and the screen is replaced only when a
// successful reply arrives. After a failure the player is still here.
void GodHeadExchangeLayer::onReturnPressed(engine::Ref*)
{
    engine::log("[GodHeadExchangeLayer] onReturnPressed");
    MusicUtil::shareManager()->playReturnEffect();
    m_PendingRequestType = GodHeadEnum_GodHeadRequestType_HuntIndex;
    ScenesManager::shareManage()->showLoading(kLoading);
    HttpConnectManager::shareConnectManager()->sendGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType_HuntIndex, this,
                                                                        0, true);
}

void GodHeadExchangeLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    engine::log("[GodHeadExchangeLayer] onExecuteHttpReceiveData");
    // Comes before all checks, so a reply that is ignored, unreadable or refused still takes the
    // cover down.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GodHead, header)) return;
    if (!m_Data->decodeGodHeadData(content)) return;
    // Shown before the result is tested, so the reason for a refusal reaches the player although
    // the method returns on the next line.
    PopTipsView::showPopMessage(this, m_Data->failReason.c_str());
    if (m_Data->result != GodHeadEnum_GodHeadResultTypeBuf_Success) return;
    if (m_PendingRequestType == GodHeadEnum_GodHeadRequestType_HuntIndex) {
        // This screen is being replaced, so the handler returns straight after and touches no
        // member.
        GodHeadSceneManager::showGodHeadMainLayer(); // replaces this screen
        return;
    }
    // An exchange spends fragments and may change the player's money.
    if (m_PendingRequestType == GodHeadEnum_GodHeadRequestType_ExchangeGodhead) {
        updatePlayerInfo(m_Silver, m_Ingot, m_Fragment);
    }
}

// Only the text is used, whatever the code; the noted request type stays until the next request
// sets it.
void GodHeadExchangeLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void GodHeadExchangeLayer::onEnter()
{
    engine::log("[GodHeadExchangeLayer] onEnter");
    engine::Layer::onEnter();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    updatePlayerInfo(m_Silver, m_Ingot, m_Fragment);
    setZOrder(kScreenZOrder);
}

void GodHeadExchangeLayer::onExit()
{
    engine::log("[GodHeadExchangeLayer] onExit");
    // Requests were sent with this object as their receiver, so the connector has to drop the
    // pointer before the screen is gone.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& GodHeadExchangeLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<GodHeadExchangeLayer>()
                                  .member("m_Silver", &GodHeadExchangeLayer::m_Silver)
                                  .member("m_Ingot", &GodHeadExchangeLayer::m_Ingot)
                                  .member("m_Fragment", &GodHeadExchangeLayer::m_Fragment)
                                  .member("m_ContentBG", &GodHeadExchangeLayer::m_ContentBG)
                                  .menu("onReturnPressed", &GodHeadExchangeLayer::onReturnPressed);
    return table;
}

void GodHeadExchangeLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // The callback can come more than once; the check on m_List keeps a second list from being
    // added, and without a content area there is nothing to size one by.
    if (m_List || !m_ContentBG) return;
    m_List = CUITableView::create(this, m_ContentBG->getContentSize());
    if (!m_List) return;
    m_List->setDelegate(this);
    m_List->setDirection(kCUIScrollViewDirectionVertical);
    // The list becomes a child of the screen, not of m_ContentBG, so taking over the area's size,
    // anchor and position is what lays it there.
    m_List->setAnchorPoint(m_ContentBG->getAnchorPoint());
    m_List->setPosition(m_ContentBG->getPosition());
    m_List->setVerticalFillOrder(kCUITableViewFillTopDown);
    // The screen now holds the list as a child; m_List is a plain pointer that relies on this.
    addChild(m_List);
    // Comes last, since loading the rows needs the delegate, direction and fill order set above.
    m_List->reloadData();
}

GodHeadExchangeLayerLoader* GodHeadExchangeLayerLoader::loader()
{
    return engine::createAutoreleased<GodHeadExchangeLayerLoader>();
}

GodHeadExchangeLayer* GodHeadExchangeLayerLoader::load()
{
    return LayoutLoader::load<GodHeadExchangeLayer>(loader());
}
