/*
 * Lists the recommended players in a table and sends the requests that add them, refresh the list
 * or go back to the hub. Each request notes its kind in m_Pending before it leaves; the reply
 * handler picks the decoder by that note, and the table is reloaded from the changed FriendData.
 * Rows are filled by index: FriendRecommendItem copies the record at its index into its labels.
 * Guide checks are put off by a scheduled call, with touches off until they are done.
 */
#include "Scene/Friend/FriendRecommend.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "FriendService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <vector>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kAboveListZOrder = 10;
// Used twice, for the table's cells and for the guide hole over the top row, so the hole keeps
// matching the row when this changes.
const engine::Size kRowSize(460.0f, 100.0f);

// A guide step whose hole has a fixed size and place on this screen; corner is the hole's lower
// left, as row.origin is for the top row step.
struct GuideHole {
    int step;
    engine::Size size;
    engine::Point corner;
};

// A tap on a row adds its player: at this step the hole is the list's top row wherever it lies.
constexpr int kTopRowGuideStep = 27;
const GuideHole kGuideHoles[] = {
    {28, engine::Size(96.0f, 73.0f), engine::Point(0.0f, 0.0f)},
};

FriendData& friends()
{
    return *GameDataManager::shareManager()->getFriendData();
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

} // namespace

FriendRecommend* FriendRecommend::create()
{
    return engine::createAutoreleased<FriendRecommend>();
}

void FriendRecommend::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    // Every request here is answered under the same friend service command, so the header cannot
    // tell the replies apart and m_Pending must be set before the request goes out.
    m_Pending = FriendEnum_FriendRequestType_LIST;
    ScenesManager::shareManage()->showLoading("Loading ... ");
    connection().sendFriendListRequest(this, 1);
}

void FriendRecommend::onAddAllButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // With nobody listed the player gets a message and no request leaves, so m_Pending keeps its
    // value and no loading sign is put up.
    if (friends().getFriendRecommendInfoListSize() == 0) {
        WindowsTips::showMessageBox("玩家为空");
        return;
    }
    std::vector<std::string> ids;
    for (int i = 0; i < friends().getFriendRecommendInfoListSize(); ++i) {
        ids.push_back(friends().getFriendRecommendInfoAt(i)->userId);
    }
    m_Pending = FriendEnum_FriendRequestType_ADD_FRIEND;
    ScenesManager::shareManage()->showLoading("...");
    connection().sendFriendAddByListRequest(ids, this);
}

void FriendRecommend::onRefreshButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    m_Pending = FriendEnum_FriendRequestType_RECOMMAND_FRIENDS;
    ScenesManager::shareManage()->showLoading("...");
    connection().sendFriendRecommendListRequest(this);
}

void FriendRecommend::requestRefresh(float)
{
    // Goes through the button's handler, so an automatic refresh sets m_Pending, shows the loading
    // sign and plays the touch sound just as a tap does.
    onRefreshButtonPressed(nullptr, 0);
}

unsigned int FriendRecommend::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(friends().getFriendRecommendInfoListSize());
}

engine::Size FriendRecommend::cellSizeForTable(CUITableView*)
{
    return kRowSize;
}

CUITableViewCell* FriendRecommend::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    // The index is captured by value, so the filler does not depend on this call's arguments. The
    // row is filled from FriendData as it stands at that moment.
    return table->dequeueRowCell(FriendRecommendItemNodeLoader::load, [idx](FriendRecommendItem* row) {
        row->updateTitleAtIndex(static_cast<int>(idx));
    });
}

void FriendRecommend::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A null cell ends in the same early return as an index without a record, before the loading
    // sign is shown.
    const FriendRecommendInfo* info = cell ? friends().getFriendRecommendInfoAt(static_cast<int>(cell->getIdx())) : nullptr;
    // A row still shown after the list ran empty adds nobody.
    if (!info) return;
    ScenesManager::shareManage()->showLoading("Loading...");
    m_Pending = FriendEnum_FriendRequestType_ADD_FRIEND;
    connection().sendFriendAddByUserIdRequest(info->userId, this);
}

