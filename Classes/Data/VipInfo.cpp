#include "Data/VipInfo.h"

#include "Data/RecordList.h"

#include "engine/base/Array.h"

#include "VipService.pb.h"

VipExitInfo* VipExitInfo::create(const VipGift& source)
{
    return engine::createAutoreleased<VipExitInfo>(source);
}

bool VipExitInfo::init(const VipGift& source)
{
    canNotGetReason = source.cannotgetreason();
    spriteId = source.spriteid();
    count = source.count();
    isCanDraw = source.iscandraw();
    return true;
}

VipInfo* VipInfo::create(const VipItem& source)
{
    return engine::createAutoreleased<VipInfo>(source);
}

bool VipInfo::init(const VipItem& source)
{
    engine::assignRetained(m_gifts, engine::Array::create());
    if (!m_gifts) return false;
    id = source.id();
    title = source.title();
    description = source.description();
    canNotGetReason = source.cannotgetreason();
    vipLevel = source.viplevel();
    spriteId = source.spriteid();
    isCanDraw = source.iscandraw();
    for (const VipGift& gift : source.vipgift()) {
        if (VipExitInfo* record = VipExitInfo::create(gift)) m_gifts->addObject(record);
    }
    return true;
}

VipInfo::~VipInfo()
{
    engine::assignRetained<engine::Array>(m_gifts, nullptr);
}

VipExitInfo* VipInfo::getGiftAt(int index) const
{
    return recordAt<VipExitInfo>(m_gifts, index);
}

int VipInfo::getGiftCount() const
{
    return recordCount(m_gifts);
}
