/*
 * Shows one school's skill with its chain of secondary skills and lets the player activate them
 * one by one, then comprehend the whole. updateStuntUnit draws the unit at the data's currentIndex
 * and keeps it in m_ShownUnit, on which the drawing helpers work. A button press goes through
 * sendStuntRequest, which records what was asked in m_PendingRequest and locks the buttons with
 * m_AwaitingReply. The reply unlocks them, is decoded into the shared data, and onSkillReply acts
 * on the recorded request. A finished step schedules one more index request, whose answer moves
 * currentIndex on to the next school.
 */
#include "Scene/Stunt/StuntSubScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/StuntData.h"
#include "Data/StuntUnit.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/MainScene/GameMainScene.h"

#include "engine/actions/Liquid.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"
#include "SkillService.pb.h"

#include <string>

namespace {

constexpr int kScreenZOrder = 99;
constexpr float kComprehendedEffectScale = 0.8f;
constexpr int kComprehendedEffectZOrder = 1;
constexpr float kPictureScale = 1.2f;
constexpr int kGridIconZOrder = 2;
constexpr int kPictureZOrder = 3;
const engine::Color3B kAffordable(0, 255, 0);
const engine::Color3B kTooDear(255, 0, 0);

// The comprehended skill's breathing: a settle, the ripple run backwards, a settle, for ever.
engine::Action* comprehendedBreathing()
{
    // One round takes 0.1 + 6 + 0.1 = 6.2 seconds. The settles scale to 1.0, so a sprite that
    // starts at kPictureScale shrinks to its natural size in the first 0.1 seconds and stays
    // there.
    constexpr float kSettleSeconds = 0.1f;
    constexpr float kRippleSeconds = 6.0f;
    constexpr unsigned int kRippleWaves = 2;
    constexpr float kRippleAmplitude = 5.0f;
    engine::Liquid* ripple =
        engine::Liquid::create(kRippleSeconds, engine::Size(2.0f, 3.0f), kRippleWaves, kRippleAmplitude);
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::ScaleTo::create(kSettleSeconds, 1.0f), ripple->reverse(),
                                  engine::ScaleTo::create(kSettleSeconds, 1.0f)}));
}

std::string textOf(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

} // namespace

StuntSubScene* StuntSubScene::create()
{
    return engine::createAutoreleased<StuntSubScene>();
}

// Fails without skill data, so m_Data is used untested from here on.
bool StuntSubScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getStuntData();
    return m_Data != nullptr;
}

void StuntSubScene::updateStuntUnit()
{
    engine::log("current index : %d, count : %d", m_Data->currentIndex, m_Data->getStuntUnitsCount());
    if (m_Activity) m_Activity->setEnabled(true);
    StuntUnit* unit = m_Data->getStuntUnitAtIndex(m_Data->currentIndex);
    // With no unit at currentIndex the page already drawn stays, and so does m_ShownUnit; only the
    // action button has been enabled again.
    if (!unit) return;
    m_ShownUnit = unit;
    dimissPowers();
    // The effects of the school shown before never stay on this one.
    removeComprehentedAction();
    // The comprehended status outranks the stored level: the unit is raised to the full count, so
    // every node is lit below and none is marked as next.
    if (unit->skillStatus == SkillEnum_SkillStatusBuf_COMPREHENDED) unit->currentLevel = kSecondaryCount;
    const int level = unit->currentLevel;
    if (level >= 1 && level <= kSecondaryCount) {
        for (int i = 0; i < level; ++i) lightNode(i);
    }
    // The level counts the lit nodes, so it is also the index of the next one: at level 2 nodes 0
    // and 1 are lit and node 2 is marked, as long as 2 is below kSecondaryCount. A full level
    // marks nothing, and any other value marks node 0.
    if (level >= 1 && level < kSecondaryCount) {
        markNextNode(level);
    } else if (level != kSecondaryCount) {
        markNextNode(0);
    }
    updateInfo();
}

// Puts every node back to unreached: background and label hidden, effect removed. Lighting and
// marking only ever show things, so without this the nodes of the school drawn before would
// remain.
void StuntSubScene::dimissPowers()
{
    for (int i = 0; i < kSecondaryCount; ++i) {
        if (m_PowerBG[i]) m_PowerBG[i]->setVisible(false);
        if (m_StuntPower[i]) m_StuntPower[i]->setVisible(false);
        if (m_Stunt[i]) m_Stunt[i]->removeAllChildren();
    }
}

