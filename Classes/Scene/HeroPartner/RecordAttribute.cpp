/*
 * Holds the three values of a request, which setAttribute replaces together; before its first call
 * they read as a list request for HAND with an empty hero id.
 */
#include "Scene/HeroPartner/RecordAttribute.h"

#include "EquipmentService.pb.h"

#include <utility>

RecordAttribute::RecordAttribute()
    : m_RequestType(EquipmentEnum_RequestType_List), m_EquipType(EquipmentEnum_EquipmentTypeBuf_HAND)
{
}

void RecordAttribute::setAttribute(EquipmentEnum_RequestType type, EquipmentEnum_EquipmentTypeBuf equipType,
                                   std::string heroId)
{
    m_RequestType = type;
    m_EquipType = equipType;
    m_HeroId = std::move(heroId);
}
