/*
 * Lays out an item's details by hand inside a background that comes from the layout file. The
 * captions are collected while the file is read; on entering, onEnter measures the background,
 * sets the start point, runs the layout pass and then gives the background the resulting height.
 * The pass is driven by m_Cursor: each line is placed under it and moves it down, so y falls as
 * lines are added. The record is read from the bag data, which must hold the wanted item before
 * the popup enters.
 */
#include "Scene/NewStore/GoodsDetailsLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"
#include "Scene/NewStore/DevideLayer.h"
#include "Scene/NewStore/StoreDialogSupport.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "storeService.pb.h"

#include <cmath>

namespace {

// How far the first line starts below the background's position: a background at y 600 starts its
// content at 518.
constexpr float kStartDrop = 82.0f;
constexpr float kBottomMargin = 100.0f;
const engine::Color3B kNameColor(255, 0, 255);
const engine::Color3B kCaptionColor(0, 255, 255);
const engine::Color4B kLineColor(255, 255, 0, 180);
const engine::Point kDevidePosition(0.0f, -20.0f);

} // namespace

GoodsDetailsLayer* GoodsDetailsLayer::create()
{
    return engine::createAutoreleased<GoodsDetailsLayer>();
}

bool GoodsDetailsLayer::init()
{
    if (!SubLayer::init()) return false;
    m_Data = GameDataManager::shareManager()->getGoodsData();
    // The layout pass and the sell handler use m_Data unchecked, so init fails without it.
    return m_Data != nullptr;
}

// Needs m_ContentLayer to exist already. The label is not placed here: the caller measures it
// first, then sets its anchor and position.
engine::Label* GoodsDetailsLayer::addLabel(const std::string& text)
{
    engine::Label* label = engine::Label::create(text.c_str(), kFontName, kFontSize);
    m_ContentLayer->addChild(label);
    return label;
}

const std::string& GoodsDetailsLayer::typeName(int goodsType) const
{
    // The result is a reference, so the empty default has to be a static that outlives the call.
    static const std::string none;
    switch (goodsType) {
    case StoreEnum_GoodsTypeBuf_TOOL: return m_TypeTool;
    case StoreEnum_GoodsTypeBuf_DRUG: return m_TypeDrug;
    case StoreEnum_GoodsTypeBuf_BLUEPRINT: return m_TypeBluePrint;
    case StoreEnum_GoodsTypeBuf_MATERIAL: return m_TypeMaterial;
    case StoreEnum_GoodsTypeBuf_ACTIVITY: return m_TypeActivity;
    case StoreEnum_GoodsTypeBuf_WIDGET: return m_TypeWidget;
    case StoreEnum_GoodsTypeBuf_ATTRIBUTE: return m_TypeAttribute;
    default: return none;
    }
}

