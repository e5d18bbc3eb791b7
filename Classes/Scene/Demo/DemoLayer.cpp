/*
 * Drives a collection of developer trials from one layer: test requests to the server, a download,
 * battle effects, the opening animation and a numbered table. Requests name this layer as their
 * receiver, and the replies come back through one handler that sorts them by command; a debug or
 * map battle then replaces the running scene. Effects are loaded into slots first and played from
 * them later, each slot remembering its next sequence. The opening is a chain in which the end of
 * one timeline starts the next. On exit the layer withdraws from both the connector and the
 * downloader.
 */
#if GAME_DEVELOPER_TOOLS

#include "Scene/Demo/DemoLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/DataUtil.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RealmDataManager.h"
#include "Net/FileDownloader.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Battle/BattleUnit.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/UpgradeView.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Demo/DeveloperSettings.h"
#include "Scene/Demo/ReusedCellLabel.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/Animate.h"
#include "engine/ui/AnimationCache.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"

#include "battleService.pb.h"
#include "DebugService.pb.h"
#include "MapService.pb.h"
#include "RealmService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <string>
#include <vector>

namespace {

// The five attack effects and the status effect, with where each is shown.
const struct {
    const char* file;
    engine::Point place;
} kEffects[] = {
    {"Animation/Battle_Attack_Ani_1.ccbi", {240.0f, 200.0f}}, {"Animation/Battle_Attack_Ani_2.ccbi", {240.0f, 300.0f}},
    {"Animation/Battle_Attack_Ani_3.ccbi", {120.0f, 500.0f}}, {"Animation/Battle_Attack_Ani_4.ccbi", {360.0f, 500.0f}},
    {"Animation/Battle_Attack_Ani_5.ccbi", {240.0f, 400.0f}}, {"Animation/BattleStatusEffect.ccbi", {240.0f, 600.0f}},
};
constexpr const char* kStatusEffect = "Animation/BattleStatusEffect.ccbi";
constexpr const char* kStatusTimeline = "12_Eff_117";
// Successive status effects are shifted by this much right and up, so that they do not cover each
// other completely.
const engine::Point kEffectStep(30.0f, 30.0f);

const char* const kOpeningParts[] = {"Animation/PianTou_01.ccbi", "Animation/PianTou_02.ccbi",
                                     "Animation/PianTou_03.ccbi", "Animation/PianTou_04.ccbi"};
const engine::Point kWindowCentre(240.0f, 360.0f);
constexpr const char* kDefaultTimeline = "Default Timeline";

constexpr int kOpeningSpriteTag = 10001;
constexpr const char* kOpeningSheet = "Texture/animations/beffect_1.plist";
constexpr const char* kAnimations = "Texture/animations/animations.plist";
constexpr const char* kOpeningFrame = "beffect_1_01.png";
constexpr const char* kOpeningAnimation = "dance_3";

constexpr const char* kTestImagePath = "/ZirqApp/img/1.jpg";
constexpr const char* kDownloadFolder = "announce";
constexpr const char* kDownloadKey = "Res_Download";

constexpr const char* kCellFont = "Courier";
constexpr float kCellFontSize = 24.0f;

// The text goes through a "%s" format, so a percent sign in it is printed and not read as a
// format.
void logFault(const char* text)
{
    engine::logTagged(engine::LogPriority::Error, engine::kGameLogTag, "%s", text);
}

} // namespace

DemoLayer* DemoLayer::create()
{
    return engine::createAutoreleased<DemoLayer>();
}

void DemoLayer::onButtonPressed(engine::Ref*, unsigned int)
{
    battleDebugRequest();
}

void DemoLayer::battleDebugRequest()
{
    HttpConnectManager::shareConnectManager()->sendBattleDebugRequest(DeveloperSettings::current().testUserId, this);
}

