/*
 * Turns tab presses into guild requests and their replies into screen changes. A press records
 * what it asked in m_Pending and sends; the reply carries no such mark here, so
 * onExecuteHttpReceiveData picks the decoder and the next screen from m_Pending alone, which means
 * the latest press decides how a reply is read. Decoded data lands in the shared guild record,
 * where the opened screen can find it. Opening a screen replaces the one holding this bar, so it
 * is the last thing a handler does. The stage hooks pair the text table's load with its release
 * and end the wait for replies.
 */
#include "Scene/Clique/CliqueNavigationLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include "CliqueService.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;
constexpr int kMemberPageSize = 10;

// Fetched anew at each use, so the bar keeps no pointer into the data manager.
CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CliqueNavigationLayer* CliqueNavigationLayer::create()
{
    return engine::createAutoreleased<CliqueNavigationLayer>();
}

void CliqueNavigationLayer::addToScreen(engine::Node* screen, int index)
{
    // A screen that enters the stage again still has its bar among its children. That bar is kept
    // as it is, and the index passed in is not applied to it.
    for (engine::Node* child : screen->getChildren()) {
        if (dynamic_cast<CliqueNavigationLayer*>(child)) return;
    }
    CliqueNavigationLayer* bar = CliqueNavigationLayerLoader::load();
    if (!bar) return;
    // Marking needs the tab buttons, which the layout load has bound by now. A failed load
    // returned earlier and leaves the screen without a bar.
    bar->setIndex(index);
    screen->addChild(bar);
}

void CliqueNavigationLayer::setIndex(int index)
{
    m_Index = index;
    // The order must match the Tab values, because the index picks the button directly: 2 is
    // kBuildings and gives m_Building. Nothing here enables an earlier tab again, so a bar is
    // meant to be marked once.
    engine::ControlButton* tabs[] = {m_Introduct, m_Member, m_Building, m_More};
    // The range test comes first, so -1 or 4 does not read outside the array. The index has been
    // stored even when no tab is marked.
    if (index < kHome || index > kMore || !tabs[index]) return;
    tabs[index]->setEnabled(false);
}

void CliqueNavigationLayer::onIntroductPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Home waits for no reply. Clearing the mark sends a reply to an earlier press into the
    // default case, and it must be done before the call below replaces the screen.
    m_Pending = kNone;
    ScenesManager::shareManage()->showCliqueHomeScene(); // replaces this bar's screen
}

void CliqueNavigationLayer::onMemberPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kMemberList;
    ScenesManager::shareManage()->showLoading("Loading...");
    // The reset has to precede the request, whose page number is worked out from memberPageCount
    // as the reset leaves it. A count of 0, for example, asks for page 1 with up to 10 members.
    guild().resetPageData();
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, "", "",
                                          guild().memberPageCount + 1, kMemberPageSize);
}

void CliqueNavigationLayer::onBuildingPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendUpgrade(kBuildingIndex, CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX);
}

void CliqueNavigationLayer::onMorePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    sendUpgrade(kMoreMenu, CliqueEnum_CliqueRequestType_MORE);
}

void CliqueNavigationLayer::onClosePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kGuildMap;
    ScenesManager::shareManage()->showLoading("Loading...");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_INDEX);
}

void CliqueNavigationLayer::sendUpgrade(PendingRequest pending, CliqueEnum_CliqueRequestType requestType)
{
    // Set before sending, so the mark is in place whenever the reply comes.
    m_Pending = pending;
    HttpConnectManager::shareConnectManager()->sendCliqueUpgradeRequest(this, requestType);
}

void CliqueNavigationLayer::onExecuteHttpReceiveData(ResponseHeader, std::string content)
{
    // Done before any decoding, so the early returns below cannot leave the overlay up.
    ScenesManager::shareManage()->dimissLoading();
    CliqueDataManager& data = guild();
    switch (m_Pending) {
    case kBuildingIndex:
    case kMoreMenu:
        // Two different failures: content that cannot be decoded ends here without a toast, while
        // a decoded refusal shows the reason the server gave.
        if (!data.decodeCliqueUpgradeProtoData(content)) return;
        // A refused index would open a screen over counts or levels the server never sent.
        if (data.lastResult != CliqueEnum_CliqueResulttType_SUCCESS) return toastReason();
        if (m_Pending == kBuildingIndex) {
            CliqueSceneManager::shareManager()->showCliqueBuilding(); // replaces this bar's screen
        } else {
            CliqueSceneManager::shareManager()->showCliqueMore(); // replaces this bar's screen
        }
        break;
    case kMemberList:
        // The list the player had stays until the first page is read and accepted.
        if (!data.decodeCliqueMemberFirstPage(content)) return toastReason();
        ScenesManager::shareManage()->showCliqueMemberScene(); // replaces this bar's screen
        break;
    case kGuildMap:
        if (!data.decodeCliqueIndex(content)) return toastReason();
        ScenesManager::shareManage()->showCliqueIndexScene(); // replaces this bar's screen
        break;
    default:
        break;
    }
}

// Reads the message from the guild record, so it belongs after a decode of the reply it reports
// on.
void CliqueNavigationLayer::toastReason()
{
    PopTipsView::showPopMessage(this, guild().getErrorMessage());
}

void CliqueNavigationLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueNavigationLayer::onEnter()
{
    engine::Layer::onEnter();
    // Remembers whether this bar's call did the loading, because only then does onExit release the
    // table.
    m_LoadedTexts = GameDataManager::shareManager()->getDataInfo()->loadChineseInfoData();
    setZOrder(kZOrder);
}

void CliqueNavigationLayer::onExit()
{
    if (m_LoadedTexts) GameDataManager::shareManager()->getDataInfo()->releaseChineseInfoData();
    // Cleared so that another exit without a load in between does not release the table a second
    // time.
    m_LoadedTexts = false;
    // The connector must not deliver a late reply to a bar that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueNavigationLayer::layoutBindings() const
{
    using T = CliqueNavigationLayer;
    // Built on the first call and shared by all bars, which works because it holds member pointers
    // and not objects. The strings are the names the layout uses, so renaming one here means
    // renaming it there.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Introduct", &T::m_Introduct)
                                  .member("m_Member", &T::m_Member)
                                  .member("m_Building", &T::m_Building)
                                  .member("m_More", &T::m_More)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .control("onIntroductPressed", &T::onIntroductPressed)
                                  .control("onMemberPressed", &T::onMemberPressed)
                                  .control("onBuildingPressed", &T::onBuildingPressed)
                                  .control("onMorePressed", &T::onMorePressed)
                                  .menu("onClosePressed", &T::onClosePressed);
    return table;
}

CliqueNavigationLayerLoader* CliqueNavigationLayerLoader::loader()
{
    return engine::createAutoreleased<CliqueNavigationLayerLoader>();
}

CliqueNavigationLayer* CliqueNavigationLayerLoader::load()
{
    return LayoutLoader::load<CliqueNavigationLayer>(loader());
}
