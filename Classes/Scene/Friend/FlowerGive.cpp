/*
 * Runs the flower-giving screen and its confirm box as a two-step exchange with the server. A give
 * button sends the before-give check, a successful answer opens the box, and the box's sure button
 * comes back through giveFlower to send the give itself. pendingRequest is set before each send
 * and picks the branch when the reply arrives, while waitingReply holds back a second request.
 * What the page shows is read from the hub's FlowerGiveInfo, so a reply has to be decoded into it
 * before the page is filled again.
 */
#include "Scene/Friend/FlowerGive.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/FlowerGiveInfo.h"
#include "Data/FlowerStore.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/base/Log.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kKinds = 3;
constexpr float kResultWidth = 300.0f;

// Looked up afresh on each call, so the reply handler reads the reason and result type only after
// its decode has run.
FlowerGiveInfo& giveInfo()
{
    return *GameDataManager::shareManager()->flowerGiveInfo;
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

} // namespace

FlowerGive* FlowerGive::create()
{
    return engine::createAutoreleased<FlowerGive>();
}

// The sprite keeps its present picture when the id yields no sprite or one without a frame.
void FlowerGive::setSpriteImage(engine::Sprite* sprite, int spriteId)
{
    if (!sprite) return;
    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(spriteId);
    if (picture && picture->displayFrame()) sprite->setDisplayFrame(picture->displayFrame());
}

void FlowerGive::setCount(engine::Label* label, std::int64_t count)
{
    if (label) label->setString(std::to_string(count).c_str());
}

void FlowerGive::setReputation(engine::Label* label, int reputation)
{
    if (label) label->setString(("+" + std::to_string(reputation)).c_str());
}

// The same label is refilled on each update, so showing it again matters as much as hiding it: -1
// hides it, and a later 0 or 20 brings it back with that number.
void FlowerGive::setMoney(engine::Label* label, int amount, int)
{
    if (!label) return;
    if (amount < 0) {
        label->setVisible(false);
        return;
    }
    label->setString(std::to_string(amount).c_str());
    label->setVisible(true);
}

void FlowerGive::updatePageInfo()
{
    DataInfoFile& texts = *GameDataManager::shareManager()->getDataInfo();
    const FlowerGiveInfo& info = giveInfo();
    setSpriteImage(m_Image, info.friendHeadSpriteId);
    if (m_Nick) m_Nick->setString(info.friendNick.c_str());
    if (m_Count) m_Count->setString((texts.copyChineseNameAtKey("Flower_COUNT") + std::to_string(info.flowerCount)).c_str());
    // The numbered fields of the info are laid out by place, so one index serves them and the
    // widget arrays: place 0 pairs firstSpriteId, firstNick and firstCount with the first giver's
    // widgets.
    const int spriteIds[kKinds] = {info.firstSpriteId, info.secondSpriteId, info.thirdSpriteId};
    const std::string* nicks[kKinds] = {&info.firstNick, &info.secondNick, &info.thirdNick};
    const std::int64_t counts[kKinds] = {info.firstCount, info.secondCount, info.thirdCount};
    for (int place = 0; place < kKinds; ++place) {
        setSpriteImage(m_GiverImages[place], spriteIds[place]);
        if (m_GiverNicks[place]) m_GiverNicks[place]->setString(nicks[place]->c_str());
        setCount(m_GiverCounts[place], counts[place]);
    }
    updateFlowerList();
}

