/*
 * Fills and runs the dialog shown after an arena battle. playArenaBattles starts the playback and
 * names the navigator's result scene as its follow-up; once the dialog enters the stage, it draws
 * everything from the fight result, the player's role and the rival held in the shared arena data.
 * Work that must wait for the dialog to be in place, the guide check and the tips after a defeat,
 * is scheduled for a later tick and cancelled on exit. Sure sends an index request, and its
 * decoded reply leads back to the arena.
 */
#include "Scene/Arena/ArenaResult.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ArenaData.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Net/HttpHandleEvent.h"
#include "Scene/Arena/StrengthCompareLayer.h"
#include "Scene/Common/CommonTipsSceneManager.h"
#include "Scene/CommonItem/ChangeValueLabel.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "ArenaService.pb.h"
#include "battleService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>

namespace {

constexpr const char* kLoadingText = "Loading ... ";
// The level-up file's name as the package holds it.
constexpr const char* kLevelUpLayout = "Animation/ShengJi";
const engine::Point kDesignCentre(480.0f / 2, 720.0f / 2);
constexpr int kArenaGuide = 7;
constexpr int kResultGuideStep = 6;

// Copies only the picture's frame onto a sprite the layout has already placed, so position and
// scale stay as laid out. A missing sprite, picture or frame leaves the old image standing.
void setFrameOf(engine::Sprite* sprite, engine::Sprite* picture)
{
    if (sprite && picture && picture->displayFrame()) sprite->setDisplayFrame(picture->displayFrame());
}

std::string levelText(int level)
{
    return "Lv." + std::to_string(level);
}

} // namespace

// The pointer is borrowed from the data manager and is not released here. The battle data must be
// filled before the dialog enters the stage, since the fill methods read it directly.
ArenaResult::ArenaResult()
    : m_ArenaData(GameDataManager::shareManager()->getArenaData())
{
}

ArenaResult* ArenaResult::create()
{
    return engine::createAutoreleased<ArenaResult>();
}

bool ArenaResult::playArenaBattles()
{
    ScenesManager* navigator = ScenesManager::shareManage();
    // The navigator is both the one that shows the battle and the target of the callback, so the
    // end of the playback does not depend on a dialog that may be gone by then.
    return navigator->showBattleScene(GameDataManager::shareManager()->getArenaData()->battles, navigator,
                                      engine::callFuncSelector(&ScenesManager::showArenaResultScene), 0);
}

void ArenaResult::updateFightResultState()
{
    upgrateLevel();
    showVerdict();
    showFighters();
    showAwards();
}

void ArenaResult::upgrateLevel()
{
    // A reference, not a copy: the change at the end of this method is made in the shared result
    // and outlives this dialog. With levels 11 and 12 the first showing plays the effect and
    // stores 12 as the level before; a replay then compares 12 with 12 and plays nothing.
    ArenaFightResult& result = *m_ArenaData->fightResult;
    if (result.levelAfter > result.levelBefore) {
        if (engine::Node* effect = LayoutLoader::loadLayoutToNode(kLevelUpLayout)) {
            effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
            effect->setPosition(kDesignCentre);
            addChild(effect, kLevelUpZOrder);
        }
    }
    // A replay of the same fight shows its result again, without the level-up.
    result.levelBefore = result.levelAfter;
}

void ArenaResult::showVerdict()
{
    // Only LOSS counts as a defeat; every other result type gets the winning picture.
    const bool lost = m_ArenaData->fightResult->resultType == BattleEnum_BattleResultType_LOSS;
    setFrameOf(m_ResultSprite, ToolsUtil::createSpriteFromPath(lost ? "Texture/NEW/ZT_ZhanBai.png" : "Texture/NEW/ZT_WanSheng.png"));
    // The three stars change together with the verdict, all lit or all dark; they do not grade the
    // victory.
    for (engine::Sprite* star : {m_FirstStar.get(), m_SecondStar.get(), m_ThirdStar.get()}) {
        setFrameOf(star, ToolsUtil::createSpriteFromPath(lost ? "Texture/NEW/TP_Xing_AN.png" : "Texture/NEW/TP_Xing.png"));
    }
    // One frame later, once the navigator lists this dialog: the box is then built above it, in
    // the stack and for touches.
    if (lost) scheduleOnce(engine::scheduleSelector(&ArenaResult::showStrengthenTips), 0.0f);
}