// The reply is nested: the outer message carries a second, serialized one, which holds the
// battles. Each layer is checked in turn, and a failure at any of them logs and leaves the demo
// screen as it is.
void DemoLayer::battleDebugResponse(ResponseHeader, std::string content)
{
    DebugResponse reply;
    if (!reply.ParseFromString(content)) {
        logFault("[DemoLayer] battleDebugResponse fail parse data error");
        return;
    }
    if (reply.mapresponse_serialized_content().empty()) {
        logFault("[DemoLayer] battleDebugResponse fail data is empty");
        return;
    }
    MapResponse map;
    if (!map.ParseFromString(reply.mapresponse_serialized_content())) {
        logFault("[DemoLayer] battleDebugResponse fail parse data error");
        return;
    }
    engine::log("[DemoLayer] battleDebugResponse success");
    // The battles are copied out of the parsed message into a vector, the form in which the
    // navigator takes them.
    const std::vector<Battle> battles(map.battle().begin(), map.battle().end());
    // The navigator itself is the target of the end callback, not this layer, because the layer no
    // longer exists when the battle is over. Its showDemoScene then brings the demo back.
    ScenesManager* navigator = ScenesManager::shareManage();
    // Replaces the running scene, so this layer goes at the end of the frame.
    navigator->showBattleScene(battles, navigator, engine::callFuncSelector(&ScenesManager::showDemoScene), 0);
}

void DemoLayer::battlePVERequest()
{
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        this, MapEnum_MapRequestType_NORMALCOPY_FIGHT, "normal_copy_map_0_0_0", "normal_copy_map_0_0", 0);
}

void DemoLayer::battlePVEResponse(ResponseHeader, std::string content)
{
    CopyDataManager* copies = GameDataManager::shareManager()->getCopyDataManager();
    // The size test guards the access to entry 0 below, and it is reached only when decoding
    // succeeded. A failure or an empty result leaves the scene unchanged, without a log line.
    if (!copies->decodeGetCopyMapFight(std::move(content)) || copies->getCopyMapResultSize() == 0) return;
    // Replaces the running scene, so this layer goes at the end of the frame.
    CopySceneManager::shareManager()->showCopyBattleScene(copies->getCopyMapResultIndexAt(0));
}

void DemoLayer::battlePVPRequest()
{
    HttpConnectManager::shareConnectManager()->sendRealmTypeRequest(this, RealmEnum_RealmRequestType_CROSSINGDISASTER,
                                                                    "0", "0");
}

void DemoLayer::battlePVPResponse(ResponseHeader, std::string content)
{
    // This reply is only decoded into the realm data; unlike the other two it starts no battle.
    if (!GameDataManager::shareManager()->getRealmDataManager()->decodeGetRealmCrossingdisasterData(std::move(content))) {
        logFault("[DemoLayer] battlePVPResponse decode error!");
    }
}

void DemoLayer::heroInfoGodheadRequest()
{
    HttpConnectManager::shareConnectManager()->sendHeroInfoGodHeadRequest(DeveloperSettings::current().testUserUuid,
                                                                          this);
}

void DemoLayer::downloadTest()
{
    // The address is the configured image host followed by the fixed path, with nothing put
    // between them, so the path brings its own leading slash. The target is the announce folder
    // plus the file name taken from that same address.
    const std::string url = DeveloperSettings::current().imageHost + kTestImagePath;
    FileDownloader::shareDownloader()->downloadFile(
        url, std::string(kDownloadFolder) + "/" + DataUtil::getFileNameFromURL(url), this);
}

void DemoLayer::showDownloadDialog()
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // The text table is loaded before the question is looked up in it by key.
    tables->loadChineseInfoData();
    box->setQuestion(tables->copyChineseNameAtKey(kDownloadKey));
    box->setRequestCmd(YesNoBox::kSoundPackDownload);
    ScenesManager::shareManage()->addSubLayer(box);
}

// Each call adds one more effect and keeps the earlier ones. The position moves on only after a
// successful load, so a failed one leaves no gap: from a start at (100,100) the next effect would
// stand at (130,130).
void DemoLayer::addEffect()
{
    engine::Node* effect = LayoutLoader::loadLayoutToNode(kStatusEffect);
    if (!effect) return;
    effect->setPosition(m_effectPosition);
    addChild(effect);
    if (engine::LayoutAnimationManager* timelines = BattleUnit::animationsOf(effect)) {
        timelines->runSequence(kStatusTimeline);
    }
    m_effectPosition = m_effectPosition + kEffectStep;
}