// Reads targetUserId as well as the info, so the receiver has to be settled before this runs.
void FlowerGive::updateFlowerList()
{
    const FlowerGiveInfo& info = giveInfo();
    for (int kind = 0; kind < kKinds; ++kind) {
        const FlowerInfo* flower = info.getFlowerInfoAt(kind);
        // A kind not on offer, or no receiver, has nothing to give.
        if (m_GiveButtons[kind]) {
            // The give count is shared by the kinds: at 0 each offered kind can be pressed, at 1
            // all three buttons go off together.
            m_GiveButtons[kind]->setEnabled(info.giveCount <= 0 && flower && !targetUserId.empty());
        }
        // A missing kind has had its button turned off above; its picture, name and price stay as
        // they were.
        if (!flower) continue;
        setSpriteImage(m_KindImages[kind], flower->spriteId);
        setReputation(m_KindReputations[kind], flower->reputation);
        // A coupon price wins over a purse price: coupon 5 with purse 200 shows 5, coupon 0 with
        // purse 200 shows 200.
        setMoney(m_KindMoney[kind], flower->coupon > 0 ? flower->coupon : flower->purse, 0);
        if (m_KindNames[kind]) m_KindNames[kind]->setString(flower->name.c_str());
        if (m_KindCounts[kind]) m_KindCounts[kind]->setString(("X" + std::to_string(flower->count)).c_str());
    }
}

// Relies on pressGive having stored flowerId and on the before-give reply having been decoded,
// since the reason comes from there. The box must become a direct child of this screen, because
// its sure button finds the screen through getParent.
void FlowerGive::showConfirmPage()
{
    FlowerGiveConfirm* box = FlowerGiveConfirmLoader::load();
    if (!box) return;
    // The box keeps its own copies, so sure gives the kind that was checked even if flowerId
    // changes afterwards.
    box->setGift(targetUserId, flowerId);
    box->setResult(giveInfo().reason);
    addChild(box);
}

// Does not go through takeTurn: only an outstanding give holds it back, and a refused call leaves
// the wait set instead of clearing it.
void FlowerGive::giveFlower(const std::string& userId, const std::string& kindId)
{
    // One give at a time: a second sure before the reply sends nothing.
    if (pendingRequest == REQUEST_GIVE && waitingReply) return;
    waitingReply = true;
    pendingRequest = REQUEST_GIVE;
    ScenesManager::shareManage()->showLoading("...");
    connection().sendFlowerGiveRequest(FriendEnum_FriendRequestType_GIVE_FLOWER, userId, kindId, this);
}

// Clearing the flag on a refused press keeps the buttons from locking up when no reply comes. With
// a request out, the second press returns false and sends nothing, and the third returns true and
// sends.
bool FlowerGive::takeTurn()
{
    if (waitingReply) {
        waitingReply = false;
        return false;
    }
    waitingReply = true;
    return true;
}

void FlowerGive::onFirstPressed(engine::Ref*, unsigned int)
{
    pressGive(0);
}

void FlowerGive::onSecondPressed(engine::Ref*, unsigned int)
{
    pressGive(1);
}

void FlowerGive::onThirdPressed(engine::Ref*, unsigned int)
{
    pressGive(2);
}

void FlowerGive::pressGive(int kind)
{
    const FlowerInfo* flower = giveInfo().getFlowerInfoAt(kind);
    // takeTurn comes last because it changes the flag: a press with no kind or no receiver returns
    // before it and uses up no turn.
    if (!flower || targetUserId.empty() || !takeTurn()) return;
    pendingRequest = REQUEST_BEFORE_GIVE;
    ScenesManager::shareManage()->showLoading("...");
    // Remembered for showConfirmPage, which runs only once the reply is in.
    flowerId = flower->flowerId;
    connection().sendFlowerGiveRequest(FriendEnum_FriendRequestType_BEFORE_GIVE, targetUserId, flowerId, this);
}

void FlowerGive::onFlowerRankPressed(engine::Ref*, unsigned int)
{
    if (!takeTurn()) return;
    // Set before the request goes out, so the store already has the list type when the ranking is
    // decoded.
    GameDataManager::shareManager()->getFlowerStore()->listType = FlowerStore::kAllList;
    pendingRequest = REQUEST_RANK;
    ScenesManager::shareManage()->showLoading("...");
    connection().sendFlowerRankRequest(FriendEnum_FriendRequestType_TOTAL_RANK, 1, this);
}

