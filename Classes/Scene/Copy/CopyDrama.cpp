/*
 * Plays the dialogue before or after a fight, line by line, from the first fight result. A tap
 * leads to showDrama, which picks the next step: a speech line, a narration or the scene that
 * follows. For speech, moveDramaUp lifts the earlier entries and popDramaUp then adds the new one;
 * a narration covers the screen and goes on by itself. m_ShownCount is the index of the next line
 * and drives these steps, while m_InputLocked shuts out taps until the new entry has settled.
 * onEnter must have set the fight result before a line is read.
 */
#include "Scene/Copy/CopyDrama.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/touch/Touch.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrameCache.h"
#include "engine/ui/TextureCache.h"

#include <string>

namespace {

constexpr float kDesignWidth = 480.0f;
constexpr float kDesignHeight = 720.0f;
// Every speech entry stands on this line; earlier ones rise by one step per new line and go
// once their box reaches the top.
constexpr float kBaseline = 280.0f;
constexpr float kRise = 110.0f;
constexpr float kSlide = 0.3f;
constexpr float kUnlockDelay = 0.4f;
constexpr float kPortraitWidth = 100.0f;
constexpr float kTextSize = 18.0f;
constexpr float kNarratorTextSize = 20.0f;
constexpr int kDramaZOrder = 102;
constexpr std::uint8_t kSceneShade = 153;
const char* const kBoxPicture = "Texture/NEW/TP_FB_DuiHuaKuang.png";

// Moves a node up one step from where it stands now. An `after` action runs once the move is over,
// and a missing node is skipped along with it.
void rise(engine::Node* node, engine::FiniteTimeAction* after = nullptr)
{
    if (!node) return;
    const engine::Point to(node->getPosition().x, node->getPosition().y + kRise);
    engine::FiniteTimeAction* move = engine::MoveTo::create(kSlide, to);
    node->runAction(after ? engine::Sequence::create({move, after}) : move);
}

// The action table can come from a downloaded pack: only a plain package name is opened.
bool isPlainPackageName(const std::string& name)
{
    // Each test can reject the name alone: an empty name fails at once, and "a:b" fails on its
    // colon.
    return !name.empty() && engine::FileUtils::isSafeRelativeName(name) && name.find(':') == std::string::npos;
}

} // namespace

CopyDramaIndex* CopyDramaIndex::create()
{
    return engine::createAutoreleased<CopyDramaIndex>();
}

CopyDrama* CopyDrama::create()
{
    return engine::createAutoreleased<CopyDrama>();
}

void CopyDrama::setDramaStatus(int status)
{
    // Any value but 0 counts as 1, so 5 is stored as 1 and the later tests for 0 and 1 cover every
    // case.
    m_DramaStatus = status == 0 ? 0 : 1;
}

engine::Array* CopyDrama::playedList() const
{
    // Status 0 plays the lines before the fight, 1 those after it. m_FightResult is used untested,
    // so it must be set first.
    return m_DramaStatus == 0 ? m_FightResult->dramaBeforeList : m_FightResult->dramaAfterList;
}

bool CopyDrama::touchBegan(engine::Touch* touch)
{
    // Besides the lock, this refuses touches before onEnter has found a result and after onExit
    // has dropped it.
    if (m_InputLocked || !m_FightResult) return false;
    return getBoundingBox().containsPoint(touch->getLocation());
}

void CopyDrama::touchEnded(engine::Touch*)
{
    // One tap per line: a tap at count 2 stores 2, and further taps are ignored until the next
    // line has raised the count to 3.
    if (m_LastTapCount == m_ShownCount) return;
    m_LastTapCount = m_ShownCount;
    showDrama();
}

