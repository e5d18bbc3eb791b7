/*
 * Runs one visit to the card lottery on counters that are reset on entering. A press spends a draw
 * and starts a timed turn; halfway through, a callback puts a prize on the card. m_usedDraws
 * counts presses while m_revealCounter counts midpoints reached, so prizes go out in the order the
 * turns get halfway, not by card position. When the draws are spent, the other cards turn along
 * the same path and close appears; its request, once answered and decoded, leads to the main
 * scene.
 */
#include "Scene/LoginLottery/LoginLotteryScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GameGift.h"
#include "Data/GiftDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/RetainedRow.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <algorithm>

namespace {

constexpr const char* kPrizeFrame = "Texture/NEW/icon_GeZi.png";
constexpr const char* kPrizeFont = "Helvetica";
constexpr float kPrizeFontSize = 12.0f;

GameDataManager* hub()
{
    return GameDataManager::shareManager();
}

} // namespace

LoginLotteryScene* LoginLotteryScene::create()
{
    return engine::createAutoreleased<LoginLotteryScene>();
}

// Raw pointers in layout order, null where no card was bound. getCard indexes this array with at,
// so an index outside 0 to 8 throws.
std::array<engine::MenuItemImage*, LoginLotteryScene::kCardCount> LoginLotteryScene::cards() const
{
    return engine::pointersOf(m_GoodsItem);
}

void LoginLotteryScene::onMenuItemPressed(engine::Ref* sender)
{
    const auto all = cards();
    const auto found = std::find(all.begin(), all.end(), sender);
    // A null sender would match an unbound slot, so the found entry is tested as well.
    if (found == all.end() || !*found) return;
    const int index = static_cast<int>(found - all.begin());
    engine::MenuItemImage* card = *found;
    // A second press on a turned card costs no draw and only restores its selected look.
    if (m_turned[static_cast<std::size_t>(index)]) {
        card->selected();
        return;
    }
    if (m_usedDraws >= m_remainingDraws) return;
    ++m_usedDraws;
    // Marked before flopOther runs, which would otherwise turn this card again and use up a second
    // prize for it.
    m_turned[static_cast<std::size_t>(index)] = true;
    turnCard(index, 0.0f);
    // With three draws, the third press makes m_usedDraws 3 and the other six cards turn. That
    // last pick reaches its midpoint after 0.3 seconds, the six after 0.8 + 0.3 = 1.1, so the
    // player's picks take the first three prizes.
    if (m_usedDraws >= m_remainingDraws) flopOther();
    card->selected();
    showRemaining();
}

// The card must be bound, as it is used here without a test; both callers check it first.
void LoginLotteryScene::turnCard(int index, float delay)
{
    engine::MenuItemImage* card = getCard(index);
    // The card narrows to an edge, takes its prize, and widens again.
    card->runAction(engine::Sequence::create({
        engine::DelayTime::create(delay),
        engine::ScaleTo::create(kHalfTurn, 0.0f, 1.0f),
        engine::CallFunc::create([this, index, card] { dealWithMenu(index, card); }),
        engine::ScaleTo::create(kHalfTurn, 1.0f, 1.0f),
    }));
}

void LoginLotteryScene::dealWithMenu(int, engine::MenuItemImage* card)
{
    // Advances even when the list is used up: with five prizes, the sixth midpoint gets record 5
    // and its card stays blank.
    const int record = m_revealCounter++;
    if (!m_prizes || record >= static_cast<int>(m_prizes->count())) return; // no prize left: blank
    const auto* gift = static_cast<const GameGift*>(m_prizes->objectAtIndex(static_cast<std::size_t>(record)));
    // The prize is placed in the card's own coordinates and added as its children, so it scales
    // with the card and opens out as the card widens.
    const engine::Size& size = card->getContentSize();
    const engine::Point middle(size.width / 2.0f, size.height / 2.0f);
    engine::Sprite* frame = ToolsUtil::createSpriteFromPath(kPrizeFrame);
    frame->setPosition(middle);
    card->addChild(frame);
    engine::Sprite* item = ToolsUtil::createSpriteFromPng(gift->spriteId);
    item->setPosition(middle);
    card->addChild(item);
    const std::string text = gift->name + "x" + ToolsUtil::intToString(gift->count);
    engine::Label* label = engine::Label::create(text.c_str(), kPrizeFont, kPrizeFontSize);
    label->setColor(engine::Color3B(254, 251, 0));
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(size.width / 2.0f, size.height / 6.0f);
    // Order 1 draws the text over the frame and the picture, which are added at the default order.
    card->addChild(label, 1);
}