// Reads m_Start and m_BackgroundSize, so onEnter has to set them first.
void GoodsDetailsLayer::createDetailsWidget()
{
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // The result is kept so that the end of the pass releases the image table only if this load
    // returned true.
    const bool loadedImages = tables->loadImageInfoData();
    // Created on the first pass and kept for later ones.
    if (!m_ContentLayer) {
        m_ContentLayer = engine::Layer::create();
        m_ContentLayer->setContentSize(getContentSize());
        m_ContentLayer->setAnchorPoint(engine::Point(0.0f, 0.0f));
        m_ContentLayer->setPosition(engine::Point(0.0f, 0.0f));
        addChild(m_ContentLayer);
    }
    const GoodsDetailList& record = *m_Data->getGoodsDetailList();
    const float width = m_BackgroundSize.width;
    const float left = m_Start.x;
    // Text beside the picture starts a quarter of the width in: with left 100 and width 400 the
    // column is at 200 and the picture at 130.
    const float column = left + width / 4;
    m_Cursor = m_Start;

    engine::Sprite* picture = ToolsUtil::createSpriteFromPng(record.spriteId);
    picture->setAnchorPoint(engine::Point(0.0f, 0.5f));
    // The anchor is at mid-height, so half the height is taken off to put the top edge at the
    // cursor. The cursor is not moved, which lets the name, kind and level run beside the picture.
    picture->setPosition(engine::Point(left + 30, m_Cursor.y - picture->getContentSize().height / 2));
    m_ContentLayer->addChild(picture);

    engine::Label* name = addLabel(record.name);
    float h = name->getContentSize().height;
    name->setColor(kNameColor);
    name->setAnchorPoint(engine::Point(0.0f, 0.5f));
    name->setPosition(engine::Point(column, m_Cursor.y - h / 2));
    // Only half the height is taken because the kind label hangs by its top and drops by half its
    // own height itself. With labels 20 high and the cursor at 500, the name spans 500 to 480 and
    // the kind 476 to 456.
    m_Cursor.y -= h / 2 + 4;

    engine::Label* type = addLabel(m_TypeCaption + typeName(record.goodsTypeBuf));
    h = type->getContentSize().height;
    type->setAnchorPoint(engine::Point(0.0f, 1.0f));
    type->setPosition(engine::Point(column, m_Cursor.y - h / 2));
    m_Cursor.y -= h + 4;

    // A negative level has no line and takes no room.
    engine::Label* level = addLabel("");
    // Level 0 still gets its line.
    if (record.useLevel >= 0) {
        level->setString((m_LevelCaption + std::to_string(record.useLevel)).c_str());
        h = level->getContentSize().height;
        level->setAnchorPoint(engine::Point(0.0f, 1.0f));
        level->setPosition(engine::Point(column, m_Cursor.y - h / 2));
        m_Cursor.y -= h + 4 + 5;
    }
    addLine();

    engine::Label* descriptionCaption = addLabel(m_DescriptionCaption);
    h = descriptionCaption->getContentSize().height;
    descriptionCaption->setColor(kCaptionColor);
    descriptionCaption->setAnchorPoint(engine::Point(0.0f, 0.5f));
    descriptionCaption->setPosition(engine::Point(left + 20, m_Cursor.y - h / 2));
    m_Cursor.y -= h + 2;

    // The zero height leaves the label as tall as its text wrapped at kDescriptionWidth; that
    // height is read back below to move the cursor.
    engine::Label* description = engine::Label::create(record.description.c_str(), kFontName, kFontSize,
                                                       engine::Size(kDescriptionWidth, 0.0f),
                                                       engine::TextAlignment::Left);
    m_ContentLayer->addChild(description);
    h = description->getContentSize().height;
    description->setAnchorPoint(engine::Point(0.0f, 0.5f));
    description->setPosition(engine::Point(left + 40, m_Cursor.y - h / 2));
    // An empty description still keeps its room.
    m_Cursor.y -= (h == 0.0f ? 40.0f : h) + 4;
    addLine();

    engine::Label* priceCaption = addLabel(m_PriceCaption);
    h = priceCaption->getContentSize().height;
    priceCaption->setColor(kCaptionColor);
    priceCaption->setAnchorPoint(engine::Point(0.0f, 0.5f));
    priceCaption->setPosition(engine::Point(left + 20, m_Cursor.y - h / 2));
    if (record.recyclePrice > 0) {
        engine::Label* price = addLabel(std::to_string(record.recyclePrice) + m_CouponWord);
        h = price->getContentSize().height;
        price->setAnchorPoint(engine::Point(0.0f, 0.5f));
        // Starts where the caption ends: with left 100 and a caption 60 wide, the caption spans
        // 120 to 180 and the price begins at 180.
        price->setPosition(engine::Point(left + priceCaption->getContentSize().width + 20, m_Cursor.y - h / 2));
        m_Cursor.y -= h + 4;
    }
    addLine();
    m_Cursor.y -= 10;

    // Both buttons are placed from the sell button's size, which puts them at the same height. For
    // a width of 360 sell is offset by 60 and close by 216, each plus half a button.
    if (m_Devide) {
        const engine::Size button = m_Devide->getContentSize();
        m_Devide->setPosition(engine::Point(left + button.width / 2 + width / 6, m_Cursor.y - button.height / 2 + 4));
        if (m_Close) {
            m_Close->setPosition(
                engine::Point(left + button.width / 2 + 3 * width / 5, m_Cursor.y - button.height / 2 + 4));
        }
        m_Cursor.y -= button.height + 8;
    }
    // The distance covered from the start down to the cursor, plus the margin, cut to whole units:
    // a start at 518.6 and a cursor at 200.4 give 518 + 100 - 200.4 = 417.6, so 417.
    m_ContentHeight = static_cast<int>(std::trunc(std::trunc(m_Start.y) + kBottomMargin - m_Cursor.y));
    if (loadedImages) tables->releaseImageInfoData();
}

// Takes 16 in all: 10 above, 2 for the line and 4 below. From a cursor at 300 the line fills 290
// to 288 and the cursor ends at 284. Starting 20 in and being 40 narrower than the background
// leaves an equal gap on both sides.
void GoodsDetailsLayer::addLine()
{
    m_Cursor.y -= 10;
    engine::ColorLayer* line = engine::ColorLayer::create(kLineColor, m_BackgroundSize.width - 40, 2.0f);
    // Makes the left-middle anchor set next count when the line is placed.
    line->setAnchorCountsForPosition(true);
    line->setAnchorPoint(engine::Point(0.0f, 0.5f));
    line->setPosition(engine::Point(m_Start.x + 20, m_Cursor.y - 1));
    m_ContentLayer->addChild(line);
    m_Cursor.y -= 2 + 4;
}

