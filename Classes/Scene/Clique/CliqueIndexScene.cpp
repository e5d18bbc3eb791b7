/*
 * Runs the guild map from filling it on entry to leaving it for another screen. Entering copies
 * the names, chat lines and level digits out of the shared guild data. A press that needs the
 * server notes its kind in m_Pending, raises the loading cover and sends a request with this map
 * as the delegate; the one reply handler then picks the decoder by m_Pending. The kind must
 * therefore be set before the request goes out. Opening a screen that replaces the map is the last
 * step of handling a reply.
 */
#include "Scene/Clique/CliqueIndexScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueHallItemData.h"
#include "Data/CliqueUpgradeData.h"
#include "Data/GameChat.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/base/Array.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "chatService.pb.h"
#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kZOrder = 99;
constexpr const char* kNotOpen = "Function_Not_Open";
constexpr float kFirstDigitX = 20.0f;
constexpr float kSecondDigitX = 30.0f;
constexpr float kNickLeft = 5.0f;
// Counted from the nick's width alone, which leaves out kNickLeft: the visible space between nick
// and content is 8 - 5 = 3.
constexpr float kContentGap = 8.0f;
const engine::Color3B kNickColour(255, 255, 255);
const engine::Color3B kContentColour(255, 0, 0);

// Gives null when the label cannot be made; showChatLines checks for that before it measures or
// adds anything.
engine::Label* chatLabel(const std::string& text, const engine::Color3B& colour)
{
    engine::Label* label = engine::Label::create(text.c_str(), CliqueIndexScene::kChatFont,
                                                 static_cast<float>(CliqueIndexScene::kChatFontSize));
    if (!label) return nullptr;
    label->setOpacity(255);
    label->setColor(colour);
    return label;
}

} // namespace

CliqueIndexScene* CliqueIndexScene::create()
{
    return engine::createAutoreleased<CliqueIndexScene>();
}

engine::Sprite* CliqueIndexScene::createSpriteByNumber(int n)
{
    return ToolsUtil::createSpriteFromPath("Texture/NEW/ZT_" + std::to_string(n) + ".png");
}

void CliqueIndexScene::onCliqueFlagPressed(engine::Ref*)
{
    // No request goes out, yet the kind is still overwritten: a reply to an earlier press that
    // arrives after this one matches no branch in onExecuteHttpReceiveData and opens nothing.
    m_Pending = kFlag;
    PopTipsView::showPopMessage(this,
                                GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kNotOpen).c_str());
}

void CliqueIndexScene::onCliqueHomePressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kHome;
    ScenesManager::shareManage()->showLoading("Loading...");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_BUILDING_INDEX);
}

void CliqueIndexScene::onCliqueMountainPressed(engine::Ref*)
{
    sendBuildingRequest(kMountain, CliqueEnum_CliqueRequestType_MOUNTAIN_INDEX);
}

void CliqueIndexScene::onCliqueShrinePressed(engine::Ref*)
{
    sendBuildingRequest(kTemple, CliqueEnum_CliqueRequestType_TEMP_INDEX);
}

void CliqueIndexScene::onCliquePavilionPressed(engine::Ref*)
{
    sendBuildingRequest(kPavilion, CliqueEnum_CliqueRequestType_SOUL_BUILDING);
}

// Shared by the three buildings whose replies openBuilding decodes. Their replies are checked
// against the same command, so the header cannot tell them apart; only the kind stored here does.
void CliqueIndexScene::sendBuildingRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type)
{
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("Loading...");
    CliqueSceneManager::sendCliqueRequest(this, type);
}

void CliqueIndexScene::onCliqueChatPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = kChat;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendChatListRequest(ChatEnum_ChatType_Clique, 0, this);
}

// Leaving needs a reply too: the map stays up until the line-up has come back and decoded, so a
// failed request leaves the player here.
void CliqueIndexScene::onClosePressed(engine::Ref*)
{
    m_Pending = kClose;
    ScenesManager::shareManage()->showLoading("");
    // The hub's own line-up request, as its home item sends: its reply is what the hub decodes.
    HttpConnectManager::shareConnectManager()->sendMainScenePartnerRequest(this);
}