// Leaves the node's background alone, which is what sets a node that is merely next apart from a
// lit one. The old children go first, so marking twice does not stack two effects.
void StuntSubScene::readyLightOnSprite(engine::Node* node, engine::Label* label, StuntInfo* secondary)
{
    if (node) {
        node->removeAllChildren();
        addEffect(node, kNextEffect, 1.0f, 0);
    }
    if (!label) return;
    label->setVisible(secondary != nullptr);
    if (secondary) label->setString(secondary->desc.c_str());
}

void StuntSubScene::lightStuntSprite(engine::Node* background, engine::Node* node, engine::Label* label,
                                     StuntInfo* secondary)
{
    if (background) background->setVisible(true);
    if (label) {
        label->setVisible(secondary != nullptr);
        if (secondary) label->setString(secondary->desc.c_str());
    }
    if (!node) return;
    // The node may still carry the effect it got when it was marked as next; removing the children
    // swaps it for the active one.
    node->removeAllChildren();
    addEffect(node, kActiveEffect, 1.0f, 0);
}

void StuntSubScene::lightNextStuntSprite()
{
    if (!m_ShownUnit) return;
    // Raises the level locally after a successful activation, then redraws only the nodes that
    // change. Going from 1 to 2 lights node 1 and marks node 2; reaching kSecondaryCount lights
    // the last node and adds the effects on the main picture instead.
    const int level = ++m_ShownUnit->currentLevel;
    if (level >= 1 && level < kSecondaryCount) {
        lightNode(level - 1);
        markNextNode(level);
    } else if (level == kSecondaryCount) {
        lightNode(kSecondaryCount - 1);
        addComprehentedAction();
    } else {
        markNextNode(0);
    }
    updateInfo();
}

void StuntSubScene::updateInfo()
{
    if (m_Spirit) m_Spirit->setString(std::to_string(m_Data->spirit).c_str());
    StuntUnit* unit = m_ShownUnit;
    if (!unit) return;
    // The level doubles as the index of the next secondary skill, so this finds the one to be paid
    // for. When there is none, the cost is 0.
    const StuntInfo* next = unit->getStuntInfoAtIndex(unit->currentLevel);
    const int cost = next ? next->spirit : 0;
    unit->spirit = cost;
    if (m_Tips) {
        m_Tips->setString(std::to_string(cost).c_str());
        m_Tips->setVisible(true);
        // An exact match still counts as affordable: with 100 spirit a cost of 100 is green and
        // 101 is red.
        m_Tips->setColor(cost > m_Data->spirit ? kTooDear : kAffordable);
    }
    if (m_Activity) m_Activity->setEnabled(true);
    switch (unit->skillStatus) {
    case SkillEnum_SkillStatusBuf_COMPREHEND: setActivityTitle(m_ComprehentTitle); break;
    case SkillEnum_SkillStatusBuf_ACTIVATE: setActivityTitle(m_ActivityTitle); break;
    // Any status other than the two above ends here: there is nothing left to press or pay, so the
    // button is disabled, the cost hidden and the comprehended look put on.
    default:
        if (m_Activity) m_Activity->setEnabled(false);
        if (m_Tips) m_Tips->setVisible(false);
        addComprehentedAction();
        setActivityTitle(m_ComprehentedTitle);
        break;
    }
}

void StuntSubScene::addComprehentedAction()
{
    if (!m_MainStunt) return;
    // Both lightNextStuntSprite and updateInfo can ask for this look in one pass; removing the
    // former set first keeps a single effect, grid and picture.
    removeComprehentedAction();
    addEffect(m_MainStunt, kComprehendedEffect, kComprehendedEffectScale, kComprehendedEffectZOrder);

    engine::Sprite* grid = ToolsUtil::createSpriteFromPath(kGridIcon);
    grid->setScale(kPictureScale);
    // The effect is a child of m_MainStunt, but the grid and the picture are children of the
    // screen, so they take over its position and need removing separately.
    grid->setPosition(m_MainStunt->getPosition());
    grid->runAction(comprehendedBreathing());
    addChild(grid, kGridIconZOrder);
    m_GridIcon = grid;

    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(m_ShownUnit ? m_ShownUnit->showSpriteId : 0);
    picture->setScale(kPictureScale);
    picture->setPosition(m_MainStunt->getPosition());
    picture->setAnchorPoint(engine::Point(0.5f, 0.5f));
    picture->runAction(comprehendedBreathing());
    addChild(picture, kPictureZOrder);
    m_SkillPicture = picture;
}

// Runs from the scheduler after scheduleNextPage. It asks for a fresh index first; currentIndex
// moves only when that answer has been decoded.
void StuntSubScene::stepToNextPage(float)
{
    ScenesManager::shareManage()->showLoading("");
    sendStuntRequest(kNextSchool, SkillEnum_SkillRequestType_INDEX);
}

