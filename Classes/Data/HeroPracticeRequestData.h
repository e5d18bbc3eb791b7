#pragma once

#include "engine/base/Ref.h"

#include <memory>
#include <string>

class ClearCooldownTips;
class HeroPracticeAction_Practice;
class UnlockVacancyTips;
enum HeroPracticeEnum_HeroPracticeModeType : int;
enum HeroPracticeEnum_HeroPracticeRequestType : int;
enum HeroPracticeEnum_HeroPracticeType : int;

// The parameters of one practice request: its type and three ready sub-messages, of which the
// request encoder takes over the one the type needs. Built by the practice screens, handed to
// the request facade and released by them afterwards. Main thread only.
class HeroPracticeRequestData : public engine::Ref {
public:
    HeroPracticeRequestData(const std::string& heroId, int place, HeroPracticeEnum_HeroPracticeRequestType requestType,
                            HeroPracticeEnum_HeroPracticeType practiceType,
                            HeroPracticeEnum_HeroPracticeModeType modeType);
    ~HeroPracticeRequestData() override;

    HeroPracticeEnum_HeroPracticeRequestType getRequestType() const { return m_requestType; }

    // The sub-messages the record still owns; null once handed over.
    HeroPracticeAction_Practice* getPractice() const { return m_practice.get(); }
    ClearCooldownTips* getCleanTeam() const { return m_cleanTeam.get(); }
    UnlockVacancyTips* getUnLock() const { return m_unLock.get(); }

    // Forget a sub-message without freeing it: the request it was attached to owns it now.
    void setPracticeNULL() { static_cast<void>(m_practice.release()); }
    void setCleanTeamNULL() { static_cast<void>(m_cleanTeam.release()); }
    void setUnLockNULL() { static_cast<void>(m_unLock.release()); }

private:
    HeroPracticeEnum_HeroPracticeRequestType m_requestType;
    std::unique_ptr<HeroPracticeAction_Practice> m_practice;
    std::unique_ptr<ClearCooldownTips> m_cleanTeam;
    std::unique_ptr<UnlockVacancyTips> m_unLock;
};