void CopyDrama::onEnter()
{
    setZOrder(kDramaZOrder);
    m_DataHolder = GameDataManager::shareManager()->getCopyDataManager();
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // Loaded for the portraits looked up in createDramaNode; onExit releases it.
    tables->loadImageInfoData();
    if (m_DataHolder->getCopyMapResultSize() < 1 || !m_DataHolder->getCopyMapResultIndexAt(0)) {
        // The base class is entered before the scene is replaced and the method left, so the
        // node's own enter step is not skipped on this path.
        engine::Layer::onEnter();
        // Nothing to play: the main hub replaces this dialogue's scene.
        ScenesManager::shareManage()->showGameMainScene();
        return;
    }
    m_ShownEntries = engine::Array::create();
    m_FightResult = m_DataHolder->getCopyMapResultIndexAt(0);
    if (m_FightResult->scenesId > 0) addSceneAnimation(m_FightResult->scenesId);
    if (const CopyDramaMessage* first = recordAt<CopyDramaMessage>(playedList(), 0)) {
        // The first speaker gets the left side. An opening narration has id 0 and leaves the slot
        // alone.
        if (first->spriteId != 0) m_LeftSpeakerId = first->spriteId;
    }
    showDrama();
    setTouchEnabled(true);
    engine::Layer::onEnter();
}

void CopyDrama::addSceneAnimation(int scenesId)
{
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    const bool loaded = tables->loadActionInfoData();
    const char* found = tables->getActionNameAtKey(std::to_string(scenesId));
    // Copied before the table is released below, since `found` may point into its storage.
    const std::string name = found ? found : "";
    // The table is given back only when the load above reported success.
    if (loaded) tables->releaseActionInfoData();
    if (!isPlainPackageName(name)) {
        engine::log("[CopyDrama] no plain animation for scenesId %d", scenesId);
        return;
    }
    engine::Node* animation = LayoutLoader::loadLayoutToNode(("Part/" + name).c_str());
    if (!animation) return;
    const engine::Size window = engine::Director::instance().getWinSize();
    // Black at 153 of 255, or 60 percent. It hangs on the animation and not on this layer, so the
    // speech entries added to the layer later are not dimmed by it.
    if (engine::ColorLayer* shade =
            engine::ColorLayer::create(engine::Color4B(0, 0, 0, kSceneShade), window.width, window.height)) {
        animation->addChild(shade);
    }
    addChild(animation);
}

// Decides what follows the current count: the battle or the copy scene once the lines are used up,
// otherwise a narration or a speech line.
void CopyDrama::showDrama()
{
    // Stays locked until the timer started by createDramaNode runs out. A narration starts no such
    // timer, so the speech entry after it does the unlocking.
    m_InputLocked = true;
    const int lines = recordCount(playedList());
    if (m_DramaStatus == 0 && m_ShownCount == lines) {
        ++m_ShownCount;
        // Replaces the scene, and this dialogue with it.
        if (ScenesManager::shareManage()->showBattleScene(
                m_FightResult->battles, CopySceneManager::shareManager(),
                engine::callFuncSelector(&CopySceneManager::showCopyResultScene), 0)) {
            MusicUtil::shareManager()->setBattle();
        }
        return;
    }
    if (m_DramaStatus == 1 && m_ShownCount >= lines) {
        CopySceneManager::shareManager()->showCopyScene(); // replaces the scene, and this dialogue
        return;
    }
    const CopyDramaMessage* line = recordAt<CopyDramaMessage>(playedList(), m_ShownCount);
    if (!line) return;
    const int speaker = line->spriteId;
    // When the left speaker talks again the right side is freed for someone new. With speakers 5,
    // 7, 5, 9, speaker 5 stays left, 7 takes the right, the second 5 frees it and 9 takes it.
    if (m_LeftSpeakerId != 0 && speaker == m_LeftSpeakerId) {
        m_RightSpeakerId = 0;
    } else if (m_LeftSpeakerId != 0 && m_RightSpeakerId == 0) {
        m_RightSpeakerId = speaker;
    } else if (m_LeftSpeakerId == 0) {
        m_LeftSpeakerId = speaker;
    }
    // Speaker id 0 marks a narration line.
    if (speaker == 0) {
        copyNarrator(line->dramaDesc);
    } else if (m_NarratorShown) {
        // cleanNarrator clears the flag before it calls showDrama again, so the same line reaches
        // the speech branch on the second pass.
        cleanNarrator();
    } else {
        moveDramaUp();
    }
}

