#pragma once

#include "engine/base/Ref.h"

#include <cstddef>

class SingleAction;
enum SiteID : int;

namespace engine {
class Array;
}

// What one acting unit does within a battle step: its site and its combo, the single actions it
// plays in order. Built by the battle decoder, kept by its step. Main thread only.
class BattleUnitAction : public engine::Ref {
public:
    static BattleUnitAction* create();
    bool init();
    ~BattleUnitAction() override;

    virtual SiteID getUnitSiteID() const { return m_unitSiteID; }
    virtual void setUnitSiteID(SiteID site) { m_unitSiteID = site; }

    // The combo retains its single actions, in play order.
    void addComboAction(SingleAction* action);
    std::size_t getComboActionSize() const;
    engine::Array* getComboActions() const { return m_comboActions; }

protected:
    BattleUnitAction();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    SiteID m_unitSiteID;
    engine::Array* m_comboActions = nullptr;
};