void StuntSubScene::onReturnMenuItemPressed(engine::Ref*)
{
    engine::log("[StuntSubScene] onReturnMenuItemPressed");
    MusicUtil::shareManager()->playReturnEffect();
    // Leaves through the main scene's own menu handler, and does nothing more when there is no
    // main scene.
    if (GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene()) frame->onMainMenuItemPressed(nullptr);
}

void StuntSubScene::onActivityItemPressed(engine::Ref*, unsigned int)
{
    engine::log("[StuntSubScene] onActivityItemPressed");
    MusicUtil::shareManager()->playTouchEffect();
    // The sound has already played, so a press during a request is heard but sends nothing.
    if (m_AwaitingReply) return;
    const int count = m_Data->getStuntUnitsCount();
    // The kNextSchool step may have moved the index past the last unit, which leaves the last page
    // on show. With 3 units an index of 3 comes back to 2, the unit that page belongs to.
    if (m_Data->currentIndex >= count) m_Data->currentIndex = count - 1;
    engine::log("current index : %d", m_Data->currentIndex);
    const StuntUnit* unit = m_Data->getStuntUnitAtIndex(m_Data->currentIndex);
    if (!unit) return;
    switch (unit->skillStatus) {
    case SkillEnum_SkillStatusBuf_COMPREHEND:
        sendStuntRequest(kComprehension, SkillEnum_SkillRequestType_COMPREHEND_SKILL);
        break;
    case SkillEnum_SkillStatusBuf_ACTIVATE:
        ScenesManager::shareManage()->showLoading("");
        sendStuntRequest(kActivation, SkillEnum_SkillRequestType_ACTIVATE_SECONDARY_SKILL);
        break;
    default: PopTipsView::showPopMessage(this, m_HaveComprehentTips.c_str()); break;
    }
}

void StuntSubScene::onStuntMapPressed(engine::Ref*, unsigned int)
{
    engine::log("[StuntSubScene] onStuntMapPressed");
    MusicUtil::shareManager()->playTouchEffect();
    if (m_AwaitingReply) return;
    sendStuntRequest(kSchoolMap, SkillEnum_SkillRequestType_INDEX);
}

void StuntSubScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // Whatever it carries, this is the answer to the request out.
    m_AwaitingReply = false;
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SkillService, header)) {
        return;
    }
    onSkillReply(content);
}

void StuntSubScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    m_AwaitingReply = false;
    // The caller's text is preferred; a null one is replaced by the stored time-out message.
    if (text) {
        PopTipsView::showPopMessage(this, text);
    } else {
        PopTipsView::showPopMessage(this, textOf("NetWork_TimeOut").c_str());
    }
}

bool StuntSubScene::touchBegan(engine::Touch*)
{
    return true;
}

void StuntSubScene::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    setZOrder(kScreenZOrder);
    updateStuntUnit();
}

