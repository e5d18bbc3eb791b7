/*
 * Shows the guild's mine and sends its requests: two grades of digging, buying more ore and the
 * way back. The screen itself only records which request is pending; reading a reply and writing
 * the labels is left to a separate logic object, which gets the labels, the pending value and the
 * reply. Both objects are made in init, before the layout binds its widgets or a reply arrives.
 * Leaving drops the logic and the mine's data, so the exit steps also end the handling of replies.
 */
#include "Scene/Clique/CliqueMountain.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueFunctionReplies.h"
#include "Business/CliqueBLL/CliqueMountainLabelObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/ui/Label.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;

} // namespace

CliqueMountain* CliqueMountain::create()
{
    return engine::createAutoreleased<CliqueMountain>();
}

bool CliqueMountain::init()
{
    if (!engine::Node::init()) return false;
    // Has to exist before the layout is bound, because the bindings reach through m_Labels to the
    // label fields inside it.
    m_Labels = CliqueMountainLabelObj::create();
    auto* logic = new CliqueMountainBLL();
    m_Logic = logic;
    // The new object starts with one reference and m_Logic adds a second; this gives up the first,
    // so m_Logic alone keeps it alive.
    logic->release();
    return true;
}

void CliqueMountain::onNormalOreButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendDig(Clique_Mountain_Normal_Ore, CliqueEnum_CliqueExploitType_NORMAL);
}

void CliqueMountain::onSurperOreButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendDig(Clique_Mountain_Super_Ore, CliqueEnum_CliqueExploitType_HIGH);
}

// Both digs send the same request type and differ in the exploit type; the mammon and soul
// building arguments are the same for both. The pending value is later handed to the logic with
// the reply.
void CliqueMountain::sendDig(Clique_Mountain_Request_Type pending, CliqueEnum_CliqueExploitType exploitType)
{
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueFunctionRequest(this, CliqueEnum_CliqueRequestType_EXPLOIT, exploitType,
                                                  CliqueEnum_CliqueMammonType_LOWER,
                                                  CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
}

// Nothing is bought by the press itself: sendAddOreRequest runs once the box is confirmed, and
// only then does the pending value change.
void CliqueMountain::onBuyOreButton(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // The box keeps this screen alive while it is open.
    YesNoBox::askFor(this, GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kBuyQuestion).c_str(),
                     YesNoBox::kCliqueAddOre, engine::callFuncSelector(&CliqueMountain::sendAddOreRequest));
}

void CliqueMountain::sendAddOreRequest()
{
    m_Pending = Clique_Mountain_Add_Ore;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_BUY_EXPLOIT_COUNT);
}

// The way is fetched once and used for both the pending value and the request, so the reply is
// read as the one asked for. A way other than More is recorded as the return to the index.
void CliqueMountain::onReturnMenu(engine::Ref*)
{
    const CliqueFunctionReplies::WayBack way = CliqueFunctionReplies::takeWayBack();
    m_Pending = way == CliqueFunctionReplies::WayBack::More ? Clique_Mountain_Return_More : Clique_Mountain_Return_Index;
    CliqueFunctionReplies::sendWayBack(this, way);
}

void CliqueMountain::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The logic outlives this screen when a way back replaces it.
    engine::Retained<CliqueMountainBLL> logic;
    logic = m_Logic.get();
    engine::Retained<CliqueMountainLabelObj> labels;
    // Held as well, since replacing the screen can destroy it and its reference to the labels
    // while the logic is still using them.
    labels = m_Labels.get();
    // After onExit the logic is null and a reply that still arrives is ignored.
    if (logic) logic->onExecuteSceneHttpReceiveData(labels, m_Pending, header, content); // may replace this screen
}

void CliqueMountain::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CliqueMountain::onEnter()
{
    setZOrder(kZOrder);
    // Fills the labels from the logic before the base class enters the stage, so they hold their
    // figures from the start.
    if (m_Logic) m_Logic->updateMessage(m_Labels);
    engine::Node::onEnter();
}

void CliqueMountain::onExit()
{
    engine::Node::onExit();
    // Lets go of the screen's reference only; a reply handler still running keeps its own until it
    // returns.
    m_Logic = nullptr;
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    // Cleared only while the manager still points at this screen, so that a newer mine screen
    // already registered there is not forgotten.
    if (screens->getCliqueMountain() == this) screens->sendCliqueHallMountainNULL();
    GameDataManager::shareManager()->getCliqueDataManager()->releaseMountainData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& CliqueMountain::layoutBindings() const
{
    using T = CliqueMountain;
    using L = CliqueMountainLabelObj;
    // Labels take two steps, first the holder in m_Labels and then the field inside it, while the
    // buttons are bound to this screen's own handlers.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_OreCount", &T::m_Labels, &L::m_OreCount)
                                  .member("m_MiningCount", &T::m_Labels, &L::m_MiningCount)
                                  .menu("onBuyOreButton", &T::onBuyOreButton)
                                  .menu("onReturnMenu", &T::onReturnMenu)
                                  .control("onNormalOreButton", &T::onNormalOreButton)
                                  .control("onSurperOreButton", &T::onSurperOreButton);
    return table;
}

CliqueMountainLoader* CliqueMountainLoader::loader()
{
    return engine::createAutoreleased<CliqueMountainLoader>();
}

CliqueMountain* CliqueMountainLoader::load()
{
    return LayoutLoader::load<CliqueMountain>(loader());
}