void FlowerGive::onReturnPressed(engine::Ref*)
{
    waitingReply = false;
    // Each replaces this screen.
    if (returnTo == TO_FRIEND_DETAIL) ScenesManager::shareManage()->showFriendDetail();
    if (returnTo == TO_RANK_DETAIL) ScenesManager::shareManage()->showRankFriendScene(RankReturn::TO_RANK);
    if (returnTo == TO_ARENA_RANK_DETAIL) ScenesManager::shareManage()->showRankFriendScene(RankReturn::TO_ARENA_RANK);
}

void FlowerGive::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared before any check, so a reply that is rejected or does not decode still frees the
    // buttons.
    waitingReply = false;
    ScenesManager::shareManage()->dimissLoading();
    if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
    GameDataManager& hub = *GameDataManager::shareManager();
    switch (pendingRequest) {
    case REQUEST_RANK:
        if (hub.decodeFlowerProtoData(content)) ScenesManager::shareManage()->showTopFlower(returnTo); // replaces this screen
        break;
    case REQUEST_BEFORE_GIVE:
        // The result type and reason are read only after a good decode; otherwise they would
        // belong to an earlier answer.
        if (!hub.decodeFlowerGiveInfoData(content)) return;
        if (giveInfo().resultType == FriendEnum_FriendResultTypeBuf_SUCCESS) {
            showConfirmPage();
        } else {
            PopTipsView::showPopMessage(this, giveInfo().reason.c_str());
        }
        break;
    case REQUEST_GIVE:
        if (!hub.decodeFlowerGiveInfoData(content)) return;
        PopTipsView::showPopMessage(this, giveInfo().reason.c_str());
        // The pop-up shows the reason for success and refusal alike, but only a success refills
        // the page, where the decoded give count decides whether the buttons stay on.
        if (giveInfo().resultType == FriendEnum_FriendResultTypeBuf_SUCCESS) updatePageInfo();
        break;
    }
}

void FlowerGive::onExecuteHttpError(int, const char* text)
{
    // The wait stays: the next give or rank press is swallowed once.
    WindowsTips::showRequestError(text);
}

bool FlowerGive::touchBegan(engine::Touch* touch)
{
    // A null touch is refused before its location is read.
    return touch && getBoundingBox().containsPoint(touch->getLocation());
}

void FlowerGive::onEnter()
{
    engine::Layer::onEnter();
    setZOrder(kScreenZOrder);
    setTouchEnabled(true);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    FriendData& friends = *GameDataManager::shareManager()->getFriendData();
    // A friendIndex without a record falls back to record 0; with no record there either, the
    // receiver stays empty and the give buttons are off.
    const FriendInfo* receiver = friends.getFriendInfoAt(friendIndex);
    if (!receiver) receiver = friends.getFriendInfoAt(0);
    // Has to precede updatePageInfo, which enables the give buttons by this id.
    targetUserId = receiver ? receiver->userId : "";
    updatePageInfo();
    waitingReply = false;
}

