/*
 * Shows one guild as a table row and sends the player's application to it, or the withdrawal of
 * one. The row keeps only an index into the hall list, set by updateMessage, and looks the guild
 * up again at the moment of sending. Both requests pass through sendForRow, which notes the kind
 * of request in m_Pending; the reply handler hands that note with the reply to the hall logic
 * shared through CliqueSceneManager. Labels and buttons sit in two holder objects that the layout
 * fills and the logic reads.
 */
#include "Scene/Clique/CliqueHallItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/CliqueBLL/CliqueHallSceneBLL.h"
#include "Business/CliqueBLL/CliqueHallItemButtonObj.h"
#include "Business/CliqueBLL/CliqueHallItemLabelObj.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kCancelQuestion = "clique_Cancel_Application";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CliqueHallItem* CliqueHallItem::create()
{
    return engine::createAutoreleased<CliqueHallItem>();
}

bool CliqueHallItem::init()
{
    if (!engine::Layer::init()) return false;
    // Both holders must exist before the layout is bound, since layoutBindings reaches the labels
    // and buttons through them. onEnter also uses m_Buttons without a test.
    m_Labels = CliqueHallItemLabelObj::create();
    m_Buttons = CliqueHallItemButtonObj::create();
    return true;
}

void CliqueHallItem::updateMessage(int index)
{
    // Table cells are reused, so one row object stands for different guilds in turn. The index has
    // to change together with the texts, or a press would act on the guild shown before.
    m_Index = index;
    CliqueSceneManager::shareManager()->getCliqueHallSceneBLL()->updateItemMessage(index, m_Labels, m_Buttons);
}

void CliqueHallItem::onApplicationButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendForRow(Clique_Hall_Request_Apply, CliqueEnum_CliqueRequestType_APPLY_JOIN_CLIQUE);
}

void CliqueHallItem::onAlreadyApplButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    YesNoBox* box = YesNoBoxNodeLoader::load();
    // Without the box nothing can be confirmed, so nothing is sent and the application stands.
    if (!box) return;
    box->setQuestion(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kCancelQuestion));
    box->setRequestCmd(YesNoBox::kCliqueCancelApplication);
    // The box keeps this row alive while it is open.
    box->setAskingObject(this, engine::callFuncSelector(&CliqueHallItem::sendCancelApplication));
    ScenesManager::shareManage()->addSubLayer(box);
}

void CliqueHallItem::sendCancelApplication()
{
    sendForRow(Clique_Hall_Request_Cancel, CliqueEnum_CliqueRequestType_CANCEL_JOIN_CLIQUE);
}

void CliqueHallItem::sendForRow(Clique_Hall_Request_Type pending, CliqueEnum_CliqueRequestType type)
{
    // The list may have changed since the row was filled, above all while the question box was
    // open. With no guild at the index the method leaves before it touches m_Pending, the stored
    // index or the loading sign.
    const CliqueHallItemData* guildShown = guild().getHallItemAt(m_Index);
    if (!guildShown) return;
    m_Pending = pending;
    // Leaves in the shared guild data which row the request is about; the id sent below comes from
    // the same index, so the two agree.
    guild().setHallSceneItemIndex(m_Index);
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, type, guildShown->cliqueId);
}

void CliqueHallItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The reference held here keeps the hall logic alive until the reply is handled, even if the
    // manager lets go of it during the call.
    engine::Retained<CliqueHallSceneBLL> logic;
    logic = CliqueSceneManager::shareManager()->getCliqueHallSceneBLL();
    logic->onExecuteSceneHttpReceiveData(m_Pending, header, content);
}

void CliqueHallItem::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void CliqueHallItem::onEnter()
{
    engine::Layer::onEnter();
    if (m_Buttons->m_OnApplicationButton) m_Buttons->m_OnApplicationButton->setTouchPriority(kApplicationTouchPriority);
}

void CliqueHallItem::onExit()
{
    // Takes the row off the connector before it leaves the stage, so that the connector no longer
    // keeps it as a receiver of replies.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueHallItem::layoutBindings() const
{
    using T = CliqueHallItem;
    using L = CliqueHallItemLabelObj;
    using B = CliqueHallItemButtonObj;
    // The entries with two member pointers go through a holder: first to m_Labels or m_Buttons of
    // the row, then to the field inside it. The table is built once and serves all rows.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CliqueName", &T::m_Labels, &L::m_CliqueName)
                                  .member("m_CliqueLevel", &T::m_Labels, &L::m_CliqueLevel)
                                  .member("m_CliqueHost", &T::m_Labels, &L::m_CliqueHost)
                                  .member("m_CliqueMember", &T::m_Labels, &L::m_CliqueMember)
                                  .member("m_CliqueContent", &T::m_Labels, &L::m_CliqueContent)
                                  .member("m_OnApplicationButton", &T::m_Buttons, &B::m_OnApplicationButton)
                                  .member("m_OnAlreadyApplButton", &T::m_Buttons, &B::m_OnAlreadyApplButton)
                                  .control("onApplicationButton", &T::onApplicationButton)
                                  .control("onAlreadyApplButton", &T::onAlreadyApplButton);
    return table;
}

CliqueHallItemLoader* CliqueHallItemLoader::loader()
{
    return engine::createAutoreleased<CliqueHallItemLoader>();
}

CliqueHallItem* CliqueHallItemLoader::load()
{
    return LayoutLoader::load<CliqueHallItem>(loader());
}
