/*
 * Draws one recharge offer and carries its purchase as far as the host's screens. The owner fills
 * the cell with updateItemInfo and names the same offer with setChargeIndex, since drawing and
 * paying look it up separately. A press sends a session check; its reply is decoded into the
 * SessionData that GameDataManager holds, and the result found there picks the payment screen, the
 * login screen or a message.
 */
#include "Scene/GameMall/ChargeListItem.h"

#include "AppShell/FileUtil.h"
#include "AppShell/HostBridge.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MallData.h"
#include "Data/SessionData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"

#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "SessionService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Point kPromotionTitlePlace(39.0f, 49.6f);
const engine::Point kOldTitlePlace(39.0f, 65.6f);
// A lone title sits halfway between the two promotional places: (49.6 + 65.6) / 2 = 57.6.
const engine::Point kOrdinaryTitlePlace(39.0f, 57.6f);
constexpr float kStrikeLineHeight = 3.0f;
// The line reaches a little past the struck title.
constexpr float kStrikeLineOverhang = 3.0f;

UserInfo& player()
{
    return *GameDataManager::shareManager()->getPlayerInfo();
}

// Copies just the display frame from a sprite made for the purpose, so the target keeps its place
// in the layout; a target the layout did not bind is skipped.
void showPicture(engine::Sprite* target, int spriteId)
{
    if (target) target->setDisplayFrame(ToolsUtil::createSpriteFromPng(spriteId)->displayFrame());
}

} // namespace

ChargeListItem* ChargeListItem::create()
{
    return engine::createAutoreleased<ChargeListItem>();
}

// Fails without session data, which lets the reply handler use m_SessionData without a null check.
bool ChargeListItem::init()
{
    if (!engine::Node::init()) return false;
    m_SessionData = GameDataManager::shareManager()->getSessionData();
    return m_SessionData != nullptr;
}

// An index without an offer leaves the cell and its charge id untouched. An ordinary offer has
// oldValue as its one title; a promotional one shows activityValue there and moves oldValue to the
// struck second title.
void ChargeListItem::updateItemInfo(int index)
{
    const GameChargeInfo* offer = GameDataManager::shareManager()->getMallData()->getChargeInfoAt(index);
    if (!offer) return;
    if (offer->isActivity) {
        if (m_TipsImage) {
            m_TipsImage->setVisible(true);
            showPicture(m_TipsImage, offer->activitySpriteId);
        }
        showPromotion(offer->activityValue, offer->oldValue);
    } else {
        if (m_TipsImage) m_TipsImage->setVisible(false);
        showOrdinary(offer->oldValue);
    }
    // An id of zero or below keeps the picture that is already in place.
    if (mIcon && offer->spriteId > 0) showPicture(mIcon, offer->spriteId);
    if (m_HowMoney) m_HowMoney->setString(offer->price.c_str());
    m_ChargeId = offer->id;
}

void ChargeListItem::showPromotion(const std::string& activityValue, const std::string& oldValue)
{
    if (mTitle && !activityValue.empty()) {
        mTitle->setString(activityValue.c_str());
        mTitle->setPosition(kPromotionTitlePlace);
    }
    if (!mTitle2 || oldValue.empty()) return;
    mTitle2->setString(oldValue.c_str());
    mTitle2->setPosition(kOldTitlePlace);
    mTitle2->setVisible(true);
    // Measured after setString, because the width depends on the new text: a title 60 wide gets a
    // line of 63 by 3.
    const engine::Size lineSize(mTitle2->getContentSize().width + kStrikeLineOverhang, kStrikeLineHeight);
    // The line crosses the struck title's middle, wherever its font puts it.
    const engine::Point linePlace(mTitle2->getPosition().x, mTitle2->getBoundingBox().getMidY() - kStrikeLineHeight / 2);
    // The line is found again by its tag, so filling the cell a second time resizes the existing
    // line instead of stacking another one.
    engine::Node* line = getChildByTag(kStrikeLineTag);
    if (!line) {
        engine::ColorLayer* made = engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), lineSize.width, lineSize.height);
        if (!made) return;
        // With its anchor at the bottom left the line grows up and to the right, which is why
        // linePlace subtracts half its height: a title centred at 65.6 puts the line at 64.1.
        made->setAnchorPoint(engine::Point(0.0f, 0.0f));
        made->setTag(kStrikeLineTag);
        made->setOpacity(255);
        addChild(made);
        line = made;
    }
    line->setVisible(true);
    line->setContentSize(lineSize);
    line->setPosition(linePlace);
}