void DemoLayer::playFangKaiAnimation()
{
    // Clears the sprite of an earlier run by its tag, so repeated calls show one sprite and do not
    // stack them.
    removeChildByTag(kOpeningSpriteTag);
    // The sheet has to be in the frame cache before the sprite below is made from one of its
    // frames by name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kOpeningSheet);
    engine::AnimationCache& animations = engine::AnimationCache::instance();
    animations.removeUnusedAnimations();
    animations.addAnimationsWithFile(kAnimations);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kOpeningFrame);
    if (!sprite) return;
    sprite->setPosition(kWindowCentre);
    sprite->setTag(kOpeningSpriteTag);
    addChild(sprite);
    // Without the named animation the sprite still appears, as a still picture of its first frame.
    if (engine::Animation* dance = animations.animationByName(kOpeningAnimation)) {
        sprite->runAction(engine::Animate::create(dance));
    }
}

// Fills a slot once; a second call for a filled slot changes nothing, so the effect keeps its
// place and its next sequence. The slot must be a valid index for the effect table and for both
// member arrays. A failed load leaves the slot empty, and a later call tries again.
void DemoLayer::loadEffect(int slot)
{
    const std::size_t at = static_cast<std::size_t>(slot);
    if (m_attackEffects[at]) return;
    engine::Node* effect = LayoutLoader::loadLayoutToNode(kEffects[at].file);
    if (!effect) return;
    effect->setPosition(kEffects[at].place);
    addChild(effect);
    m_attackEffects[at] = effect;
    m_effectSequenceIndexes[at] = 0;
}

// Plays one sequence per call and goes round in order: with three sequences, four calls run the
// entries 0, 1, 2 and 0. A slot that is not loaded, or that has no sequences, does nothing.
void DemoLayer::playEffect(int slot)
{
    const std::size_t at = static_cast<std::size_t>(slot);
    engine::LayoutAnimationManager* timelines =
        m_attackEffects[at] ? BattleUnit::animationsOf(m_attackEffects[at]) : nullptr;
    if (!timelines || timelines->getSequences().empty()) return;
    const auto& sequences = timelines->getSequences();
    int& next = m_effectSequenceIndexes[at];
    // Brings a stored index that no longer fits the list back to the start before it is used.
    if (next < 0 || static_cast<std::size_t>(next) >= sequences.size()) next = 0;
    timelines->runSequence(sequences[static_cast<std::size_t>(next)].id, 0.0f);
    // The index of the following call is kept in the slot itself, as next is a reference; after
    // the last entry it returns to 0.
    next = static_cast<std::size_t>(next) + 1 < sequences.size() ? next + 1 : 0;
}

void DemoLayer::loadAniEffect_1() { loadEffect(0); }
void DemoLayer::loadAniEffect_2() { loadEffect(1); }
void DemoLayer::loadAniEffect_3() { loadEffect(2); }
void DemoLayer::loadAniEffect_4() { loadEffect(3); }
void DemoLayer::loadAniEffect_5() { loadEffect(4); }
void DemoLayer::loadAniEffectStatus() { loadEffect(kStatusEffectSlot); }
void DemoLayer::playAniEffect_1() { playEffect(0); }
void DemoLayer::playAniEffect_2() { playEffect(1); }
void DemoLayer::playAniEffect_3() { playEffect(2); }
void DemoLayer::playAniEffect_4() { playEffect(3); }
void DemoLayer::playAniEffect_5() { playEffect(4); }
void DemoLayer::playAniEffectStatus() { playEffect(kStatusEffectSlot); }

// Starts several effects in the same frame. Slots not loaded yet are passed over by playEffect, so
// no load order is required.
void DemoLayer::playeEffect()
{
    playAniEffect_1();
    playAniEffect_2();
    playAniEffect_3();
    playAniEffect_4();
    playAniEffectStatus();
}

