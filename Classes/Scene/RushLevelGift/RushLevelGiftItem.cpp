/*
 * Draws one gift and runs its two requests, contents and take, through the shared connector.
 * Filling stores the gift's index, and a later click or press looks the gift up again by that
 * index in the holder. Each send first records which request is out, and the reply handler
 * branches on that record. Both replies decode into the holder, which the dialog then reads, so
 * the selected index and the taken flag must be set there before the dialog is shown.
 */
#include "Scene/RushLevelGift/RushLevelGiftItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/RushLevelGiftDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

std::string text(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

} // namespace

RushLevelGiftItem* RushLevelGiftItem::create()
{
    return engine::createAutoreleased<RushLevelGiftItem>();
}

// Init fails without a holder, which is why the other methods use m_Manager without testing it.
bool RushLevelGiftItem::init()
{
    if (!engine::Layer::init()) return false;
    m_Manager = GameDataManager::shareManager()->getRushLevelGiftDataManager();
    return m_Manager != nullptr;
}

// The connector is handed a plain pointer to this item, so the item is withdrawn here as well as
// in onExit; otherwise a late reply could reach a destroyed object.
RushLevelGiftItem::~RushLevelGiftItem()
{
    connection()->getHttpConnector()->removeHttpDelegate(this);
}

void RushLevelGiftItem::updateItemInfo(int index)
{
    const RushLevelGiftUnit* gift = m_Manager->getGiftAt(index);
    // An index without a gift leaves m_GiftIndex alone, so clicks and takes still refer to the
    // gift that is drawn.
    if (!gift) return;
    m_GiftIndex = index;
    if (m_Title) m_Title->setString(gift->giftName.c_str());
    if (m_TimeDesc) m_TimeDesc->setString(gift->deadLineDesc.c_str());
    if (m_Icon && gift->giftSpriteId > 0) {
        m_Icon->setDisplayFrame(ToolsUtil::createSpriteFromPng(gift->giftSpriteId)->displayFrame());
    }
    if (m_Count) m_Count->setString(std::to_string(gift->count).c_str());
    showTakeState(*gift);
}

// The order of the tests matters: taken wins over completed, and the status counts only while the
// gift is not completed. A gift with completed true, taken false and status ONGOING therefore gets
// the take title, not the ongoing one.
void RushLevelGiftItem::showTakeState(const RushLevelGiftUnit& gift)
{
    if (!m_TakeButton) return;
    const auto disabledWith = [this](const std::string& title) {
        // The title is set for the disabled state because that is the state the button is put in
        // next.
        m_TakeButton->setTitleForState(title.c_str(), engine::kControlStateDisabled);
        m_TakeButton->setEnabled(false);
    };
    if (gift.completed && gift.taken) {
        disabledWith(text("yi") + text("ling_qu"));
        return;
    }
    if (gift.completed) {
        // Whatever the status; the take itself is sent only for FINISH.
        const std::string take = text("ling_qu");
        // Both states get the same title: the button is highlighted below, and the text must not
        // change when it goes back to normal.
        m_TakeButton->setTitleForState(take.c_str(), engine::kControlStateHighlighted);
        m_TakeButton->setTitleForState(take.c_str(), engine::kControlStateNormal);
        m_TakeButton->setHighlighted(true);
        return;
    }
    switch (gift.status) {
    case GeneralActivityEnum_GeneralActivityStatusBuf_NOT_START:
        disabledWith(text("wei_kai_shi"));
        // These two stay hidden, as no branch shows them again. The table loads a fresh item for
        // each fill, so a hidden label does not carry over to another gift.
        if (m_TimeDesc) m_TimeDesc->setVisible(false);
        if (m_Limit) m_Limit->setVisible(false);
        break;
    case GeneralActivityEnum_GeneralActivityStatusBuf_ONGOING:
        disabledWith(text("jin_xing_zhong"));
        // When the picture gives no sprite, the button keeps the background it had.
        if (engine::NineSliceSprite* background = engine::NineSliceSprite::create(kOngoingBackground)) {
            m_TakeButton->setBackgroundSpriteForState(background, engine::kControlStateDisabled);
        }
        break;
    // FINISH without completed ends up here with the button disabled, so the status alone does not
    // offer a take.
    case GeneralActivityEnum_GeneralActivityStatusBuf_FINISH: disabledWith(text("wei_da_cheng")); break;
    default: break;
    }
}

