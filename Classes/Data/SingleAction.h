#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum PropertyEnum : int;
enum SiteID : int;
enum UnitStatus : int;

// One action of a fighting unit as a battle report gives it: an effect id with its target sites,
// a property change, a status switch, a wait and how early the action reports its end. Built by
// the battle decoder, kept by its unit action, played by the fighter cards. Main thread only.
class SingleAction : public engine::Ref {
public:
    static SingleAction* create();
    bool init() { return true; }

    virtual PropertyEnum getProperty() const { return m_property; }
    virtual void setProperty(PropertyEnum property) { m_property = property; }
    virtual std::int32_t getPropertyDelta() const { return m_propertyDelta; }
    virtual void setPropertyDelta(std::int32_t delta) { m_propertyDelta = delta; }
    virtual std::int32_t getCurPropertyValue() const { return m_curPropertyValue; }
    virtual void setCurPropertyValue(std::int32_t value) { m_curPropertyValue = value; }
    virtual UnitStatus getStatus() const { return m_status; }
    virtual void setStatus(UnitStatus status) { m_status = status; }
    virtual std::int32_t getEffect() const { return m_effect; }
    virtual void setEffect(std::int32_t effect) { m_effect = effect; }
    // Seconds.
    virtual float getDelayTime() const { return m_delayTime; }
    virtual void setDelayTime(float seconds) { m_delayTime = seconds; }
    // Seconds before the effect's own end at which the action reports its end.
    virtual float getForwardTime() const { return m_forwardTime; }
    virtual void setForwardTime(float seconds) { m_forwardTime = seconds; }

    bool hasPropertyChange() const { return m_hasPropertyChange; }
    void setHasPropertyChange(bool has) { m_hasPropertyChange = has; }
    // False: the status is switched off.
    bool isStatusOn() const { return m_statusOn; }
    void setStatusIsOn(bool on) { m_statusOn = on; }
    // The change floats over the unit as a number.
    bool isShowValueAni() const { return m_showValueAni; }
    void setValueAniShow(bool show) { m_showValueAni = show; }

    // Target sites in report order; an index out of range gives NoneSite.
    void addActionTargetSiteID(SiteID site) { m_targets.push_back(site); }
    std::size_t getActionTargetSize() const { return m_targets.size(); }
    SiteID getActionTargetAt(int index) const;

protected:
    SingleAction() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    PropertyEnum m_property = static_cast<PropertyEnum>(0);
    std::int32_t m_propertyDelta = 0;
    std::int32_t m_curPropertyValue = 0;
    UnitStatus m_status = static_cast<UnitStatus>(0);
    std::int32_t m_effect = 0;
    float m_delayTime = 0.0f;
    float m_forwardTime = 0.0f;
    bool m_hasPropertyChange = false;
    bool m_statusOn = false;
    bool m_showValueAni = false;
    std::vector<SiteID> m_targets;
};