void ArenaResult::showFighters()
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    // The player's side has two sources: name and level come from the user info, head and VIP
    // badge from the arena's main role. The rival's four values all come from one arena entry.
    // Slot 0 is the player and slot 1 the rival throughout.
    const MainRole& own = *m_ArenaData->mainRole;
    const ArenaUser& rival = *m_ArenaData->rival;
    setFrameOf(m_Player[0], ToolsUtil::createSpriteFromPng(own.headSpriteId));
    setFrameOf(m_Player[1], ToolsUtil::createSpriteFromPng(rival.headSpriteId));
    if (m_NamePlayer[0]) m_NamePlayer[0]->setString(player.name.c_str());
    if (m_NamePlayer[1]) m_NamePlayer[1]->setString(rival.nick.c_str());
    if (m_LevelPlayer[0]) m_LevelPlayer[0]->setString(levelText(player.level).c_str());
    if (m_LevelPlayer[1]) m_LevelPlayer[1]->setString(levelText(rival.level).c_str());
    setFrameOf(m_VipPlayer[0], ToolsUtil::createSpriteFromPng(own.vipSpriteId));
    setFrameOf(m_VipPlayer[1], ToolsUtil::createSpriteFromPng(rival.vipSpriteId));
}

void ArenaResult::showAwards()
{
    // Gold is the first award, prestige the second; an entry that is not goods counts nothing.
    engine::Array* awards = m_ArenaData->fightResult->awardList;
    if (auto* prestige = dynamic_cast<GameGoods*>(recordAt<engine::Ref>(awards, 1))) countUp(m_Prestige, prestige->count);
    if (auto* gold = dynamic_cast<GameGoods*>(recordAt<engine::Ref>(awards, 0))) countUp(m_Gold, gold->count);
}

void ArenaResult::countUp(engine::Label* label, int amount)
{
    if (!label) return;
    // The laid-out label serves only as a template: it gives font, size and position to a separate
    // counter that runs from 0 to the amount, and is hidden so the two do not overlap.
    label->setVisible(false);
    ChangeValueLabel* counter = ChangeValueLabel::create(label->getFontName().c_str(), label->getFontSize());
    if (counter) counter->showValueChageAction(this, label->getPosition(), 0, amount);
}

void ArenaResult::showArenaStrengthCompareScene()
{
    StrengthCompareLayer* compare = StrengthCompareLayerLoader::load();
    if (!compare) return;
    // Both tags carry the same value, so the tag given for removal is the layer's own.
    compare->setRemovalTag(kCompareTag);
    compare->setTag(kCompareTag);
    addChild(compare);
}

void ArenaResult::onReplayButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    playArenaBattles(); // replaces the scene, and this dialog with it
    // Goes through the shared music manager and reads no member, which matters because the call
    // before it may already have replaced this dialog's scene.
    MusicUtil::shareManager()->setArena();
}

void ArenaResult::onSureButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    GameDataManager::shareManager()->getDataInfo()->releaseActionInfoData();
    ScenesManager::shareManage()->showLoading(kLoadingText);
    // This dialog is named as the receiver, so it has to stay on stage until the reply comes;
    // onExecuteHttpReceiveData then opens the arena.
    HttpConnectManager::shareConnectManager()->sendArenaRequest(ArenaEnum_ArenaRequestType_INDEX, this);
}

void ArenaResult::onCompareButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::string notOpen = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Function_Not_Open");
    PopTipsView::showPopMessage(this, notOpen.c_str());
}