void CopyDrama::moveDramaUp()
{
    // Nothing has to make room, so the line appears at once.
    if (m_ShownEntries->count() == 0) {
        popDramaUp();
        return;
    }
    // Runs over all entries but the newest, which is handled below. A box starts at 280 and rises
    // by 110 to 390, 500, 610 and 720; at 720 it is removed on the next turn.
    for (int i = 0; i + 1 < static_cast<int>(m_ShownEntries->count());) {
        CopyDramaIndex* entry = recordAt<CopyDramaIndex>(m_ShownEntries, i);
        if (entry->boxSprite && entry->boxSprite->getPosition().y >= kDesignHeight) {
            cleanDramaUp(i);
            // The removal moves the next entry to index i, so i must not advance here.
            continue;
        }
        rise(entry->headSprite);
        rise(entry->boxSprite);
        rise(entry->textLabel);
        ++i;
    }
    CopyDramaIndex* newest = static_cast<CopyDramaIndex*>(m_ShownEntries->lastObject());
    rise(newest->headSprite);
    rise(newest->boxSprite);
    if (newest->textLabel) {
        // The new line waits for the newest label to finish rising, so its box slides in on a
        // cleared baseline. Without a label there is no move to wait for, and it is added
        // directly.
        rise(newest->textLabel, engine::CallFunc::create([this] { popDramaUp(); }));
    } else {
        popDramaUp();
    }
}

// Adds the line at m_ShownCount to the screen. It may run after the rise, so it reads the line and
// the sides afresh from the members.
void CopyDrama::popDramaUp()
{
    const CopyDramaMessage* line = recordAt<CopyDramaMessage>(playedList(), m_ShownCount);
    if (!line) return;
    const int speaker = line->spriteId;
    COPY_DRAMA_WAY side = COPY_DRAMA_LEFT;
    if (m_LeftSpeakerId != 0 && m_LeftSpeakerId == speaker) {
        side = COPY_DRAMA_LEFT;
    } else if (m_RightSpeakerId != 0 && m_RightSpeakerId == speaker) {
        side = COPY_DRAMA_RIGHT;
    } else {
        // A speaker on neither side takes the left and empties the right. With 5 on the left and 7
        // on the right, speaker 9 makes the slots 9 and 0.
        m_LeftSpeakerId = speaker;
        m_RightSpeakerId = 0;
    }
    if (CopyDramaIndex* entry = createDramaNode(speaker, line->dramaDesc, side)) m_ShownEntries->addObject(entry);
    // Raised here and not at the tap, because the rise before it still needs the old index.
    ++m_ShownCount;
}

void CopyDrama::cleanDramaUp(int index)
{
    CopyDramaIndex* entry = recordAt<CopyDramaIndex>(m_ShownEntries, index);
    if (!entry) return;
    for (engine::Node* node : {static_cast<engine::Node*>(entry->headSprite), static_cast<engine::Node*>(entry->boxSprite),
                               static_cast<engine::Node*>(entry->textLabel)}) {
        // An entry can lack a part that could not be made.
        if (node) removeChild(node, engine::Cleanup::Yes);
    }
    m_ShownEntries->removeObjectAtIndex(static_cast<std::size_t>(index));
}