void RushLevelGiftItem::clickItem(const engine::Point& point)
{
    // The world point is brought into this item's space before the test, since the picture's box
    // is given in its parent's coordinates and not in the screen's.
    if (!m_Icon || !m_Icon->getBoundingBox().containsPoint(convertToNodeSpace(point))) return;
    const RushLevelGiftUnit* gift = m_Manager->getGiftAt(m_GiftIndex);
    if (!gift) return;
    // The dialog's showFace looks the gift up by this index and leaves its face unset when none is
    // found.
    m_Manager->selectedIndex = m_GiftIndex;
    // Set before the send, so that the reply finds the right branch. There is one record for both
    // requests, and a later send overwrites it.
    m_PendingRequest = kContents;
    ScenesManager::shareManage()->showLoading("Loading...");
    connection()->sendRushLevelGiftDetailRequest(gift->giftId, this);
}

void RushLevelGiftItem::onTakeButtonPressed(engine::Ref*, unsigned int)
{
    const RushLevelGiftUnit* gift = m_Manager->getGiftAt(m_GiftIndex);
    MusicUtil::shareManager()->playTouchEffect();
    // The selection moves even when the press sends nothing, because the status is tested only
    // afterwards.
    m_Manager->selectedIndex = m_GiftIndex;
    if (!gift || gift->status != GeneralActivityEnum_GeneralActivityStatusBuf_FINISH) return;
    m_PendingRequest = kTake;
    ScenesManager::shareManage()->showLoading("Loading...");
    // A take is addressed by the activity's configuration id, while the contents query uses the
    // gift id.
    connection()->sendRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT,
                                           gift->activityCfgId, this);
}

// The branch follows the request last sent, not the header; the chosen handler then checks the
// header's command. With kTake recorded, a reply with the Gift command goes to onTakeReply and is
// dropped there. The loading view is closed first, so a dropped reply does not leave it up.
void RushLevelGiftItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (m_PendingRequest == kContents) {
        onContentsReply(header, std::move(content));
    } else {
        onTakeReply(header, std::move(content));
    }
}

void RushLevelGiftItem::onContentsReply(const ResponseHeader& header, std::string content)
{
    if (!connection()->checkCommandForHeader(RequestEnum_Command_Gift, header)) return;
    // Cleared before the dialog opens, so that showFace picks the contents title and the close
    // button.
    m_Manager->takenDialog = false;
    if (!m_Manager->decodeRushLevelGiftDetail(std::move(content))) return;
    if (m_Manager->detailResult == GiftEnum_GiftResulttType_Success) {
        ScenesManager::shareManage()->showRushLevelGiftDetailSubLayer();
    } else {
        showReasonToast(nullptr, m_Manager->reason);
    }
}

// The taken flag is up only while the dialog is being shown. An accepted, refused or undecodable
// reply all end with it lowered, so a later dialog does not open in taken mode by mistake. Only a
// reply of another command leaves before the flag is touched.
void RushLevelGiftItem::onTakeReply(const ResponseHeader& header, std::string content)
{
    if (!connection()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService, header)) return;
    if (m_Manager->decodeRushLevelGiftTake(std::move(content))) {
        if (m_Manager->listResult == GeneralActivityEnum_GeneralActivityResultType_SUCCESS) {
            // The dialog reads the flag as it enters, inside the show.
            m_Manager->takenDialog = true;
            ScenesManager::shareManage()->showRushLevelGiftDetailSubLayer();
        } else {
            showReasonToast(nullptr, m_Manager->reason);
        }
    }
    m_Manager->takenDialog = false;
}

void RushLevelGiftItem::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void RushLevelGiftItem::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    connection()->getHttpConnector()->addHttpDelegate(this);
}

void RushLevelGiftItem::onExit()
{
    // Undoes the registration made in onEnter; the two must stay paired, because an item can leave
    // and enter the stage again.
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& RushLevelGiftItem::layoutBindings() const
{
    using T = RushLevelGiftItem;
    // Built once, on the first call, and shared by all items. The strings are the names the layout
    // is matched by, so renaming a member here means keeping its string.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_Title", &T::m_Title)
                                  .member("m_TimeDesc", &T::m_TimeDesc)
                                  .member("m_Icon", &T::m_Icon)
                                  .member("m_Limit", &T::m_Limit)
                                  .member("m_Count", &T::m_Count)
                                  .member("m_TakeButton", &T::m_TakeButton)
                                  .control("onTakeButtonPressed", &T::onTakeButtonPressed);
    return table;
}

RushLevelGiftItemNodeLoader* RushLevelGiftItemNodeLoader::loader()
{
    return engine::createAutoreleased<RushLevelGiftItemNodeLoader>();
}

RushLevelGiftItem* RushLevelGiftItemNodeLoader::load()
{
    return LayoutLoader::load<RushLevelGiftItem>(loader());
}