void FriendRecommend::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Taken down before the checks, so that a reply that is refused or fails to decode does not
    // leave the loading sign up.
    ScenesManager::shareManage()->dimissLoading();
    if (!connection().checkCommandForHeader(RequestEnum_Command_FriendSerivice, header)) return;
    GameDataManager& hub = *GameDataManager::shareManager();
    switch (m_Pending) {
    case FriendEnum_FriendRequestType_LIST:
        // Nothing after this call may touch a member, since the screen may be on its way out; the
        // break leads straight to the end.
        if (hub.decodeFriendProtoData(content)) ScenesManager::shareManage()->showFriendScene(); // replaces this screen
        break;
    case FriendEnum_FriendRequestType_RECOMMAND_FRIENDS:
        // A list that fails to decode leaves the table as it is, without a reload.
        if (hub.decodeFriendRecommendListProtoData(content) && m_Table) m_Table->reloadData();
        break;
    case FriendEnum_FriendRequestType_ADD_FRIEND:
        handleAdded(content);
        // Runs whether or not the add was accepted, since handleAdded gives no result back.
        checkPlayerGuideInTheFuture();
        break;
    default: break;
    }
}

// Takes the players the reply names out of the recommendations, then reloads the table or, when
// none are left, orders a fresh list. With A, B and C listed and B named, A and C stay and the
// success message shows; with all three named, the refresh takes the place of both the reload and
// the message.
void FriendRecommend::handleAdded(const std::string& content)
{
    std::vector<std::string> ids;
    FriendEnum_FriendResultTypeBuf result = FriendEnum_FriendResultTypeBuf_FAIL;
    std::string reason;
    // A refusal is shown by the decoder.
    if (!GameDataManager::shareManager()->decodeFriendAddData(content, ids, result, reason)) return;
    for (const std::string& id : ids) {
        // Walks from the end because a removal moves the later entries down by one. In A, B, B
        // with B named, index 2 goes, then index 1, and index 0 is still A; a forward walk would
        // step over the second B.
        for (int i = friends().getFriendRecommendInfoListSize() - 1; i >= 0; --i) {
            if (friends().getFriendRecommendInfoAt(i)->userId == id) friends().removeFriendRecommendInfoAt(i);
        }
    }
    if (friends().getFriendRecommendInfoListSize() == 0) {
        // Put off so that the new request starts after this reply has been handled. The old rows
        // stay on screen until its answer reloads the table, which is why tableCellTouched must
        // cope with an index that has no record.
        scheduleOnce(engine::scheduleSelector(&FriendRecommend::requestRefresh), 0.0f);
        return;
    }
    if (m_Table) m_Table->reloadData();
    PopTipsView::showPopMessage(this, "成功添加好友");
}

void FriendRecommend::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void FriendRecommend::checkPlayerGuideInTheFuture()
{
    // Touches stay off until the scheduled check has run, so a tap cannot change the screen
    // between the two. checkPlayerGuide must therefore turn them on again on every path, also when
    // no guide is due.
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&FriendRecommend::checkPlayerGuide), 0.0f);
}

void FriendRecommend::checkPlayerGuide(float)
{
    if (GameDataManager::shareManager()->getPlayerInfo()->guideType == 0) {
        // The callback's answer tells whether this screen showed the step.
        PlayerGuideManager::showNextOrSavedStep([this](int step) { return checkPlayerGuideStep(step); });
    }
    setTouchEnabled(true);
}

// True when a hole was opened for the step, false when the step has no place here: 27 takes the
// top row, 28 the table entry, and 30 would give false. Step 27 without a list frame falls through
// to the table, finds no entry and gives false as well.
bool FriendRecommend::checkPlayerGuideStep(int step)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (step == kTopRowGuideStep && m_ContentBG) {
        // The list is placed at the frame's place by its bottom left.
        const engine::Rect row = PlayerGuideManager::topRowOf(
            engine::Rect(m_ContentBG->getPosition().x, m_ContentBG->getPosition().y, m_ContentBG->getContentSize().width,
                         m_ContentBG->getContentSize().height),
            kRowSize);
        // Open sub-layers are closed first, so that none of them lies over the hole the guide
        // points at.
        ScenesManager::shareManage()->removeAllSubLayer();
        PlayerGuideManager::shareManage()->newShowTipsGuide(row.size.width, row.size.height, row.origin, player.guideType,
                                                            player.guideStep, this, true, false);
        return true;
    }
    for (const GuideHole& hole : kGuideHoles) {
        if (hole.step != step) continue;
        ScenesManager::shareManage()->removeAllSubLayer();
        PlayerGuideManager::shareManage()->newShowTipsGuide(hole.size.width, hole.size.height, hole.corner,
                                                            player.guideType, player.guideStep, this, true, false);
        return true;
    }
    return false;
}

