/*
 * Offers the guild's daily functions, ranking, chat and the way out, each as a request whose reply
 * opens the matching screen. Each sender records what it asked in one pending value, and the reply
 * handler switches on that value to pick the decoder and the next screen. Leaving takes three
 * steps: a confirmation box, the exit request, and then a fresh index request that opens the hall
 * for a player without a guild. The counts beside the buttons come from the guild data's record
 * and are drawn again on each entering.
 */
#include "Scene/Clique/CliqueMore.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUpgradeData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueNavigationLayer.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "CliqueService.pb.h"
#include "chatService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;
constexpr const char* kExitQuestion = "clique_Exit_Clique";

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

} // namespace

CliqueMore* CliqueMore::create()
{
    return engine::createAutoreleased<CliqueMore>();
}

// The record is taken as a pointer, so showCounts reads its current figures on a later entering.
// It has to exist by then, as showCounts dereferences it directly.
bool CliqueMore::init()
{
    if (!engine::Node::init()) return false;
    m_FunctionCount = guild().functionCount;
    return true;
}

// The magic type is passed here and in onMammonPressed as well; only the two soul building
// handlers differ from each other in that argument.
void CliqueMore::onExploitPressed(engine::Ref*, unsigned int)
{
    sendFunctionRequest(kMountainIndex, CliqueEnum_CliqueRequestType_MOUNTAIN_INDEX,
                        CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
}

void CliqueMore::onMammonPressed(engine::Ref*, unsigned int)
{
    sendFunctionRequest(kTempleIndex, CliqueEnum_CliqueRequestType_TEMP_INDEX,
                        CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
}

// Shares its request type with onWarPressed. The building type tells the server which list is
// wanted, and the pending value tells this menu which screen to open for the reply.
void CliqueMore::onSoulPressed(engine::Ref*, unsigned int)
{
    sendFunctionRequest(kSoulMagic, CliqueEnum_CliqueRequestType_SOUL_BUILDING,
                        CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
}

void CliqueMore::onWarPressed(engine::Ref*, unsigned int)
{
    sendFunctionRequest(kSoulKnack, CliqueEnum_CliqueRequestType_SOUL_BUILDING, CliqueEnum_CliqueSoulBuildingBuf_KNACK_TYPE);
}

// Common path of the four function buttons. The exploit and mammon types are fixed at NORMAL and
// LOWER, because these requests ask for a function's record and do not yet choose a grade.
void CliqueMore::sendFunctionRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type,
                                     CliqueEnum_CliqueSoulBuildingBuf soulBuildingType)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A newer request overwrites this value, so a reply is always read as the answer to the last
    // one sent.
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueFunctionRequest(this, type, CliqueEnum_CliqueExploitType_NORMAL,
                                                  CliqueEnum_CliqueMammonType_LOWER, soulBuildingType);
}

// The reply to this is decoded by decodeGetCliqueHallIndexInClique, while the index asked after
// leaving goes through decodeGetCliqueHallIndex. The two pending values must therefore stay
// separate although both end in the hall screen.
void CliqueMore::onHallPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kHallRank;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_HALL_RANK);
}

// Goes through the chat service instead of the guild service, which is why its reply is handled
// ahead of the guild command check.
void CliqueMore::onChatPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kChat;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendChatListRequest(ChatEnum_ChatType_Clique, 0, this);
}

void CliqueMore::onDenotePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
}

// Only asks the question. The pending value is left alone here and changes in
// sendExitCliqueRequest, so declining the box leaves the menu's request state as it was.
void CliqueMore::onQuitPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    YesNoBox* box = YesNoBoxNodeLoader::load();
    // Without a box there is no confirmation, so nothing is sent.
    if (!box) return;
    box->setQuestion(GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kExitQuestion));
    box->setRequestCmd(YesNoBox::kCliqueExit);
    // The box keeps this menu alive while it is open.
    box->setAskingObject(this, engine::callFuncSelector(&CliqueMore::sendExitCliqueRequest));
    ScenesManager::shareManage()->addSubLayer(box);
}

// Called by the confirmation box through a selector without arguments, hence no sender and no
// touch sound here.
void CliqueMore::sendExitCliqueRequest()
{
    m_Pending = kExitClique;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_EXIT_CLIQUE);
}

// Has the signature the scheduler expects; the elapsed time is not used. The pending value moves
// from kExitClique to kHallIndex, so the next reply is read as an index.
void CliqueMore::sendCliqueHallIndexRequest(float)
{
    m_Pending = kHallIndex;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_INDEX);
}

