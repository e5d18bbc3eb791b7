#include "Data/UserInfo.h"

void UserInfo::reset()
{
    account.clear();
    name.clear();
    careerName.clear();
    zoneName.clear();
    careerType = 0;
    maxPower = 0;
    upgradeExp = 0;
    spriteId = 0;
    headSpriteId = 0;
    highLightSpriteId = 0;
    level = 0;
    exp = 0;
    coupon = 0;
    shenbi = 0;
    reputation = 0;
    power = 0;
    zoneId = 0;
    enterTimesInDay = 0;
    maxEnterCountInDay = 0;
    verified = false;
    isBindedAccount = false;
    outsideChargeScreen = true;
}