// Builds box, portrait and text for one side, starts their entry animations and arms the unlock
// timer. Each node is added to the layer and also noted in the entry, so it can rise and be
// removed later.
CopyDramaIndex* CopyDrama::createDramaNode(int spriteId, const std::string& text, COPY_DRAMA_WAY way)
{
    CopyDramaIndex* entry = CopyDramaIndex::create();
    if (!entry) return nullptr;
    const bool right = way == COPY_DRAMA_RIGHT;

    engine::SpriteFrame* boxFrame = nullptr;
    // This sprite is made just to get the picture's frame; without the picture a plain nine-slice
    // box takes its place.
    if (engine::Sprite* boxPicture = engine::Sprite::create(kBoxPicture)) boxFrame = boxPicture->displayFrame();
    engine::NineSliceSprite* box =
        boxFrame ? engine::NineSliceSprite::createWithSpriteFrame(boxFrame) : engine::NineSliceSprite::create();
    if (!box) return nullptr;
    const float w = box->getContentSize().width;
    const float h = box->getContentSize().height;
    box->setAnchorPoint(engine::Point(right ? 1.0f : 0.0f, 0.0f));
    // Starts just outside the screen. A box 400 wide runs from x = -400 to 0 on the left, or,
    // anchored at its right edge, from 880 to 480 on the right.
    box->setPosition(engine::Point(right ? kDesignWidth + w : -w, kBaseline));
    box->runAction(engine::MoveTo::create(kSlide, engine::Point(right ? kDesignWidth : 0.0f, kBaseline)));
    addChild(box);
    entry->boxSprite = box;

    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    const char* imageName = tables->getImageNameAtKey(std::to_string(spriteId));
    const bool named = imageName && *imageName;
    // An id without an image name is looked up as 0 with an empty name.
    const std::string path = ToolsUtil::spriteIdToReadImageName(named ? spriteId : 0, named ? imageName : "");
    engine::Sprite* head = nullptr;
    if (engine::Texture2D* texture = engine::TextureCache::instance().addImage(path)) {
        head = engine::Sprite::createWithTexture(texture);
        if (head && head->getContentSize().width > 0) {
            const engine::Size full = head->getContentSize();
            // The scale comes from the full size, taken before the crop. A 200 x 240 picture gets
            // 0.5 and a 200 x 180 rect, so it shows as 100 x 90.
            head->setScale(kPortraitWidth / full.width);
            head->setTextureRect(engine::Rect(0, 0, full.width, full.height * 3 / 4));
        }
    }
    // An empty sprite stands in when the picture cannot be loaded.
    if (!head) head = engine::Sprite::create();
    if (head) {
        head->setAnchorPoint(engine::Point(right ? 1.0f : 0.0f, 0.0f));
        head->setPosition(engine::Point(right ? kDesignWidth : 0.0f, kBaseline));
        head->setOpacity(0);
        head->runAction(engine::FadeIn::create(0.7f));
        addChild(head);
        entry->headSprite = head;
    }

    engine::Label* label = engine::Label::create(text.c_str(), "", kTextSize);
    if (label) {
        // The wrap counts bytes, so a line of wide characters wraps sooner.
        if (static_cast<float>(text.size()) * kTextSize > w * 3 / 4) label->setDimensions(engine::Size(w * 3 / 4, 0));
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // For a box 400 wide the centre is x = 250 on the left, so text of the full 300 spans 100
        // to 400 and clears the 100 wide portrait. On the right the centre is 480 - 250 + 5 = 235.
        label->setPosition(right ? engine::Point(kDesignWidth - w * 5 / 8 + 5, kBaseline + h / 2)
                                 : engine::Point(w * 5 / 8, kBaseline + h / 2));
        label->setOpacity(0);
        // The text waits out the slide, then fades in on a box that has arrived.
        label->runAction(engine::Sequence::create({engine::DelayTime::create(kSlide), engine::FadeIn::create(0.7f)}));
        addChild(label);
        entry->textLabel = label;
    }
    // Unlocks after 0.4 seconds, later than the 0.3 second slide, so a tap cannot lift a box that
    // is still sliding in.
    scheduleOnce(engine::scheduleSelector(&CopyDrama::changeInDramaState), kUnlockDelay);
    return entry;
}

