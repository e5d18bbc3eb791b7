#include "Data/MallData.h"

#include "Data/RecordList.h"

GameShopItem* GameShopItem::create()
{
    return engine::createAutoreleased<GameShopItem>();
}

GameSalesItem* GameSalesItem::create()
{
    return engine::createAutoreleased<GameSalesItem>();
}

GameChargeInfo* GameChargeInfo::create()
{
    return engine::createAutoreleased<GameChargeInfo>();
}

MallData* MallData::create()
{
    return engine::createAutoreleased<MallData>();
}

bool MallData::init()
{
    engine::assignRetained(m_shopItemList, engine::Array::create());
    engine::assignRetained(m_salesItemList, engine::Array::create());
    engine::assignRetained(m_chargeInfoList, engine::Array::create());
    return m_shopItemList && m_salesItemList && m_chargeInfoList;
}

MallData::~MallData()
{
    engine::assignRetained<engine::Array>(m_shopItemList, nullptr);
    engine::assignRetained<engine::Array>(m_salesItemList, nullptr);
    engine::assignRetained<engine::Array>(m_chargeInfoList, nullptr);
}

void MallData::cleanMallData()
{
    cleanShopItemList();
    cleanSalesItemList();
    cleanChargeInfoList();
}

void MallData::cleanShopItemList()
{
    m_shopItemList->removeAllObjects();
}

void MallData::cleanSalesItemList()
{
    m_salesItemList->removeAllObjects();
}

void MallData::cleanChargeInfoList()
{
    m_chargeInfoList->removeAllObjects();
}

GameShopItem* MallData::getShopItemAt(int index) const
{
    return recordAt<GameShopItem>(m_shopItemList, index);
}

GameSalesItem* MallData::getSalesItemAt(int index) const
{
    return recordAt<GameSalesItem>(m_salesItemList, index);
}

GameChargeInfo* MallData::getChargeInfoAt(int index) const
{
    return recordAt<GameChargeInfo>(m_chargeInfoList, index);
}

int MallData::getShopItemListSize() const
{
    return recordCount(m_shopItemList);
}

int MallData::getSalesItemListSize() const
{
    return recordCount(m_salesItemList);
}

int MallData::getChargeInfoListSize() const
{
    return recordCount(m_chargeInfoList);
}