void StuntSubScene::onExit()
{
    // Takes the screen out of the connector and cancels a scheduled stepToNextPage, so neither a
    // late reply nor a pending page step acts on a screen that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    unscheduleAllSelectors();
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& StuntSubScene::layoutBindings() const
{
    using S = StuntSubScene;
    static const auto table = [] {
        auto bindings = engine::LayoutBindings<S>()
                            .member("m_ReturnMenu", &S::m_ReturnMenu)
                            .member("m_ReturnMenuItem", &S::m_ReturnMenuItem)
                            .member("m_Activity", &S::m_Activity)
                            .member("m_StuntMap", &S::m_StuntMap)
                            .member("m_Spirit", &S::m_Spirit)
                            .member("m_Tips", &S::m_Tips)
                            .member("m_MainStunt", &S::m_MainStunt)
                            .menu("onReturnMenuItemPressed", &S::onReturnMenuItemPressed)
                            .control("onActivityItemPressed", &S::onActivityItemPressed)
                            .control("onStuntMapPressed", &S::onStuntMapPressed);
        // Each numbered name is bound to the array slot of the same number: i = 2 ties "m_Stunt2",
        // "m_PowerBG2" and "m_StuntPower2" to slot 2 of their arrays.
        for (std::size_t i = 0; i < kSecondaryCount; ++i) {
            const std::string number = std::to_string(i);
            bindings.member("m_Stunt" + number, &S::m_Stunt, i)
                .member("m_PowerBG" + number, &S::m_PowerBG, i)
                .member("m_StuntPower" + number, &S::m_StuntPower, i);
        }
        return bindings;
    }();
    return table;
}

// Collects the button titles and the tip text from the layout file. They are members because the
// titles are set again whenever the skill's status changes. False tells the caller that the name
// is not one of this screen's.
bool StuntSubScene::assignCustomProperty(engine::Ref*, const char* propertyName,
                                         const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    if (name == "Comprehent") {
        m_ComprehentTitle = value.stringValue();
    } else if (name == "Comprehented") {
        m_ComprehentedTitle = value.stringValue();
    } else if (name == "Activity") {
        m_ActivityTitle = value.stringValue();
    } else if (name == "Have_Comprehent_Tips") {
        m_HaveComprehentTips = value.stringValue();
    } else if (name != "Not_Enough") {
        // "Not_Enough" is the file's, and never shown: the server judges the spirit.
        return false;
    }
    return true;
}

// Centres the effect on the sprite: one of 100 by 80 gets it at (50, 40). The sprite must not be
// null, which the callers check; an effect that does not load is left out.
void StuntSubScene::addEffect(engine::Node* sprite, const char* effectPath, float scale, int zOrder)
{
    engine::Node* effect = LayoutLoader::loadLayoutToNode(effectPath);
    if (!effect) return;
    const engine::Size& size = sprite->getContentSize();
    effect->setPosition(engine::Point(size.width / 2.0f, size.height / 2.0f));
    effect->setScale(scale);
    sprite->addChild(effect, zOrder);
}

void StuntSubScene::removeComprehentedAction()
{
    if (m_MainStunt) m_MainStunt->removeAllChildren();
    // The members keep pointing at sprites already taken off, so the parent test tells whether
    // there is still something to remove.
    if (m_SkillPicture && m_SkillPicture->getParent()) m_SkillPicture->removeFromParent();
    if (m_GridIcon && m_GridIcon->getParent()) m_GridIcon->removeFromParent();
}

// Needs m_ShownUnit set and an index from 0 to kSecondaryCount - 1, as does markNextNode; the
// callers see to both.
void StuntSubScene::lightNode(int index)
{
    lightStuntSprite(m_PowerBG[index], m_Stunt[index], m_StuntPower[index], m_ShownUnit->getStuntInfoAtIndex(index));
}

void StuntSubScene::markNextNode(int index)
{
    readyLightOnSprite(m_Stunt[index], m_StuntPower[index], m_ShownUnit->getStuntInfoAtIndex(index));
}

void StuntSubScene::setActivityTitle(const std::string& title)
{
    if (m_Activity) m_Activity->setTitleForState(title.c_str(), engine::kControlStateNormal);
}

void StuntSubScene::sendStuntRequest(PendingRequest pending, int requestType)
{
    // Both fields are set before the request goes out, so they already describe it when its answer
    // arrives.
    m_PendingRequest = pending;
    m_AwaitingReply = true;
    HttpConnectManager::shareConnectManager()->sendStuntRequest(static_cast<SkillEnum_SkillRequestType>(requestType),
                                                                "", this);
}

// Locks the buttons at once, although the request is sent only when the scheduler calls
// stepToNextPage, so no press can slip another request in between.
void StuntSubScene::scheduleNextPage()
{
    m_AwaitingReply = true;
    scheduleOnce(engine::scheduleSelector(&StuntSubScene::stepToNextPage), 0.0f);
}

void StuntSubScene::onSkillReply(const std::string& content)
{
    if (!GameDataManager::shareManager()->decodeStuntProtoData(content)) {
        // Whatever was asked, a refusal moves nothing on: the server says why, when it does.
        if (!m_Data->reason.empty()) PopTipsView::showPopMessage(this, m_Data->reason.c_str());
        return;
    }
    switch (m_PendingRequest) {
    case kActivation:
        lightNextStuntSprite();
        // lightNextStuntSprite has already raised the level, so this is true right after the last
        // node is lit. The title set here replaces the one updateInfo chose from the status.
        if (m_ShownUnit && m_ShownUnit->currentLevel >= kSecondaryCount) {
            setActivityTitle(m_ComprehentTitle);
            PopTipsView::showPopMessage(this, textOf("Activity_All").c_str());
            scheduleNextPage();
        }
        break;
    case kComprehension:
        setActivityTitle(m_ComprehentedTitle);
        PopTipsView::showPopMessage(this, textOf("Comprehent_Succ").c_str());
        scheduleNextPage();
        removeComprehentedAction();
        break;
    case kSchoolMap: ScenesManager::shareManage()->showStuntScene(); break; // replaces this screen
    case kNextSchool:
        // The index moves only after a successful decode, so updateStuntUnit looks it up in the
        // fresh list; a failed one leaves the player on the same school.
        ++m_Data->currentIndex;
        updateStuntUnit();
        break;
    case kNoRequest: break;
    }
}

StuntSubSceneLoader* StuntSubSceneLoader::loader()
{
    return engine::createAutoreleased<StuntSubSceneLoader>();
}

StuntSubScene* StuntSubSceneLoader::load()
{
    return LayoutLoader::load<StuntSubScene>(loader());
}
