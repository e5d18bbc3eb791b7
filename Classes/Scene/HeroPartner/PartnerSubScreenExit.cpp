/*
 * Releases what a partner sub-screen uses in the shared managers and stops its timers; only the
 * partner list depends on `returning`, while the other three steps run on every call.
 */
#include "Scene/HeroPartner/PartnerSubScreenExit.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"

#include "engine/scene/Node.h"

void leavePartnerSubScreen(engine::Node& screen, HttpDelegate* replies, HeroPartnerDataManager& partners,
                           bool returning)
{
    if (!returning) partners.releaseHeroPartnerData();
    GameDataManager::shareManager()->getDataInfo()->releaseImageInfoData();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(replies);
    screen.unscheduleAllSelectors();
}