void CliqueMore::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Must stay above the command check: a chat reply does not carry the guild service's command
    // and would be dropped there. The chat screen receives the header too and judges the reply
    // itself.
    if (m_Pending == kChat) {
        ScenesManager::shareManage()->showChatSceneForReply(header, content); // replaces this menu
        return;
    }
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    CliqueDataManager& data = guild();
    // Each case decodes first and returns on a refusal, so a refused reply neither changes the
    // return type nor replaces this menu.
    switch (m_Pending) {
    case kMountainIndex:
        if (!data.decodeGetCliqueMountainIndex(content)) return toastReason();
        // The mine's back leads here again.
        data.setReturnType(Clique_Return_Scene_More);
        CliqueSceneManager::shareManager()->showCliqueMountain(); // replaces this menu
        break;
    case kSoulMagic:
    case kSoulKnack:
        // Both lists read alike.
        if (!data.decodeGetCliqueSoulMagicData(content)) return toastReason();
        // Set before the screen is shown, so that the new screen finds it in place from its start.
        data.setReturnType(Clique_Return_Scene_More);
        // The pending value is the only thing that still tells the two soul lists apart, since
        // they share one decoder.
        if (m_Pending == kSoulKnack) {
            CliqueSceneManager::shareManager()->showCliqueSoulKnack(); // replaces this menu
        } else {
            CliqueSceneManager::shareManager()->showCliqueSoul(); // replaces this menu
        }
        break;
    case kTempleIndex:
        if (!data.decodeGetCliqueTempleIndexData(content)) return toastReason();
        data.setReturnType(Clique_Return_Scene_More);
        CliqueSceneManager::shareManager()->showCliqueTemple(); // replaces this menu
        break;
    case kHallRank:
        if (!data.decodeGetCliqueHallIndexInClique(content)) return toastReason();
        // Only an opened ranking is left for this menu again.
        data.setReturnType(Clique_Return_Scene_More);
        CliqueSceneManager::shareManager()->showCliqueHallScene(); // replaces this menu
        break;
    case kExitClique:
        if (!data.decodeCliqueExitResult(content)) return toastReason();
        // Asked once the exit's reply is done with, so the index answers a player without a guild.
        scheduleOnce(engine::scheduleSelector(&CliqueMore::sendCliqueHallIndexRequest), 0.0f);
        break;
    // The return type is not set to this menu here, unlike for kHallRank, because the player has
    // just left the guild whose menu this is.
    case kHallIndex:
        if (!data.decodeGetCliqueHallIndex(content)) return toastReason();
        CliqueSceneManager::shareManager()->showCliqueHallScene(); // replaces this menu
        break;
    // Covers kNone; kChat has already returned above.
    default:
        break;
    }
}

// Returns nothing, which lets the reply handler write "return toastReason()" to show the reason
// and stop in one statement.
void CliqueMore::toastReason()
{
    PopTipsView::showPopMessage(nullptr, guild().getErrorMessage());
}

// The menu stays open and the pending value is kept; the next press overwrites it.
void CliqueMore::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueMore::onEnter()
{
    engine::Node::onEnter();
    CliqueNavigationLayer::addToScreen(this, CliqueNavigationLayer::kMore);
    setZOrder(kZOrder);
    showCounts();
}

// Label and badge of one function are shown or hidden together. With exploit at 2 and chat at 0,
// the exploit label reads "2" beside its badge, while both chat widgets are hidden.
void CliqueMore::showCounts()
{
    const CliqueFunctionCountData& counts = *m_FunctionCount;
    // The order here must match the indexes given in layoutBindings, or a count appears beside the
    // wrong button. A further count also needs kCountCount raised and two more bindings.
    const std::array<int, kCountCount> values = {counts.exploit, counts.mammon, counts.soulMagic, counts.soulKnack,
                                                 counts.chat};
    for (std::size_t i = 0; i < kCountCount; ++i) {
        const bool shown = values[i] > 0;
        if (m_Counts[i]) {
            // The text is written only when it will be seen; a hidden label keeps its former text.
            if (shown) m_Counts[i]->setString(ToolsUtil::intToString(values[i]).c_str());
            m_Counts[i]->setVisible(shown);
        }
        if (m_Badges[i]) m_Badges[i]->setVisible(shown);
    }
}

void CliqueMore::onExit()
{
    // A request may still be under way when the menu is replaced, so it stops being a delegate
    // before it leaves the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Node::onExit();
}

const engine::LayoutBindingTable& CliqueMore::layoutBindings() const
{
    using T = CliqueMore;
    // The number after an array member selects its element, so index 2 ties m_SoulCount and
    // m_SoulSprite to soulMagic, and index 3 ties m_WarCount and m_WarSprite to soulKnack.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ExploitCount", &T::m_Counts, 0)
                                  .member("m_MammonCount", &T::m_Counts, 1)
                                  .member("m_SoulCount", &T::m_Counts, 2)
                                  .member("m_WarCount", &T::m_Counts, 3)
                                  .member("m_ChatCount", &T::m_Counts, 4)
                                  .member("m_ExploitSprite", &T::m_Badges, 0)
                                  .member("m_MammonSprite", &T::m_Badges, 1)
                                  .member("m_SoulSprite", &T::m_Badges, 2)
                                  .member("m_WarSprite", &T::m_Badges, 3)
                                  .member("m_ChatSprite", &T::m_Badges, 4)
                                  .control("onExploitPressed", &T::onExploitPressed)
                                  .control("onMammonPressed", &T::onMammonPressed)
                                  .control("onSoulPressed", &T::onSoulPressed)
                                  .control("onWarPressed", &T::onWarPressed)
                                  .control("onHallPressed", &T::onHallPressed)
                                  .control("onChatPressed", &T::onChatPressed)
                                  .control("onDenotePressed", &T::onDenotePressed)
                                  .control("onQuitPressed", &T::onQuitPressed);
    return table;
}

CliqueMoreLoader* CliqueMoreLoader::loader()
{
    return engine::createAutoreleased<CliqueMoreLoader>();
}

CliqueMore* CliqueMoreLoader::load()
{
    return LayoutLoader::load<CliqueMore>(loader());
}