// Also hides the second title and the line, which an earlier promotional filling of the same cell
// may have left visible.
void ChargeListItem::showOrdinary(const std::string& oldValue)
{
    if (!mTitle || oldValue.empty()) return;
    mTitle->setString(oldValue.c_str());
    mTitle->setPosition(kOrdinaryTitlePlace);
    if (mTitle2) mTitle2->setVisible(false);
    if (engine::Node* line = getChildByTag(kStrikeLineTag)) line->setVisible(false);
}

void ChargeListItem::setChargeIndex(int index)
{
    if (index >= 0) m_ChargeIndex = index;
}

// The purchase itself does not start here: the session is checked first, with the channel name
// read from FileUtil and the player's oid and sid.
void ChargeListItem::onChargePressed(engine::Ref*, unsigned int)
{
    ScenesManager::shareManage()->showLoading("...");
    m_PendingRequest = kSessionCheck;
    std::string pub;
    FileUtil::getPubChannel(pub);
    HttpConnectManager::shareConnectManager()->sendSessionRequest(SessionEnum_SessionRequestType_CHECK_SESSION, pub,
                                                                  player().oid, player().sid, this);
}

void ChargeListItem::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Looked up when the reply comes and not kept from the press, so the pointer cannot belong to
    // a list replaced while the request was out.
    const GameChargeInfo* offer = GameDataManager::shareManager()->getMallData()->getChargeInfoAt(m_ChargeIndex);
    if (m_PendingRequest != kSessionCheck) return;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SessionService, header)) {
        return;
    }
    // The result read below is the one this call fills in; after a failed decode it could still be
    // that of an earlier check.
    if (!m_SessionData->decodeSessionProtoData(std::move(content))) return;
    // The list was replaced meanwhile without this offer: nothing to pay for.
    if (!offer) return;
    switch (m_SessionData->result) {
    case SessionEnum_SessionResulttType_SUCCESS: showPayView(player().userId.c_str(), offer->value); break;
    case SessionEnum_SessionResulttType_SESSION_EXPIRED: showLoginView(); break;
    // Any other result starts neither payment nor login and shows the reason that came with the
    // reply.
    default: PopTipsView::showPopMessage(this, m_SessionData->resultReason.c_str()); break;
    }
}

void ChargeListItem::onExecuteHttpError(int, const char* text)
{
    // Without a word the press would seem to do nothing; a null text means the connection told.
    PopTipsView::showFailure(this, text);
}

void ChargeListItem::onExit()
{
    // The cell can leave the stage while its check is still out; giving up the slot keeps that
    // reply from reaching a freed cell.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Node::onExit();
}

const engine::LayoutBindingTable& ChargeListItem::layoutBindings() const
{
    using T = ChargeListItem;
    // Names on the left must match the layout file. A member the file does not provide stays null,
    // which is why the drawing code tests its labels and sprites.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("mTitle", &T::mTitle)
                                  .member("mTitle2", &T::mTitle2)
                                  .member("m_HowMoney", &T::m_HowMoney)
                                  .member("m_TitleImage", &T::m_TitleImage)
                                  .member("mIcon", &T::mIcon)
                                  .member("m_TipsImage", &T::m_TipsImage)
                                  .member("mChargeButton", &T::mChargeButton)
                                  .control("onChargePressed", &T::onChargePressed);
    return table;
}

ChargeListItemNodeLoader* ChargeListItemNodeLoader::loader()
{
    return engine::createAutoreleased<ChargeListItemNodeLoader>();
}

ChargeListItem* ChargeListItemNodeLoader::load()
{
    return LayoutLoader::load<ChargeListItem>(loader());
}
