/*
 * Prepares one practice request by filling all three sub-messages up front, whatever the request
 * type. The type decides later which one is sent; the destructor frees those that were not handed
 * over.
 */
#include "Data/HeroPracticeRequestData.h"

#include "HeroPracticeService.pb.h"

HeroPracticeRequestData::HeroPracticeRequestData(const std::string& heroId, int place,
                                                 HeroPracticeEnum_HeroPracticeRequestType requestType,
                                                 HeroPracticeEnum_HeroPracticeType practiceType,
                                                 HeroPracticeEnum_HeroPracticeModeType modeType)
    : m_requestType(requestType),
      m_practice(std::make_unique<HeroPracticeAction_Practice>()),
      m_cleanTeam(std::make_unique<ClearCooldownTips>()),
      m_unLock(std::make_unique<UnlockVacancyTips>())
{
    m_practice->set_heroid(heroId);
    m_practice->set_modetype(modeType);
    m_practice->set_practicetype(practiceType);
    // The same place number goes into both messages, since either may be the one sent.
    m_cleanTeam->set_order(place);
    m_unLock->set_order(place);
}

// Defined here, where the sub-messages are complete.
HeroPracticeRequestData::~HeroPracticeRequestData() = default;