// m_turned is left alone, so a second call would turn these cards again. The draw check in
// onMenuItemPressed reaches this at most once per visit.
void LoginLotteryScene::flopOther()
{
    for (int index = 0; index < kCardCount; ++index) {
        engine::MenuItemImage* card = getCard(index);
        if (!card || m_turned[static_cast<std::size_t>(index)]) continue;
        turnCard(index, kRevealPause);
        card->setEnabled(false);
    }
    if (closeItem) closeItem->setVisible(true);
}

void LoginLotteryScene::closeItemPressed(engine::Ref*, unsigned int)
{
    // One request until it is answered or fails.
    if (m_closing) return;
    // Set before sending, so that a failure reported from within the call can still clear it.
    m_closing = true;
    HttpConnectManager::shareConnectManager()->sendMainScenePartnerRequest(this);
}

void LoginLotteryScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared before the checks, so a reply that is refused or does not decode still lets close be
    // pressed again.
    m_closing = false;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    if (hub()->decodeMainScenePartnerData(std::move(content))) {
        ScenesManager::shareManage()->showGameMainScene(); // replaces this layer's scene
    }
}

void LoginLotteryScene::onExecuteHttpError(int, const char* text)
{
    m_closing = false;
    // Null or empty text falls back to the entry stored under NetWork_TimeOut.
    const std::string shown = text && *text ? std::string(text) : hub()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut");
    WindowsTips::showFailure(shown.c_str());
}

void LoginLotteryScene::showRemaining()
{
    if (m_RemainCount) m_RemainCount->setString(ToolsUtil::intToString(m_remainingDraws - m_usedDraws).c_str());
}

void LoginLotteryScene::onEnter()
{
    // The result is kept so that onExit releases the image table only if it was loaded here.
    m_imagesLoaded = hub()->getDataInfo()->loadImageInfoData();
    m_turned.fill(false);
    m_revealCounter = 0;
    m_usedDraws = 0;
    m_closing = false;
    // Nine cards: more draws than cards are not counted, fewer than none neither.
    m_remainingDraws = std::clamp(static_cast<int>(hub()->remainDrawCount), 0, kCardCount);
    // Must follow the clamp: a grant of 12 is shown as 9.
    showRemaining();
    if (m_RemainCount) m_RemainCount->setColor(engine::Color3B(255, 0, 255));
    if (m_LoginDay) {
        m_LoginDay->setString(ToolsUtil::intToString(hub()->continueLoginDay).c_str());
        m_LoginDay->setColor(engine::Color3B(0, 255, 255));
    }
    // Retained by this layer, since the midpoint callbacks read the list long after this call.
    m_prizes = hub()->getGiftDataManager()->getGiftData();
    engine::Layer::onEnter();
    // Without a draw no card can turn: close is the only way on.
    if (closeItem) closeItem->setVisible(m_remainingDraws == 0);
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void LoginLotteryScene::onExit()
{
    if (m_imagesLoaded) hub()->getDataInfo()->releaseImageInfoData();
    m_imagesLoaded = false;
    // Pairs with the registration in onEnter, so no replies come to a layer that has left the
    // stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& LoginLotteryScene::layoutBindings() const
{
    // Built on the first call and shared by all instances; it holds member pointers, not widgets.
    static const auto table = engine::LayoutBindings<LoginLotteryScene>()
                                  .row("m_GoodsItem", &LoginLotteryScene::m_GoodsItem, 1)
                                  .member("closeItem", &LoginLotteryScene::closeItem)
                                  .member("m_RemainCount", &LoginLotteryScene::m_RemainCount)
                                  .member("m_LoginDay", &LoginLotteryScene::m_LoginDay)
                                  .menu("onMenuItemPressed", &LoginLotteryScene::onMenuItemPressed)
                                  .control("closeItemPressed", &LoginLotteryScene::closeItemPressed);
    return table;
}

bool LoginLotteryScene::assignCustomProperty(engine::Ref*, const char*, const engine::LayoutPropertyValue&)
{
    return true;
}

LoginLotterySceneLoader* LoginLotterySceneLoader::loader()
{
    return engine::createAutoreleased<LoginLotterySceneLoader>();
}

LoginLotteryScene* LoginLotterySceneLoader::load()
{
    return LayoutLoader::load<LoginLotteryScene>(loader());
}