// Loads a part without adding it to the layer. The slot's retained reference keeps the node alive
// while it is off the stage; playOpeningPart adds it when its turn comes. A part already held is
// kept.
void DemoLayer::loadOpeningPart(int part)
{
    engine::Retained<engine::Node>& slot = m_openingParts[static_cast<std::size_t>(part)];
    if (slot) return;
    engine::Node* node = LayoutLoader::loadLayoutToNode(kOpeningParts[part]);
    if (!node) return;
    node->setAnchorPoint(engine::Point(0.5f, 0.5f));
    node->setPosition(kWindowCentre);
    slot = node;
}

void DemoLayer::loadPianTouAniEffect_1() { loadOpeningPart(0); }
void DemoLayer::loadPianTouAniEffect_2() { loadOpeningPart(1); }
void DemoLayer::loadPianTouAniEffect_3() { loadOpeningPart(2); }
void DemoLayer::loadPianTouAniEffect_4() { loadOpeningPart(3); }

// Starts the chain: part 3, part 1 with its first dialogue, part 2 once for each of its sequences,
// part 1 with its second dialogue, part 4, then the clean-up. Loading all parts first lets the
// later links find theirs, and the step is set back to 1 for part 2.
void DemoLayer::playePianTouEffect()
{
    loadPianTouAniEffect_1();
    loadPianTouAniEffect_2();
    loadPianTouAniEffect_3();
    loadPianTouAniEffect_4();
    m_openingStep = 1;
    playPianTouAniEffect_3();
}

void DemoLayer::removeOpeningParts()
{
    for (engine::Retained<engine::Node>& part : m_openingParts) {
        // The parent test skips parts that are loaded but not on the stage. Removal is without
        // cleanup because a part may be shown again later in the chain, as part 1 is; the slots
        // still hold the nodes.
        if (part && part->getParent() == this) removeChild(part, engine::Cleanup::No);
    }
}

// Shows one part alone, plays its timeline and names the link that follows. Should the part or its
// animation manager be missing, the old part is already gone and the chain stops here without its
// clean-up link.
void DemoLayer::playOpeningPart(int part, const char* timeline, void (DemoLayer::*next)())
{
    removeOpeningParts();
    engine::Node* node = m_openingParts[static_cast<std::size_t>(part)];
    engine::LayoutAnimationManager* timelines = node ? BattleUnit::animationsOf(node) : nullptr;
    if (!timelines) return;
    addChild(node);
    // Set before the timeline starts and anew for each play, because the same part is followed by
    // different links on its different turns.
    timelines->setCompletedCallback(this, engine::callFuncSelector(next));
    timelines->runSequence(timeline);
}

void DemoLayer::playPianTouAniEffect_3()
{
    playOpeningPart(2, kDefaultTimeline, &DemoLayer::playPianTouAniEffect_1_01);
}

void DemoLayer::playPianTouAniEffect_1_01()
{
    playOpeningPart(0, "DuiBai01", &DemoLayer::playPianTouAniEffect_2);
}

// Runs once per sequence of part 2, using the step number as the timeline's name. With three
// sequences it plays "1" and "2" with itself as the next link, then "3" with the second dialogue
// as the next. The count therefore has to match timelines named from 1 upwards.
void DemoLayer::playPianTouAniEffect_2()
{
    engine::Node* node = m_openingParts[1];
    engine::LayoutAnimationManager* timelines = node ? BattleUnit::animationsOf(node) : nullptr;
    if (!timelines) return;
    const int count = static_cast<int>(timelines->getSequences().size());
    // A step outside 1 to count ends the chain, which also covers a part without sequences.
    if (m_openingStep < 1 || m_openingStep > count) return;
    const std::string timeline = std::to_string(m_openingStep);
    const bool last = m_openingStep == count;
    // Advanced before playing, so that the completion callback finds the next step already set.
    ++m_openingStep;
    playOpeningPart(1, timeline.c_str(), last ? &DemoLayer::playPianTouAniEffect_1_02 : &DemoLayer::playPianTouAniEffect_2);
}

void DemoLayer::playPianTouAniEffect_1_02()
{
    playOpeningPart(0, "DuiBai02", &DemoLayer::playPianTouAniEffect_4);
}

void DemoLayer::playPianTouAniEffect_4()
{
    playOpeningPart(3, kDefaultTimeline, &DemoLayer::playPianTouEffectEnd);
}

