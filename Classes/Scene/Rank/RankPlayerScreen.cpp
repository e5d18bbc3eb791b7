/*
 * Holds what the two player screens have in common, from the looked-up record to the reply
 * handling. init takes the player, onEnter fills the card and registers for replies, and onExit
 * ends that registration. Requests made here set pending to a code the derived class chose; the
 * derived class must pass its replies to takeSharedReply before reading them itself.
 */
#include "Scene/Rank/RankPlayerScreen.h"

#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ArenaData.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Message/PrivateConversation.h"

#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr float kFigureHeight = 300.0f;
constexpr float kSignatureMargin = 80.0f;

// Does nothing for a label the layout did not supply.
void showNumber(engine::Label* label, long long number)
{
    if (label) label->setString(std::to_string(number).c_str());
}

HttpConnectManager& connection()
{
    return *HttpConnectManager::shareConnectManager();
}

} // namespace

bool RankPlayerScreen::init()
{
    if (!engine::Layer::init()) return false;
    // Taken once, as later requests may replace FriendData's list; the retained pointer keeps this
    // record alive. A missing player does not fail init, so the other methods check for null.
    m_Player = GameDataManager::shareManager()->getFriendData()->getFriendInfoAt(0);
    return true;
}

void RankPlayerScreen::updatePage()
{
    const FriendInfo* player = m_Player;
    if (!player) return;
    engine::Sprite* figure = ToolsUtil::createSpriteFromPng(player->spriteId);
    if (m_Image && figure && figure->displayFrame()) {
        m_Image->setDisplayFrame(figure->displayFrame());
        // Read after the new frame is set, so it is the new figure's height. A 600 high figure is
        // scaled by 0.5, a 150 high one by 2; a height of 0 is skipped to avoid dividing by it.
        const float height = m_Image->getContentSize().height;
        if (height > 0) m_Image->setScale(kFigureHeight / height);
    }
    showNumber(m_Level, player->level);
    if (m_Nick) m_Nick->setString(player->nick.c_str());
    if (m_Realm) m_Realm->setString(player->realm.c_str());
    showNumber(m_Reputation, player->userReputation);
    showNumber(m_CombatPower, player->combatPower);
    if (m_Signature) {
        m_Signature->setString(player->signature.c_str());
        // On a window 640 wide the text wraps at 560.
        m_Signature->setDimensions(engine::Size(engine::Director::instance().getWinSize().width - kSignatureMargin, 0));
        m_Signature->setHorizontalAlignment(engine::TextAlignment::Center);
    }
    engine::Sprite* site = ToolsUtil::getSiteSpriteByCareerType(player->careerType);
    if (m_Site && site && site->displayFrame()) m_Site->setDisplayFrame(site->displayFrame());
}

void RankPlayerScreen::onReturnPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playReturnEffect();
    if (returnTo == TO_RANK) {
        ScenesManager::shareManage()->showRankScene(); // replaces this screen
    } else if (returnTo == TO_ARENA_RANK) {
        // Set before the arena scene is shown, so the flag is already there when that scene is
        // built.
        GameDataManager::shareManager()->getArenaData()->returnToRankList = true;
        ScenesManager::shareManage()->showArenaSubScene(); // replaces this screen
    }
}

void RankPlayerScreen::requestHeroes(const char* loadingText)
{
    if (!m_Player) return;
    // The code and the other user's id are both in place before the request goes out.
    pending = heroListCode;
    ScenesManager::shareManage()->showLoading(loadingText);
    GameDataManager::shareManager()->getHeroPartnerDataManager()->setOtherUserId(m_Player->userId);
    connection().sendHeroPartnerListByOtherRequest(this, m_Player->userId);
}

void RankPlayerScreen::onSendMsgPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (!m_Player) return;
    pending = conversationCode;
    PrivateConversation::request(m_Player->userId, this);
}

// True means the reply is used up, not that it succeeded. For the friend detail, whose codes are 6
// for heroes and 5 for the conversation, a pending of 2 returns false and is left to that screen.
bool RankPlayerScreen::takeSharedReply(const ResponseHeader& header, const std::string& content)
{
    if (pending == conversationCode) {
        PrivateConversation::openFromReply(header, content);
        return true;
    }
    if (pending != heroListCode) return false;
    // A reply of another command still counts as taken while heroes are awaited, so the derived
    // screen does not try to decode it.
    if (!connection().checkCommandForHeader(RequestEnum_Command_Hero, header)) return true;
    if (GameDataManager::shareManager()->getHeroPartnerDataManager()->decodeGetHeroPartnerList(content)) {
        ScenesManager::shareManage()->showPartnerSceneByOther(); // replaces this screen
    }
    return true;
}

bool RankPlayerScreen::touchBegan(engine::Touch*)
{
    return true;
}

void RankPlayerScreen::onEnter()
{
    engine::Layer::onEnter();
    // The card is filled here rather than in init, on each entry to the stage.
    updatePage();
    setZOrder(kScreenZOrder);
    setTouchEnabled(true);
    connection().getHttpConnector()->addHttpDelegate(this);
}

// Pairs with onEnter: without the removal, the connector would still have this screen registered
// after it left the stage. An override has to call this method.
void RankPlayerScreen::onExit()
{
    engine::Layer::onExit();
    connection().getHttpConnector()->removeHttpDelegate(this);
}