// Handles a reply by what was pressed last. The loading cover is taken down first, so that it is
// gone on the paths that return early as well. Once a branch has opened another screen it does
// nothing more with this map.
void CliqueIndexScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->dimissLoading();
    if (m_Pending == kHome) {
        CliqueDataManager* guild = GameDataManager::shareManager()->getCliqueDataManager();
        if (!guild->decodeCliqueBuildIndex(content)) {
            PopTipsView::showPopMessage(this, guild->getErrorMessage());
            return;
        }
        navigator->showCliqueHomeScene(); // replaces this map
        return;
    }
    if (m_Pending == kChat) {
        // Nothing is decoded here: the navigator gets the header and the body as they came.
        navigator->showChatSceneForReply(header, content); // replaces this map
        return;
    }
    if (m_Pending == kMountain || m_Pending == kTemple || m_Pending == kPavilion) {
        // A reply to some other command is dropped without a message, and the map stays.
        if (HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
            openBuilding(content); // may replace this map
        }
        return;
    }
    // Besides kClose only kFlag can get this far, and the flag has no reply to wait for.
    if (m_Pending != kClose) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    if (GameDataManager::shareManager()->decodeMainScenePartnerData(content)) {
        navigator->showGameMainScene(); // replaces this map
    }
}

// Each case decodes first and opens its screen only on success. The message at the end is
// therefore shown only while this map is still in place, with the reason the guild data holds.
void CliqueIndexScene::openBuilding(const std::string& content)
{
    CliqueDataManager* guild = GameDataManager::shareManager()->getCliqueDataManager();
    CliqueSceneManager* screens = CliqueSceneManager::shareManager();
    bool decoded = false;
    switch (m_Pending) {
    case kMountain:
        decoded = guild->decodeGetCliqueMountainIndex(content);
        if (decoded) screens->showCliqueMountain(); // replaces this map
        break;
    case kTemple:
        decoded = guild->decodeGetCliqueTempleIndexData(content);
        if (decoded) screens->showCliqueTemple(); // replaces this map
        break;
    case kPavilion:
        decoded = guild->decodeGetCliqueSoulMagicData(content);
        if (decoded) screens->showCliqueSoul(); // replaces this map
        break;
    default:
        // Returns before the message, as nothing was decoded and there is no reason to show.
        return;
    }
    if (!decoded) PopTipsView::showPopMessage(this, guild->getErrorMessage());
}

// Leaves the map and m_Pending as they are, so the same button can be pressed again.
void CliqueIndexScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueIndexScene::onEnter()
{
    engine::Layer::onEnter();
    initScene();
    setZOrder(kZOrder);
}

// Reads cliqueInfo and buildingLevel directly, so both must be filled before the map enters. The
// labels and icons are bound by name from the layout, and one that is null is passed over.
void CliqueIndexScene::initScene()
{
    CliqueDataManager* guild = GameDataManager::shareManager()->getCliqueDataManager();
    if (m_CliqueName) m_CliqueName->setString(guild->cliqueInfo->name.c_str());
    if (m_CliqueAnnou) m_CliqueAnnou->setString(guild->cliqueInfo->shortAnnouncement.c_str());
    showChatLines();
    showLevel(guild->buildingLevel->bigBuildingLevel, m_CliqueLevelIcon);
    showLevel(guild->buildingLevel->soulBuildingLevel, m_PavilionLevelIcon);
}

// With a background 90 high and three records the loop runs from index 2 down to 0 and gives y =
// 30, 60 and 90, so the first record sits level with the top edge. An empty list adds nothing.
void CliqueIndexScene::showChatLines()
{
    if (!m_CliqueChatBG) return;
    const engine::Array* chats = GameDataManager::shareManager()->getCliqueDataManager()->chatList;
    const int count = static_cast<int>(chats->count());
    const float third = m_CliqueChatBG->getContentSize().height / 3.0f;
    // Counts down with a signed index: an unsigned one would never fall below zero and the loop
    // would not end.
    for (int i = count - 1; i >= 0; --i) {
        const auto* chat = static_cast<const GameChat*>(chats->objectAtIndex(static_cast<std::size_t>(i)));
        const float y = third * static_cast<float>(count - i);
        engine::Label* nick = chatLabel(chat->nickName, kNickColour);
        engine::Label* content = chatLabel(chat->content, kContentColour);
        // A line is drawn whole or not at all. Its slot stays empty, because y depends on the
        // index alone.
        if (!nick || !content) continue;
        const float nickWidth = nick->getContentSize().width;
        // Positions are centres, hence the half widths. A nick 60 wide is centred at 35 and covers
        // 5 to 65; a content 100 wide is centred at 60 + 8 + 50 = 118 and covers 68 to 168.
        nick->setPosition(engine::Point(nickWidth / 2.0f + kNickLeft, y));
        content->setPosition(engine::Point(nickWidth + kContentGap + content->getContentSize().width / 2.0f, y));
        m_CliqueChatBG->addChild(nick);
        m_CliqueChatBG->addChild(content);
    }
}