void FlowerGive::onExit()
{
    engine::Layer::onExit();
    // Withdraws this screen as a reply delegate, since a request may still be out when it leaves.
    connection().getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& FlowerGive::layoutBindings() const
{
    using T = FlowerGive;
    // Built once, on the first call, and shared by later screens; it holds member pointers, not
    // widgets, so it is tied to no instance.
    static const auto table = [] {
        engine::LayoutBindings<T> own;
        own.member("m_Return", &T::m_Return)
            .member("m_ReturnMenu", &T::m_ReturnMenu)
            .member("m_Image", &T::m_Image)
            .member("m_Nick", &T::m_Nick)
            .member("m_Count", &T::m_Count)
            .member("m_FlowerRank", &T::m_FlowerRank)
            .control("onFirstPressed", &T::onFirstPressed)
            .control("onSecondPressed", &T::onSecondPressed)
            .control("onThirdPressed", &T::onThirdPressed)
            .control("onFlowerRankPressed", &T::onFlowerRankPressed)
            .menu("onReturnItemPressed", &T::onReturnPressed);
        // The kinds' widgets are numbered from 1, the givers' and give buttons' named by place.
        own.row("m_Image", &T::m_KindImages, 1)
            .row("m_Name", &T::m_KindNames, 1)
            .row("m_Count", &T::m_KindCounts, 1)
            .row("m_Reputation", &T::m_KindReputations, 1)
            .row("m_Money", &T::m_KindMoney, 1);
        const char* places[kKinds] = {"First", "Second", "Third"};
        // Place 0 binds m_FirstImage, m_FirstNick and m_FirstCount to the giver widgets and plain
        // m_First to the give button; places 1 and 2 do the same with Second and Third.
        for (std::size_t i = 0; i < kKinds; ++i) {
            const std::string place = places[i];
            own.member("m_" + place + "Image", &T::m_GiverImages, i)
                .member("m_" + place + "Nick", &T::m_GiverNicks, i)
                .member("m_" + place + "Count", &T::m_GiverCounts, i)
                .member("m_" + place, &T::m_GiveButtons, i);
        }
        return own;
    }();
    return table;
}

void FlowerGive::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    engine::log("[FlowerGive] layout loaded");
}

FlowerGiveLoader* FlowerGiveLoader::loader()
{
    return engine::createAutoreleased<FlowerGiveLoader>();
}

FlowerGive* FlowerGiveLoader::load()
{
    return LayoutLoader::load<FlowerGive>(loader());
}

FlowerGiveConfirm* FlowerGiveConfirm::create()
{
    return engine::createAutoreleased<FlowerGiveConfirm>();
}

// Must be called before the box can be used, as sure sends exactly these two ids.
void FlowerGiveConfirm::setGift(const std::string& userId, const std::string& kindId)
{
    m_UserId = userId;
    m_FlowerId = kindId;
}

void FlowerGiveConfirm::setResult(const std::string& text)
{
    if (!m_Result) return;
    // The width is fixed and the text centred before the string is set.
    m_Result->setDimensions(engine::Size(kResultWidth, 0.0f));
    m_Result->setHorizontalAlignment(engine::TextAlignment::Center);
    m_Result->setString(text.c_str());
}

void FlowerGiveConfirm::onSureButtonPressed(engine::Ref*, unsigned int)
{
    // The parent has to be looked up before the box is removed. If it is not a FlowerGive, or
    // there is none, the cast gives null and the box closes without sending.
    if (auto* screen = dynamic_cast<FlowerGive*>(getParent())) screen->giveFlower(m_UserId, m_FlowerId);
    removeFromParent(); // this lives on until the end of the frame
}

void FlowerGiveConfirm::onCancelButtonPressed(engine::Ref*, unsigned int)
{
    removeFromParent(); // this lives on until the end of the frame
}

// A lower number goes first: with the box at -10, both buttons are set to -11 and get the touch
// ahead of it. Buttons the layout did not bind are skipped.
void FlowerGiveConfirm::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    if (m_SureButton) dispatcher.setPriority(getTouchPriority() - 1, m_SureButton);
    if (m_CancelButton) dispatcher.setPriority(getTouchPriority() - 1, m_CancelButton);
}

const engine::LayoutBindingTable& FlowerGiveConfirm::layoutBindings() const
{
    using T = FlowerGiveConfirm;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_SureButton", &T::m_SureButton)
                                  .member("m_CancelButton", &T::m_CancelButton)
                                  .member("m_Result", &T::m_Result)
                                  .control("onSureButtonPressed", &T::onSureButtonPressed)
                                  .control("onCancelButtonPressed", &T::onCancelButtonPressed);
    return table;
}

FlowerGiveConfirmLoader* FlowerGiveConfirmLoader::loader()
{
    return engine::createAutoreleased<FlowerGiveConfirmLoader>();
}

FlowerGiveConfirm* FlowerGiveConfirmLoader::load()
{
    return LayoutLoader::load<FlowerGiveConfirm>(loader());
}
