/*
 * Builds the horizontal strip and the scaled figures, and saves and restores the look of equipment
 * places by passing display frames between sprites. No state is held here: the kept pictures live
 * in the holder that the header's templates walk.
 */
#include "Scene/HeroPartner/PartnerPictures.h"

#include "AppShell/ToolsUtil.h"
#include "Data/HeroPartner.h"
#include "Scene/UI/CUITableView.h"

#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace {

const engine::Point kFigureCentre(125.0f, 125.0f);

} // namespace

CUITableView* PartnerPictures::createStrip(CUITableViewDataSource* source, CUITableViewDelegate* delegate,
                                           const engine::Node* area)
{
    if (!area) return nullptr;
    const engine::Size window = area->getContentSize();
    CUITableView* strip = CUITableView::create(source, window);
    if (!strip) return nullptr;
    strip->setViewSize(window);
    strip->setDelegate(delegate);
    strip->setDirection(kCUIScrollViewDirectionHorizontal);
    strip->setTouchEnabled(true);
    strip->setAnchorPoint(engine::Point(0, 0));
    strip->setPosition(area->getPosition());
    strip->setDeaccelerateScrolling(false);
    return strip;
}

engine::Sprite* PartnerPictures::createFigure(const HeroPartner* partner, float height)
{
    if (!partner) return engine::Sprite::create();
    engine::Sprite* figure = ToolsUtil::createSpriteFromPng(partner->spriteId);
    figure->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const float pictureHeight = figure->getContentSize().height;
    // Height alone sets the scale, so the width follows in proportion: a picture 500 high asked
    // for at 250 gets 0.5. Checking both heights avoids a division by zero and a figure scaled to
    // nothing.
    if (pictureHeight > 0.0f && height > 0.0f) figure->setScale(height / pictureHeight);
    figure->setPosition(kFigureCentre);
    return figure;
}

void PartnerPictures::keepEmptyPlace(engine::Sprite* place, engine::Retained<engine::Sprite>& empty)
{
    // A sprite of its own holds the frame, so the place can change its picture later without
    // losing the empty one. A null place clears what was kept.
    empty = place ? engine::Sprite::createWithSpriteFrame(place->displayFrame()) : nullptr;
}

void PartnerPictures::restoreEmptyPlace(engine::Sprite* place, const engine::Sprite* empty)
{
    if (place && empty) place->setDisplayFrame(empty->displayFrame());
}
