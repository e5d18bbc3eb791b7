/*
 * Draws one goods cell from a frame, a picture and a count label. The three nodes are made in
 * init, scaled once to the strip's cell size by fitInto, and refilled by updateMessage on each
 * reuse. The tier comes from the shared cursor, and the caller passes just the position within it.
 */
#include "Scene/ConsumeActivity/ConsumePartItem.h"

#include "AppShell/ToolsUtil.h"
#include "Data/ConsumeActivityDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kFrame = "Texture/NEW/icon_GeZi.png";
constexpr float kCountInset = 4.0f;
// The goods pictures write their name across their lowest quarter; the count stands above it.
constexpr float kCountRaise = 0.25f;

} // namespace

ConsumePartItem* ConsumePartItem::create()
{
    return engine::createAutoreleased<ConsumePartItem>();
}

bool ConsumePartItem::init()
{
    if (!engine::Node::init()) return false;
    m_Frame = ToolsUtil::createSpriteFromPath(kFrame);
    m_Icon = engine::Sprite::create();
    m_Count = engine::Label::create("", "helvetica", 18);
    // After a successful init the three children exist, so the other methods use them unchecked.
    if (!m_Frame || !m_Icon || !m_Count) return false;
    m_Frame->setAnchorPoint(engine::Point(0, 0));
    m_Frame->setPosition(engine::Point(0, 0));
    addChild(m_Frame);
    const engine::Size& frame = m_Frame->getContentSize();
    m_Icon->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_Icon->setPosition(engine::Point(frame.width / 2, frame.height / 2));
    addChild(m_Icon);
    // Anchored at its lower right corner, so longer numbers grow to the left, away from the
    // frame's edge.
    m_Count->setAnchorPoint(engine::Point(1, 0));
    m_Count->setPosition(engine::Point(frame.width - kCountInset, frame.height * kCountRaise));
    addChild(m_Count);
    return true;
}

void ConsumePartItem::fitInto(const engine::Size& cell)
{
    const engine::Size& frame = m_Frame->getContentSize();
    // Guards the divisions below against an empty frame.
    if (frame.width <= 0.0f || frame.height <= 0.0f) return;
    // The cap of 1 means a small frame is never enlarged. A 120 x 120 frame in an 80 x 60 cell
    // gets min(1, 0.667, 0.5) = 0.5, so it is 60 wide and starts at 10.
    const float scale = std::min({1.0f, cell.width / frame.width, cell.height / frame.height});
    const float width = frame.width * scale;
    const float left = (cell.width - width) / 2.0f;
    m_Frame->setScale(scale);
    m_Frame->setPosition(engine::Point(left, 0));
    m_Icon->setScale(scale);
    m_Icon->setPosition(engine::Point(left + width / 2, frame.height * scale / 2));
    // The label moves but keeps its text size. In the example above it ends at x = 10 + 60 - 4 =
    // 66 and stands at y = 60 * 0.25 = 15.
    m_Count->setPosition(engine::Point(left + width - kCountInset, frame.height * scale * kCountRaise));
}

void ConsumePartItem::updateMessage(int goodsIndex)
{
    ConsumeActivityDataManager* consume = GameDataManager::shareManager()->getConsumeActivityDataManager();
    ConsumeActivityIndexData* index = consume->getConsumeIndexAt(0);
    ChargeActivityGiftData* tier = index ? index->getTierAt(consume->getSelectItem()) : nullptr;
    const ChargeActivityGiftItemData* goods = tier ? recordAt<ChargeActivityGiftItemData>(tier->goodsList, goodsIndex) : nullptr;
    // A missing index, tier or goods entry leaves the cell as it was.
    if (!goods) return;
    // The new sprite just lends its frame; m_Icon stays in place with its scale and position.
    m_Icon->setDisplayFrame(ToolsUtil::createSpriteFromPng(goods->spriteId)->displayFrame());
    m_Count->setString(std::to_string(goods->count).c_str());
}