void CopyDrama::copyNarrator(const std::string& text)
{
    // A narration still on screen is taken down first, so two are never stacked.
    if (m_NarratorLayer) removeChild(m_NarratorLayer, engine::Cleanup::Yes);
    m_NarratorLayer = engine::Layer::create();
    if (!m_NarratorLayer) return;
    m_NarratorLayer->setAnchorPoint(engine::Point(0, 0));
    if (engine::ColorLayer* black = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), kDesignWidth, kDesignHeight)) {
        black->setAnchorPoint(engine::Point(0, 0));
        black->setPosition(engine::Point(0, 0));
        black->setOpacity(0);
        black->runAction(engine::FadeIn::create(1.0f));
        m_NarratorLayer->addChild(black);
    }
    if (engine::Label* label = engine::Label::create(text.c_str(), "", kNarratorTextSize, engine::Size(400, 0),
                                                     engine::TextAlignment::Center)) {
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(engine::Point(kDesignWidth / 2, kDesignHeight / 2));
        label->setOpacity(0);
        // One second in, two seconds out, then cleanNarrator moves to the next line without a tap.
        label->runAction(engine::Sequence::create({engine::FadeIn::create(1.0f), engine::FadeOut::create(2.0f),
                                                   engine::CallFunc::create([this] { cleanNarrator(); })}));
        m_NarratorLayer->addChild(label);
    }
    addChild(m_NarratorLayer);
    m_NarratorShown = true;
    // Raised at once, so the showDrama call at the end of the narration reads the following line.
    ++m_ShownCount;
}

void CopyDrama::cleanNarrator()
{
    if (m_NarratorLayer) removeChild(m_NarratorLayer, engine::Cleanup::Yes);
    m_NarratorLayer = nullptr;
    // A tap already stored for this count would make touchEnded ignore the next one; -1 matches no
    // count.
    if (m_LastTapCount == m_ShownCount) m_LastTapCount = -1;
    m_NarratorShown = false;
    // Must come before showDrama: with the entries and both sides cleared, the next speaker starts
    // on the left of an empty screen.
    cleanDrama();
    showDrama();
}

void CopyDrama::cleanDrama()
{
    while (m_ShownEntries->count() > 0) cleanDramaUp(0);
    m_LeftSpeakerId = 0;
    m_RightSpeakerId = 0;
}

void CopyDrama::changeInDramaState(float)
{
    m_InputLocked = false;
}

void CopyDrama::onExit()
{
    // The result is released only after the closing dialogue. The opening one must leave it, as
    // the same record holds the lines for after the fight.
    if (m_DramaStatus == 1 && m_DataHolder) m_DataHolder->releaseCopyMapResultData();
    // The unlock timer may still be pending when the layer leaves.
    unschedule(engine::scheduleSelector(&CopyDrama::changeInDramaState));
    stopAllActions();
    m_ShownEntries = nullptr;
    m_FightResult = nullptr;
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CopyDrama::layoutBindings() const
{
    // Empty because the layout binds no members or controls here.
    static const auto table = engine::LayoutBindings<CopyDrama>();
    return table;
}

bool CopyDrama::assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value)
{
    // Properties of other targets are answered with true and left untouched; for this layer an
    // unknown name gives false.
    if (target != this) return true;
    const std::string property = name;
    if (property == "spriteHeight") {
        m_SpriteHeight = value.floatValue();
    } else if (property == "spriteWidth") {
        m_SpriteWidth = value.floatValue();
    } else {
        return false;
    }
    return true;
}

CopyDramaLoader* CopyDramaLoader::loader()
{
    return engine::createAutoreleased<CopyDramaLoader>();
}

CopyDrama* CopyDramaLoader::load()
{
    return LayoutLoader::load<CopyDrama>(loader());
}
