/*
 * Turns shop replies into a list of offers and serves them by index. Binding works in a fixed
 * order: the reason, then the result, which can end it, and only then the countdown and the
 * offers, so a refusal leaves the current offers in place. The list is created in the constructor
 * and holds the offers between replies.
 */
#include "Data/MysteryMallData.h"

#include "Data/RecordList.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "MysteriousShopService.pb.h"

namespace {

// The price is a nested message, so presence is checked at both levels; a currency the reply
// leaves out stays 0 and does not count as a price.
MysterySalesItem* offerFrom(const MysteriousSalesItem& source)
{
    MysterySalesItem* offer = MysterySalesItem::create();
    if (!offer) return nullptr;
    if (source.has_count()) offer->count = source.count();
    if (source.has_isnewest()) offer->isNewest = source.isnewest();
    if (source.has_id()) offer->id = source.id();
    if (source.has_name()) offer->name = source.name();
    if (source.has_icon()) offer->icon = source.icon();
    if (source.has_desc()) offer->desc = source.desc();
    if (source.has_price()) {
        const MysteriousShopPrice& price = source.price();
        if (price.has_coupon()) offer->coupon = price.coupon();
        if (price.has_shenbi()) offer->shenbi = price.shenbi();
    }
    return offer;
}

} // namespace

MysterySalesItem* MysterySalesItem::create()
{
    return engine::createAutoreleased<MysterySalesItem>();
}

MysteryMallData::MysteryMallData()
{
    salesItems = engine::Array::create();
}

MysteryMallData::~MysteryMallData()
{
    cleanSalesItems();
}

bool MysteryMallData::bindingMysteryMallProtoData(const MysteriousShopResponse& reply)
{
    if (reply.has_reason()) {
        reason = reply.reason();
        // The server's text is passed as an argument, not as the format, so a percent sign in it
        // is printed as it stands.
        engine::log("%s", reason.c_str());
    }
    // A reply without a result is bound like a success, and result keeps its earlier value.
    if (reply.has_result()) {
        result = reply.result();
        if (result != MysteriousShopEnum_MysteriousShopResultTypeBuf_SUCCESS) return false;
    }
    if (reply.has_countdown()) countdown = reply.countdown();
    cleanSalesItems();
    engine::log("[MysteryMallData] bindingMysteryMallProtoData Sale Items  count : %d ", reply.salesitem_size());
    // Offers A, B and C end up stored as C, B, A, so index 0 gives C.
    for (const MysteriousSalesItem& source : reply.salesitem()) {
        MysterySalesItem* offer = offerFrom(source);
        if (!offer) continue;
        engine::log("%s", offer->isNewest ? "NEW" : "OLD");
        engine::log("ID : %s", offer->id.c_str());
        engine::log("name : %s", offer->name.c_str());
        // The list fills bottom-up, so the reply's order reads from the top.
        salesItems->insertObject(offer, 0);
    }
    return true;
}

void MysteryMallData::cleanSalesItems()
{
    if (salesItems) salesItems->removeAllObjects();
}

MysterySalesItem* MysteryMallData::getSalesItemAtIndex(int index) const
{
    return salesItems ? recordAt<MysterySalesItem>(salesItems, index) : nullptr;
}

int MysteryMallData::getSalesItemsCount() const
{
    return salesItems ? recordCount(salesItems) : 0;
}
