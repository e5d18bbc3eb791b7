/*
 * Builds the scrolling strip of heads and fills its cells, keeping no state between calls. A
 * screen creates the strip, scrolls it to openingOffset and answers the table's requests with
 * partnerCell, which goes through headCell to reuse a recycled head before making a new one.
 */
#include "Scene/HeroPartner/PartnerHeadStrip.h"

#include "Data/HeroPartner.h"
#include "Scene/HeroPartner/HeroPartnerHead.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/scene/Node.h"

namespace {

constexpr int kStripsUpToThreeWidth = 400;
constexpr int kWidthPerPartner = 100;
constexpr int kLastHeadAtStart = 3;
constexpr float kFourthHeadOffset = 312.0f;

} // namespace

CUITableView* PartnerHeadStrip::create(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                       const engine::Node* placeholder, int partnerCount, const engine::Point& shift)
{
    if (!placeholder) return nullptr;
    const float height = placeholder->getContentSize().height;
    // Three partners give 400, four give 4 * 100 = 400 as well, and five give 500.
    const int width = partnerCount <= kLastHeadAtStart ? kStripsUpToThreeWidth : partnerCount * kWidthPerPartner;
    CUITableView* strip = CUITableView::create(source, engine::Size(static_cast<float>(width), height));
    if (!strip) return nullptr;
    strip->setViewSize(engine::Size(kWindowWidth, height));
    strip->setDelegate(delegate);
    strip->setDirection(kCUIScrollViewDirectionHorizontal);
    strip->setTouchEnabled(true);
    strip->reloadData();
    strip->setAnchorPoint(engine::Point(0, 0));
    strip->setPosition(placeholder->getPosition() + shift);
    return strip;
}

engine::Point PartnerHeadStrip::openingOffset(int selected)
{
    if (selected <= kLastHeadAtStart) return engine::Point(0, 0);
    // Head 5 begins at 104 * 5 = 520; the offset 312 - 520 = -208 moves it to 312, just behind
    // three heads of 104.
    return engine::Point(kFourthHeadOffset - kHeadWidth * static_cast<float>(selected), 0);
}

HeroPartnerHead* PartnerHeadStrip::headCell(CUITableView* table, CUITableViewCell*& cell)
{
    cell = table->dequeueCell();
    if (auto* head = cell ? dynamic_cast<HeroPartnerHead*>(cell->getFirstChild()) : nullptr) return head;
    if (cell) {
        // Emptied first, so that the new head becomes the first child, which is where the lookup
        // above finds it at the next reuse.
        cell->removeAllChildren(engine::Cleanup::Yes);
    } else {
        cell = CUITableViewCell::create();
    }
    HeroPartnerHead* head = HeroPartnerHead::create();
    cell->addChild(head);
    return head;
}

CUITableViewCell* PartnerHeadStrip::partnerCell(CUITableView* table, HeroPartner* partner, bool selected)
{
    CUITableViewCell* cell = nullptr;
    HeroPartnerHead* head = headCell(table, cell);
    if (partner) head->updateHeroHeadMessage(selected ? partner->highLightSpriteId : partner->headSpriteId);
    return cell;
}
