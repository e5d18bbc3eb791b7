#pragma once

#include <string>

enum EquipmentEnum_EquipmentTypeBuf : int;
enum EquipmentEnum_RequestType : int;

// The partner screen's last equipment-list request, kept so that it can be sent again and so
// that the buy prompt learns the equipment type being worked on. Owned by the partner screen.
class RecordAttribute {
public:
    RecordAttribute();

    void setAttribute(EquipmentEnum_RequestType type, EquipmentEnum_EquipmentTypeBuf equipType, std::string heroId);

    EquipmentEnum_RequestType getRequestType() const { return m_RequestType; }
    EquipmentEnum_EquipmentTypeBuf getEquipType() const { return m_EquipType; }
    const std::string& getHeroId() const { return m_HeroId; }

private:
    EquipmentEnum_RequestType m_RequestType;
    EquipmentEnum_EquipmentTypeBuf m_EquipType;
    std::string m_HeroId;
};
