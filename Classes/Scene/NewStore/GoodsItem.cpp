/*
 * Fills one bag row from a GameGoods record and ties the row's widgets to its layout file. Reading
 * the layout sets the widget members through layoutBindings and the two button titles through
 * assignCustomProperty. After that, updateItemAtIndex checks the node, the index and the record
 * type and hands over to updateItemFor, which does the writing. The titles therefore have to be in
 * place before the first fill. A widget the layout did not bind stays null and is skipped.
 */
#include "Scene/NewStore/GoodsItem.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "storeService.pb.h"

#include <cstring>
#include <string>

namespace {

// Key of the text put after the recycle price.
constexpr const char* kCouponKey = "Store_COUPON";

} // namespace

GoodsItem* GoodsItem::create()
{
    return engine::createAutoreleased<GoodsItem>();
}

// An entry that is not a GameGoods also leaves the row as it was.
void GoodsItem::updateItemAtIndex(engine::Node* node, int index, engine::Array* list)
{
    auto* row = dynamic_cast<GoodsItem*>(node);
    if (!row || !list || index < 0 || static_cast<std::size_t>(index) >= list->count()) return;
    if (auto* record = dynamic_cast<GameGoods*>(list->objectAtIndex(static_cast<std::size_t>(index)))) {
        updateItemFor(row, record);
    }
}

// Writes to `row`, not to this object, so the two may differ. The lookup by kCouponKey has to stay
// between loadChineseInfoData and releaseChineseInfoData.
void GoodsItem::updateItemFor(GoodsItem* row, GameGoods* record)
{
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    tables->loadImageInfoData();
    tables->loadChineseInfoData();
    // Power tools get the use title and boxes the open title; for other records the button keeps
    // the title it has.
    if (record->goodsTypeBuf == StoreEnum_GoodsTypeBuf_TOOL && row->m_Build) {
        if (record->toolSubType == StoreEnum_ToolSubType_POWER) {
            row->m_Build->setTitleForState(row->m_UseTitle.c_str(), engine::kControlStateNormal);
        } else if (record->toolSubType == StoreEnum_ToolSubType_BOX) {
            row->m_Build->setTitleForState(row->m_OpenTitle.c_str(), engine::kControlStateNormal);
        }
    }
    row->m_Goods = record;
    // The new sprite is needed just for its frame. Without an icon the row keeps its present
    // picture.
    engine::Sprite* icon = ToolsUtil::createSpriteFromPng(record->spriteId);
    if (icon && row->m_Sprite) row->m_Sprite->setDisplayFrame(icon->displayFrame());
    row->setCount(record->count);
    if (row->m_Name) row->m_Name->setString(record->name.c_str());
    if (row->m_Des) row->m_Des->setString(record->goodsDetail.description.c_str());
    if (row->m_Price) {
        // A recyclePrice of 50 gives "50" followed directly by the looked-up text, with no space
        // added here.
        const std::string price = std::to_string(record->recyclePrice) + tables->copyChineseNameAtKey(kCouponKey);
        row->m_Price->setString(price.c_str());
    }
    tables->releaseChineseInfoData();
}

void GoodsItem::setCount(int count)
{
    if (!m_Count) return;
    // Stops whatever animation still runs on the label, so it does not play on over the new
    // number.
    m_Count->stopAllActions();
    m_Count->setString(std::to_string(count).c_str());
}

void GoodsItem::onBuildPressed(engine::Ref*, unsigned int)
{
    engine::log("[GoodsItem] onBuildPressed");
}

bool GoodsItem::touchBegan(engine::Touch*)
{
    engine::log("[GoodsItem] touchBegan");
    return false;
}

void GoodsItem::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
}

const engine::LayoutBindingTable& GoodsItem::layoutBindings() const
{
    // Built on the first call and then shared by all rows, which works because it holds member
    // pointers and not widgets.
    static const auto table = engine::LayoutBindings<GoodsItem>()
                                  .member("m_Build", &GoodsItem::m_Build)
                                  .member("m_Name", &GoodsItem::m_Name)
                                  .member("m_Price", &GoodsItem::m_Price)
                                  .member("m_Des", &GoodsItem::m_Des)
                                  .member("m_Count", &GoodsItem::m_Count)
                                  .member("m_Sprite", &GoodsItem::m_Sprite)
                                  .member("m_BG", &GoodsItem::m_BG)
                                  .control("onBuildPressed", &GoodsItem::onBuildPressed);
    return table;
}

bool GoodsItem::assignCustomProperty(engine::Ref*, const char* name, const engine::LayoutPropertyValue& value)
{
    // The type is checked first, so stringValue is read from string values only.
    if (value.getType() != engine::LayoutPropertyValue::Type::String) return false;
    if (std::strcmp(name, "UseIt") == 0) {
        m_UseTitle = value.stringValue();
    } else if (std::strcmp(name, "OpenIt") == 0) {
        m_OpenTitle = value.stringValue();
    } else {
        return false;
    }
    return true;
}

GoodsItemNodeLoader* GoodsItemNodeLoader::loader()
{
    return engine::createAutoreleased<GoodsItemNodeLoader>();
}

GoodsItem* GoodsItemNodeLoader::load()
{
    return LayoutLoader::load<GoodsItem>(loader());
}