// Takes the last part off the layer and then drops the held references, so the nodes can be freed.
// The next start of the opening loads them again.
void DemoLayer::playPianTouEffectEnd()
{
    removeOpeningParts();
    for (engine::Retained<engine::Node>& part : m_openingParts) part = nullptr;
}

void DemoLayer::delayAction(float)
{
    UpgradeView::showUpgradeEffect(this);
}

void DemoLayer::delayAction2(float)
{
    PopTipsView::showPowerChange(this, 400, 1000);
}

void DemoLayer::callBackEvent(engine::Ref*)
{
    engine::log("[DemoLayer] callBackEvent");
}

void DemoLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Each test request reads only its own command's answer.
    switch (header.command()) {
    case RequestEnum_Command_DebugService:
        battleDebugResponse(header, std::move(content));
        break;
    case RequestEnum_Command_MapService:
        battlePVEResponse(header, std::move(content));
        break;
    case RequestEnum_Command_RealmService:
        battlePVPResponse(header, std::move(content));
        break;
    default:
        break;
    }
}

void DemoLayer::onDownloadFinish(std::string name)
{
    engine::log("[DemoLayer] onDownloadFinish: %s", name.c_str());
}

void DemoLayer::onDownloadError(int code, const char*)
{
    engine::log("[DemoLayer] onDownloadError: %d", code);
}

unsigned int DemoLayer::numberOfCellsInTableView(CUITableView*)
{
    return cellCount;
}

engine::Size DemoLayer::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return m_tableCellSize;
}

// Serves a row from a recycled cell when the table has one, otherwise builds it. A recycled cell
// keeps its plate and label and only its text is changed, so whatever else depends on the index
// must be set in both branches.
CUITableViewCell* DemoLayer::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const std::string index = std::to_string(idx);
    if (CUITableViewCell* reused = table->dequeueCell()) {
        setReusedCellLabel(reused, index.c_str());
        return reused;
    }
    CUITableViewCell* cell = CUITableViewCell::create();
    // The plate is 20 points narrower and 6 lower than the cell: a cell of 480 by 200 gets a plate
    // of 460 by 194, placed at (5,10).
    engine::ColorLayer* plate = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), m_tableCellSize.width - 20.0f,
                                                           m_tableCellSize.height - 6.0f);
    plate->setPosition(engine::Point(5.0f, 10.0f));
    cell->addChild(plate);
    engine::Label* label = engine::Label::create(index.c_str(), kCellFont, kCellFontSize);
    label->setPosition(engine::Point(m_tableCellSize.width / 2.0f, m_tableCellSize.height / 2.0f));
    cell->addChild(label);
    return cell;
}

void DemoLayer::onEnter()
{
    engine::logTagged(engine::LogPriority::Debug, engine::kGameLogTag, "[DemoLayer] onEnter");
    engine::Layer::onEnter();
}

void DemoLayer::onExit()
{
    engine::log("[DemoLayer] onExit");
    // Both services were given this layer as a plain receiver pointer. Withdrawing from them here
    // keeps a late reply or download result from reaching a layer that is gone.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    FileDownloader::shareDownloader()->forgetDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& DemoLayer::layoutBindings() const
{
    using T = DemoLayer;
    // The names have to match those in the layout; mContent must be bound for the table cells to
    // get their size.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("mContent", &T::m_mContent)
                                  .control("onButtonPressed", &T::onButtonPressed);
    return table;
}

// Takes the cell size from the bound content node: full width and a third of the height, so three
// rows fill it. Content of 480 by 600 gives cells of 480 by 200. Without that node the size keeps
// its earlier value.
void DemoLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (!m_mContent) return;
    const engine::Size content = m_mContent->getContentSize();
    m_tableCellSize = engine::Size(content.width, content.height / 3.0f);
}

DemoLayerLoader* DemoLayerLoader::loader()
{
    return engine::createAutoreleased<DemoLayerLoader>();
}

DemoLayer* DemoLayerLoader::load()
{
    return LayoutLoader::load<DemoLayer>(loader());
}

#endif