void ArenaResult::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Checked before decoding, so a reply for another service never reaches the arena data.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_ArenaService, header)) return;
    // A refused index is the arena data's message box, and the dialog stays.
    if (GameDataManager::shareManager()->decodeArenaData(std::move(content))) {
        ScenesManager::shareManage()->showArenaScene(); // closes this dialog
    }
}

void ArenaResult::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void ArenaResult::checkPlayerGuideInTheFuture()
{
    setTouchEnabled(false);
    scheduleOnce(engine::scheduleSelector(&ArenaResult::checkPlayerGuide), 0.0f);
}

void ArenaResult::checkPlayerGuide(float)
{
    const UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    if (player.guideType == kArenaGuide && player.guideStep == kResultGuideStep) {
        PlayerGuideManager* guide = PlayerGuideManager::shareManage();
        // The bubble is put up before the guide is ended, and touch comes back only after both, so
        // the step is finished before the player can press a button.
        guide->newShowTipsGuide(kArenaGuide, kResultGuideStep, this);
        guide->endPlayerGuide();
    }
    setTouchEnabled(true);
}

void ArenaResult::showStrengthenTips(float)
{
    CommonTipsSceneManager::showStrengthenTipsSubLayer();
}

bool ArenaResult::touchBegan(engine::Touch*)
{
    return false;
}

void ArenaResult::onEnter()
{
    // The base class enters first, then the views are filled, and the pop-up action comes last so
    // that it scales a dialog already showing its content.
    SubLayer::onEnter();
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    updateFightResultState();
    HttpHandleEvent::shareManage()->handleTipsEventOnBattleResult();
    MusicUtil::shareManager()->playMainBackgroundMusic();
    checkPlayerGuideInTheFuture();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void ArenaResult::onExit()
{
    // Both one-shot checks may still be waiting when the dialog leaves early. Cancelling them
    // keeps a guide or a tips box from appearing over whatever follows.
    unschedule(engine::scheduleSelector(&ArenaResult::checkPlayerGuide));
    unschedule(engine::scheduleSelector(&ArenaResult::showStrengthenTips));
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

void ArenaResult::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    for (engine::ControlButton* button : {m_ReplayButton.get(), m_SureButton.get(), m_CompareButton.get()}) {
        // A lower number is served earlier: with the dialog at -10, the buttons go to -11 and get
        // the touch before it.
        if (button) dispatcher.setPriority(getTouchPriority() - 1, button);
    }
}

const engine::LayoutBindingTable& ArenaResult::layoutBindings() const
{
    using T = ArenaResult;
    // Built on the first call and shared by all instances, which works because it holds member
    // pointers and not objects. The 1 given to each row is the first number in the layout's names,
    // so m_Player1 fills m_Player[0] and m_Player2 fills m_Player[1].
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ResultSprite", &T::m_ResultSprite)
                                  .row("m_Player", &T::m_Player, 1)
                                  .row("m_VipPlayer", &T::m_VipPlayer, 1)
                                  .member("m_FirstStar", &T::m_FirstStar)
                                  .member("m_SecondStar", &T::m_SecondStar)
                                  .member("m_ThirdStar", &T::m_ThirdStar)
                                  .member("m_Prestige", &T::m_Prestige)
                                  .member("m_Gold", &T::m_Gold)
                                  .row("m_NamePlayer", &T::m_NamePlayer, 1)
                                  .row("m_LevelPlayer", &T::m_LevelPlayer, 1)
                                  .member("m_ReplayButton", &T::m_ReplayButton)
                                  .member("m_SureButton", &T::m_SureButton)
                                  .member("m_CompareButton", &T::m_CompareButton)
                                  .control("onReplayButtonPressed", &T::onReplayButtonPressed)
                                  .control("onSureButtonPressed", &T::onSureButtonPressed)
                                  .control("onCompareButtonPressed", &T::onCompareButtonPressed);
    return table;
}

ArenaResultLoader* ArenaResultLoader::loader()
{
    return engine::createAutoreleased<ArenaResultLoader>();
}

ArenaResult* ArenaResultLoader::load()
{
    return LayoutLoader::load<ArenaResult>(loader());
}
