/*
 * Puts guide masks and tip bubbles on screen as sub-layers and moves the player record's guide
 * type and step. Masks go through showMask, or sit inside a bubble built by showTipsGuideWithMask;
 * both choose the look in buildMask. Each bubble comes from prepareTipsGuide, which numbers it and
 * looks its text up by type and number. Masks and bubbles are found again only by their shared
 * tag, so that tag has to be set before they are handed over. The record is fetched again in each
 * operation; the tip number is the only state kept here.
 */
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/ActionLayerGuide.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/base/Log.h"

namespace {

// The highest step at which a tap on a tip bubble still advances, by guide type.
struct BubbleLimit {
    int type;
    int limit;
};
// The limit is inclusive and compared with the step before the tap: type 1 at step 5 still
// advances to 6, and at 6 taps no longer advance it.
constexpr BubbleLimit kBubbleLimits[] = {
    {0, 54}, {1, 5}, {2, 4}, {3, 8}, {4, 6}, {6, 10}, {7, 6}, {10, 15}, {13, 11},
};

// The touch priority a mask inside a bubble keeps; it never registers.
constexpr int kBubbleMaskPriority = -129;

// One corner coordinate per axis: anchor 0 gives the position, 0.5 the position less half the
// size, 1 the position less the size.
float cornerAxis(float position, float size, float anchor)
{
    // Position 200 with size 80 gives 200 at anchor 0, 160 at anchor 0.5 and 120 at anchor 1.
    return position - anchor * size;
}

// The look is a template parameter because MaskLook is private to the manager and cannot be named
// in a free function; the mask is one because two unrelated pointer types are passed in.
template <class Mask, class Look>
void buildMask(Mask* mask, Look look, float w, float h, const engine::Point& corner)
{
    switch (look) {
    case Look::Dark:
        mask->SetSizeAndPosition(w, h, corner);
        break;
    case Look::Clear:
        mask->newSetSizeAndPosition(w, h, corner);
        break;
    case Look::PointerOnly:
        mask->newSetPosition(w, h, corner);
        break;
    }
}

} // namespace

PlayerGuideManager* PlayerGuideManager::shareManage()
{
    static PlayerGuideManager* manager = new PlayerGuideManager();
    return manager;
}

PlayerGuideManager::PlayerGuideManager() = default;

UserInfo* PlayerGuideManager::player()
{
    return GameDataManager::shareManager()->getPlayerInfo();
}

void PlayerGuideManager::updateGuideData()
{
    player()->guideStep += 1;
}

void PlayerGuideManager::showNextOrSavedStep(const std::function<bool(int)>& showStep)
{
    const UserInfo& record = *player();
    // The callback runs while the record still holds the old step, and may run twice. With step 4
    // saved it is asked for 5; true makes the record 5, false asks for 4 again and leaves the
    // record as it is, whatever the second answer.
    if (showStep(record.guideStep + 1)) {
        updateGuideData();
    } else {
        showStep(record.guideStep);
    }
}

bool PlayerGuideManager::tapAdvancesStep(int type, int step)
{
    for (const BubbleLimit& entry : kBubbleLimits) {
        if (entry.type == type) return step <= entry.limit;
    }
    return false;
}

void PlayerGuideManager::endPlayerGuide()
{
    UserInfo& record = *player();
    // Copied first, because the loop below may put a waiting type in its place before the save
    // test at the end.
    const int endedType = record.guideType;
    record.guideStep = 0;
    record.guideType = -1;
    // Slots are taken in array order, and later ones do not move up: {-1, 3, 5} starts type 3 and
    // leaves {-1, -1, 5}. With no slot of 0 or more the type stays -1.
    for (std::int32_t& slot : record.pendingGuideTypes) {
        if (slot >= 0) {
            record.guideType = slot;
            slot = -1;
            break;
        }
    }
    // Comes after the loop so that the emptied slot is what gets saved; otherwise the type just
    // started would still be stored as waiting.
    if (endedType == 0) UserData::saveGuideData(record.pendingGuideTypes, record.guideStep);
}

void PlayerGuideManager::newShowActionGuide(float w, float h, const engine::Point& corner, bool positionOnly)
{
    showMask(w, h, corner, positionOnly ? MaskLook::PointerOnly : MaskLook::Clear);
}

void PlayerGuideManager::newShowActionGuide(engine::Node* node, bool positionOnly)
{
    if (!node) return;
    const engine::Rect hole = holeOf(*node);
    newShowActionGuide(hole.size.width, hole.size.height, hole.origin, positionOnly);
}

engine::Rect PlayerGuideManager::holeOf(const engine::Node& node)
{
    const engine::Size& size = node.getContentSize();
    const engine::Point& position = node.getPosition();
    const engine::Point& anchor = node.getAnchorPoint();
    return engine::Rect(cornerAxis(position.x, size.width, anchor.x), cornerAxis(position.y, size.height, anchor.y),
                        size.width, size.height);
}

engine::Rect PlayerGuideManager::topRowOf(const engine::Rect& list, const engine::Size& row)
{
    // The y axis points up, so the row's bottom is the list's top edge less the row height: a list
    // from y 100 to 500 with rows 90 high gives 410.
    return engine::Rect(list.getMinX(), list.getMaxY() - row.height, row.width, row.height);
}

void PlayerGuideManager::showActionGuide(float w, float h, const engine::Point& corner)
{
    logGuideState("[PlayerGuideManager]showActionGuide");
    showMask(w, h, corner, MaskLook::Dark);
    updateGuideData();
}