void GoodsDetailsLayer::onDevidePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    DevideLayer* dialog = DevideLayerLoader::load();
    // When the count dialog cannot be read, the details stay open.
    if (!dialog) return;
    // Read again at the tap, since a later detail reply may have replaced the record that was laid
    // out. The id check below covers this: a bag item with id 7 against a record with id 9 hands
    // on row -1.
    const GoodsDetailList& record = *m_Data->getGoodsDetailList();
    dialog->devideType = DevideLayer::kRecycle;
    dialog->goodsCount = record.count;
    dialog->maxUseCount = record.count;
    dialog->goodsType = record.goodsTypeBuf;
    dialog->goodsId = record.id;
    // The bag applies the sale to the row only when these details are that row's record.
    dialog->goodsIndex = m_Goods && m_Goods->id == record.id ? goodsIndex : -1;
    dialog->storeLayer = storeLayer;
    dialog->setPosition(kDevidePosition);
    ToolsUtil::setScaleAction(dialog, 0.0f, true);
    // Added through the scene manager and not as a child of this popup, which closes on the next
    // line.
    ScenesManager::shareManage()->addSubLayer(dialog);
    closeStoreDialog(this); // this lives on until the end of the frame
}

void GoodsDetailsLayer::onClosePressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playReturnEffect();
    closeStoreDialog(this); // this lives on until the end of the frame
}

void GoodsDetailsLayer::onEnter()
{
    SubLayer::onEnter();
    if (m_contentBG) {
        m_BackgroundSize = m_contentBG->getContentSize();
        const engine::Point& at = m_contentBG->getPosition();
        // Turns the background's middle x into its left edge: a position of 320 with a width of
        // 400 gives 120.
        m_Start = engine::Point(at.x - m_BackgroundSize.width / 2, at.y - kStartDrop);
    }
    createDetailsWidget();
    if (m_contentBG) {
        // Has to follow the layout pass, which computes the height; the width stays as measured.
        m_contentBG->setContentSize(engine::Size(m_BackgroundSize.width, static_cast<float>(m_ContentHeight)));
    }
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void GoodsDetailsLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One below the popup's own priority, so the buttons do not share its value: -130 for the
    // popup gives them -131.
    const int priority = getTouchPriority() - 1;
    if (m_Devide) dispatcher.setPriority(priority, m_Devide);
    if (m_Close) dispatcher.setPriority(priority, m_Close);
}

const engine::LayoutBindingTable& GoodsDetailsLayer::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<GoodsDetailsLayer>()
                                  .member("m_Title", &GoodsDetailsLayer::m_Title)
                                  .member("m_contentBG", &GoodsDetailsLayer::m_contentBG)
                                  .member("m_Devide", &GoodsDetailsLayer::m_Devide)
                                  .member("m_Close", &GoodsDetailsLayer::m_Close)
                                  .control("onDevidePressed", &GoodsDetailsLayer::onDevidePressed)
                                  .control("onClosePressed", &GoodsDetailsLayer::onClosePressed);
    return table;
}

bool GoodsDetailsLayer::assignCustomProperty(engine::Ref*, const char* propertyName,
                                             const engine::LayoutPropertyValue& value)
{
    // Pairs each property name with the member that stores it, so a new caption needs only a
    // member and a row here.
    static const std::pair<const char*, std::string GoodsDetailsLayer::*> texts[] = {
        {"GOODS_LEVEL_CHINESE", &GoodsDetailsLayer::m_LevelCaption},
        {"GOODS_GET_CHINESE", &GoodsDetailsLayer::m_GetCaption},
        {"GOODS_PRICE_CHINESE", &GoodsDetailsLayer::m_PriceCaption},
        {"GOODS_TYPE_CHINESE", &GoodsDetailsLayer::m_TypeCaption},
        {"GOODS_COUPON_CHINESE", &GoodsDetailsLayer::m_CouponWord},
        {"GOODS_DES_CHINESE", &GoodsDetailsLayer::m_DescriptionCaption},
        {"Type_Tool", &GoodsDetailsLayer::m_TypeTool},
        {"Type_Drug", &GoodsDetailsLayer::m_TypeDrug},
        {"Type_BluePrint", &GoodsDetailsLayer::m_TypeBluePrint},
        {"Type_Material", &GoodsDetailsLayer::m_TypeMaterial},
        {"Type_Activity", &GoodsDetailsLayer::m_TypeActivity},
        {"Type_Widget", &GoodsDetailsLayer::m_TypeWidget},
        {"Type_Attribute", &GoodsDetailsLayer::m_TypeAttribute},
    };
    for (const auto& [name, text] : texts) {
        // Compared as strings, so a name must match exactly, including case; a name that matches
        // no row falls through to the refusal.
        if (std::string(propertyName) == name) {
            this->*text = value.stringValue();
            return true;
        }
    }
    return false;
}

GoodsDetailsLayerLoader* GoodsDetailsLayerLoader::loader()
{
    return engine::createAutoreleased<GoodsDetailsLayerLoader>();
}

GoodsDetailsLayer* GoodsDetailsLayerLoader::load()
{
    return LayoutLoader::load<GoodsDetailsLayer>(loader());
}