void FriendRecommend::onEnter()
{
    engine::Layer::onEnter();
    // Must come before the table is built: reloadData leads to the rows, and these look up their
    // combat power caption in this data.
    GameDataManager::shareManager()->getDataInfo()->loadChineseInfoData();
    // Built on the first entering and kept for later ones, so entering again neither adds a second
    // table nor reloads the first.
    if (!m_Table && m_ContentBG) {
        m_Table = CUITableView::create(this, m_ContentBG->getContentSize());
        if (m_Table) {
            m_Table->setDelegate(this);
            m_Table->setDirection(kCUIScrollViewDirectionVertical);
            m_Table->setAnchorPoint(engine::Point(0.0f, 0.0f));
            m_Table->setPosition(m_ContentBG->getPosition());
            addChild(m_Table);
            m_Table->setVerticalShowInAnimation(true);
            m_Table->enableScrollBar();
            m_Table->reloadData();
        }
    }
    setZOrder(kScreenZOrder);
    // The table joins the children after the layout's own nodes, so at equal order it would be
    // drawn over them; the corner picture and the return menu are raised above it.
    if (m_RightUp) m_RightUp->setZOrder(kAboveListZOrder);
    if (m_ReturnMenu) m_ReturnMenu->setZOrder(kAboveListZOrder);
    checkPlayerGuideInTheFuture();
}

void FriendRecommend::onExit()
{
    engine::Layer::onExit();
    // Drops a refresh or guide check that is still waiting, so neither runs on a screen that has
    // left the stage.
    unscheduleAllSelectors();
    connection().getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& FriendRecommend::layoutBindings() const
{
    using T = FriendRecommend;
    // Made at the first call and shared by all later ones. The strings are the names in the layout
    // and must change together with it.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_AddAll", &T::m_AddAll)
                                  .member("m_Refresh", &T::m_Refresh)
                                  .member("m_Return", &T::m_Return)
                                  .member("m_ReturnMenu", &T::m_ReturnMenu)
                                  .member("m_RightUp", &T::m_RightUp)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .menu("onReturnPressed", &T::onReturnPressed)
                                  .control("onAddAllButtonPressed", &T::onAddAllButtonPressed)
                                  // The refresh button carries this name in the layout.
                                  .control("onReturnButtonPressed", &T::onRefreshButtonPressed);
    return table;
}

FriendRecommendLoader* FriendRecommendLoader::loader()
{
    return engine::createAutoreleased<FriendRecommendLoader>();
}

FriendRecommend* FriendRecommendLoader::load()
{
    return LayoutLoader::load<FriendRecommend>(loader());
}

FriendRecommendItem* FriendRecommendItem::create()
{
    return engine::createAutoreleased<FriendRecommendItem>();
}

void FriendRecommendItem::updateTitleAtIndex(int index)
{
    const FriendRecommendInfo* info = friends().getFriendRecommendInfoAt(index);
    if (!info) return;
    engine::Sprite* head = ToolsUtil::createSpriteFromPng(info->headSpriteId);
    // Without a picture or frame the head stays as it was.
    if (m_Image && head && head->displayFrame()) m_Image->setDisplayFrame(head->displayFrame());
    if (m_Level) m_Level->setString(("Lv" + std::to_string(info->level)).c_str());
    if (m_Nick) m_Nick->setString(info->nick.c_str());
    if (m_Power) {
        // A caption that is not found counts as empty, so a power of 1200 then shows as plain
        // "1200".
        const char* caption = GameDataManager::shareManager()->getDataInfo()->getChineseNameAtKey("CombatPower");
        m_Power->setString((std::string(caption ? caption : "") + std::to_string(info->combatPower)).c_str());
    }
    if (m_Add) {
        m_Add->setVisible(true);
        // The mark only shows: the row takes the tap.
        m_Add->setTouchEnabled(false);
    }
    // Players who were added are taken off the list by handleAdded, so a listed row shows the add
    // mark and hides the added text.
    if (m_AddedText) m_AddedText->setVisible(false);
}

const engine::LayoutBindingTable& FriendRecommendItem::layoutBindings() const
{
    using T = FriendRecommendItem;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Level", &T::m_Level)
                                  .member("m_Nick", &T::m_Nick)
                                  .member("m_Power", &T::m_Power)
                                  .member("m_Image", &T::m_Image)
                                  .member("m_BackContent", &T::m_BackContent)
                                  .member("m_Add", &T::m_Add)
                                  .member("m_AddedText", &T::m_AddedText);
    return table;
}

FriendRecommendItemNodeLoader* FriendRecommendItemNodeLoader::loader()
{
    return engine::createAutoreleased<FriendRecommendItemNodeLoader>();
}

FriendRecommendItem* FriendRecommendItemNodeLoader::load()
{
    return LayoutLoader::load<FriendRecommendItem>(loader());
}
