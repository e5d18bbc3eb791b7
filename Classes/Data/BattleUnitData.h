#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

enum SiteID : int;
enum UnitStatus : int;

// One unit of a camp as a battle report gives it. Built by the battle decoder, kept by its
// battle until the playback scene has built the unit's fighter card. Main thread only.
class BattleUnitData : public engine::Ref {
public:
    static BattleUnitData* create();
    bool init() { return true; }

    virtual SiteID getSiteID() const { return m_siteID; }
    virtual void setSiteID(SiteID site) { m_siteID = site; }
    virtual UnitStatus getStatus() const { return m_status; }
    virtual void setStatus(UnitStatus status) { m_status = status; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    // Hit points keep the report's full 64-bit value.
    virtual std::int64_t getHp() const { return m_hp; }
    virtual void setHp(std::int64_t hp) { m_hp = hp; }
    virtual std::int64_t getMaxHp() const { return m_maxHp; }
    virtual void setMaxHp(std::int64_t maxHp) { m_maxHp = maxHp; }
    virtual std::int32_t getVP() const { return m_vp; }
    virtual void setVP(std::int32_t vp) { m_vp = vp; }
    virtual std::int32_t getSpriteID() const { return m_spriteID; }
    virtual void setSpriteID(std::int32_t spriteID) { m_spriteID = spriteID; }
    virtual std::int32_t getLevel() const { return m_level; }
    virtual void setLevel(std::int32_t level) { m_level = level; }
    virtual bool getBoss() const { return m_boss; }
    virtual void setBoss(bool boss) { m_boss = boss; }

    // Nothing to free or reset: the decoder sets every field.
    void Clear() {}
    void Destroy() {}

protected:
    BattleUnitData();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    SiteID m_siteID;
    UnitStatus m_status;
    std::string m_name;
    std::int64_t m_hp = 0;
    std::int64_t m_maxHp = 0;
    std::int32_t m_vp = 0;
    std::int32_t m_spriteID = 0;
    std::int32_t m_level = 0;
    bool m_boss = false;
};