void PlayerGuideManager::showArrowAction(const engine::Point& from, const engine::Point& to, float duration)
{
    engine::Node* open = ScenesManager::shareManage()->getSubLayerByTag(kActionGuideTag);
    // The tag is also used for ActionLayerGuide masks, so the type is checked; a null or another
    // kind of node fails the cast and nothing happens.
    if (auto* mask = dynamic_cast<ActionGuide*>(open)) mask->showArrowAnimationByPosition(from, to, duration);
}

void PlayerGuideManager::removeActionGuide()
{
    ScenesManager::shareManage()->removeSubLayerByTag(kActionGuideTag);
}

void PlayerGuideManager::newShowTipsGuide(int type, int step, PlayerGuideDelegate* delegate)
{
    logGuideState("[PlayerGuideManager]showTipsGuide");
    if (TipsGuide* bubble = prepareTipsGuide(type, step, delegate)) ScenesManager::shareManage()->addSubLayer(bubble);
}

void PlayerGuideManager::newShowTipsGuide(float w, float h, const engine::Point& corner, int type, int step,
                                          PlayerGuideDelegate* delegate, bool isClickClose, bool positionOnly)
{
    showTipsGuideWithMask(w, h, corner, type, step, delegate, isClickClose,
                          positionOnly ? MaskLook::PointerOnly : MaskLook::Clear);
}

void PlayerGuideManager::showTipsGuide(float w, float h, const engine::Point& corner, int type, int step,
                                       PlayerGuideDelegate* delegate, bool isClickClose)
{
    logGuideState("[PlayerGuideManager]showTipsGuide");
    const bool shown = showTipsGuideWithMask(w, h, corner, type, step, delegate, isClickClose, MaskLook::Clear);
    // A click-close bubble never advances the step in its own touch handling, so the step is
    // counted here, and only once the bubble is really up. Without the flag, the tap does the
    // counting.
    if (shown && isClickClose) updateGuideData();
}

void PlayerGuideManager::CSreplace(std::string& text, const std::string& from, const std::string& to, int count)
{
    // An empty pattern would match everywhere without ever moving on.
    if (from.empty()) return;
    std::string::size_type at = 0;
    // A count of 0, or a negative one other than -1, replaces nothing.
    for (int done = 0; count == -1 || done < count; ++done) {
        at = text.find(from, at);
        if (at == std::string::npos) return;
        text.replace(at, from.size(), to);
        // Skips the inserted text: replacing "a" by "aa" in "aba" gives "aabaa" and ends.
        at += to.size();
    }
}

void PlayerGuideManager::logGuideState(const char* operation) const
{
    engine::log("%s", operation);
    const UserInfo& record = *player();
    engine::log("playerGuideType=%d, playerGuideStep=%d", record.guideType, record.guideStep);
}

void PlayerGuideManager::showMask(float w, float h, const engine::Point& corner, MaskLook look)
{
    ActionGuide* mask = ActionGuide::create();
    // removeActionGuide and showArrowAction find the mask by this tag.
    mask->setTag(kActionGuideTag);
    buildMask(mask, look, w, h, corner);
    ScenesManager::shareManage()->addSubLayer(mask);
}

// The text key uses the running number, not the step: for type 3, a tip at step 0 reads "3_0" and
// the next tip at any other step reads "3_1", even if steps between them showed no bubble.
TipsGuide* PlayerGuideManager::prepareTipsGuide(int type, int step, PlayerGuideDelegate* delegate)
{
    // Counted before loading, so a bubble that fails to load still uses up its number.
    m_guideTipCounter = step == 0 ? 0 : m_guideTipCounter + 1;
    TipsGuide* bubble = AssistTipsLoader::load();
    if (!bubble) {
        engine::log("AssistTipsLoader load failed ~~~ ");
        return nullptr;
    }
    bubble->setDelegate(delegate);
    const std::string key = std::to_string(type) + "_" + std::to_string(m_guideTipCounter);
    engine::log("[PlayerGuideManager] showTipsGuide : %s ", key.c_str());
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    tables->loadPlayerGuideLeve1Tips();
    // A key the table lacks shows an empty bubble.
    const char* stored = tables->getPlayerGuideLevel1TipsAtKey(key);
    std::string text = stored ? stored : "";
    // The stored text marks its line breaks with "#".
    CSreplace(text, "#", "\n", -1);
    bubble->setTipsText(text.c_str());
    return bubble;
}

bool PlayerGuideManager::showTipsGuideWithMask(float w, float h, const engine::Point& corner, int type, int step,
                                               PlayerGuideDelegate* delegate, bool isClickClose, MaskLook look)
{
    TipsGuide* bubble = prepareTipsGuide(type, step, delegate);
    if (!bubble) return false;
    bubble->setIsClickClose(isClickClose);
    ActionLayerGuide* mask = ActionLayerGuide::create();
    // The bubble looks its mask up by this tag to answer touches, and skips the child with this
    // tag when it moves its panel.
    mask->setTag(kActionGuideTag);
    buildMask(mask, look, w, h, corner);
    // With position and anchor at the origin, `corner` means the same point in the mask as in the
    // bubble, which keepClearOf below relies on.
    mask->setPosition(engine::Point(0, 0));
    mask->setAnchorPoint(engine::Point(0, 0));
    mask->setTouchPriority(kBubbleMaskPriority);
    // Order -1 draws the mask beneath the bubble's children of order 0 and above, so the tip stays
    // readable over it.
    bubble->addChild(mask, -1);
    bubble->keepClearOf(engine::Rect(corner.x, corner.y, w, h));
    ScenesManager::shareManage()->addSubLayer(bubble);
    return true;
}