// The digits are children of this layer, not of the icon, so the icon's position is added to each
// offset. Level 7 draws one picture, 7, at x + 20; level 47 draws 4 at x + 20 and 7 at x + 30;
// level 40 draws 4 and 0.
void CliqueIndexScene::showLevel(int level, engine::Node* icon)
{
    if (!icon || level >= 100) return;
    const engine::Point& at = icon->getPosition();
    const bool twoDigits = level >= 10;
    if (engine::Sprite* first = createSpriteByNumber(twoDigits ? level / 10 : level)) {
        first->setPosition(engine::Point(at.x + kFirstDigitX, at.y));
        addChild(first);
    }
    if (!twoDigits) return;
    if (engine::Sprite* second = createSpriteByNumber(level % 10)) {
        second->setPosition(engine::Point(at.x + kSecondDigitX, at.y));
        addChild(second);
    }
}

void CliqueIndexScene::onExit()
{
    // The map is the delegate of its own requests, so it is taken off the connector as it leaves
    // the stage; a late reply must not reach a map that has been replaced.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueIndexScene::layoutBindings() const
{
    using T = CliqueIndexScene;
    // Built once, on the first call, and shared by all maps. The strings are the names the layout
    // binds by, so a renamed member or handler must keep its string or have the layout changed
    // with it. Menu handlers take the sender alone, control handlers the control event as well.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CliqueBranchMenu", &T::m_CliqueBranchMenu)
                                  .member("m_CliqueFlagItem", &T::m_CliqueFlagItem)
                                  .member("m_CliqueHomeItem", &T::m_CliqueHomeItem)
                                  .member("m_CliqueMountainItem", &T::m_CliqueMountainItem)
                                  .member("m_CliqueShrineItem", &T::m_CliqueShrineItem)
                                  .member("m_CliquePavilionItem", &T::m_CliquePavilionItem)
                                  .member("m_ChatBG", &T::m_ChatBG)
                                  .member("m_CliqueAnnouBG", &T::m_CliqueAnnouBG)
                                  .member("m_CliqueChat", &T::m_CliqueChat)
                                  .member("m_CliqueName", &T::m_CliqueName)
                                  .member("m_CliqueAnnou", &T::m_CliqueAnnou)
                                  .member("m_CliqueLevelIcon", &T::m_CliqueLevelIcon)
                                  .member("m_PavilionLevelIcon", &T::m_PavilionLevelIcon)
                                  .member("m_CliqueChatBG", &T::m_CliqueChatBG)
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_CloseItem", &T::m_CloseItem)
                                  .menu("onCliqueFlagPressed", &T::onCliqueFlagPressed)
                                  .menu("onCliqueHomePressed", &T::onCliqueHomePressed)
                                  .menu("onCliqueMountainPressed", &T::onCliqueMountainPressed)
                                  .menu("onCliqueShrinePressed", &T::onCliqueShrinePressed)
                                  .menu("onCliquePavilionPressed", &T::onCliquePavilionPressed)
                                  .menu("onClosePressed", &T::onClosePressed)
                                  .control("onCliqueChatPressed", &T::onCliqueChatPressed);
    return table;
}

CliqueIndexSceneLoader* CliqueIndexSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueIndexSceneLoader>();
}

CliqueIndexScene* CliqueIndexSceneLoader::load()
{
    return LayoutLoader::load<CliqueIndexScene>(loader());
}
