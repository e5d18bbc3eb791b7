#include "Data/UserInfo.h"

#include <gtest/gtest.h>

namespace {

UserInfo filledRecord()
{
    UserInfo info;
    info.account = "acc";
    info.token = "tok";
    info.userId = "u1";
    info.name = "hero";
    info.careerName = "mage";
    info.zoneName = "zone";
    info.signature = "sig";
    info.oid = "oid";
    info.sid = "sid";
    info.pendingGuideTypes[0] = 3;
    info.pendingGuideTypes[1] = 4;
    info.queuedGuideTypes = {3, 4};
    info.upgradeExp = 5000000000LL;
    info.coupon = 6000000000LL;
    info.reputation = 7000000000LL;
    info.numId = 11;
    info.vipLevel = 12;
    info.totalCombatPower = 13;
    info.guideType = 2;
    info.guideStep = 9;
    info.careerType = 2;
    info.maxPower = 120;
    info.spriteId = 14;
    info.headSpriteId = 15;
    info.highLightSpriteId = 16;
    info.level = 30;
    info.exp = 8000000000LL;
    info.shenbi = 17;
    info.power = 80;
    info.zoneId = 7;
    info.enterTimesInDay = 2;
    info.maxEnterCountInDay = 5;
    info.verified = true;
    info.isBindedAccount = true;
    info.isFirstCharge = true;
    info.vipSpriteId = 18;
    info.outsideChargeScreen = false;
    info.channelOid = "coid";
    info.channelSid = "csid";
    info.channelAccount = "cacc";
    return info;
}

TEST(UserInfoTest, AFreshRecordHasNoGuideNoRoleChangeAndEmptyTexts)
{
    const UserInfo info;
    EXPECT_EQ(-1, info.guideType);
    EXPECT_EQ(0, info.guideStep);
    EXPECT_EQ(-1, info.pendingGuideTypes[0]);
    EXPECT_EQ(-1, info.pendingGuideTypes[1]);
    EXPECT_TRUE(info.queuedGuideTypes.empty());
    EXPECT_EQ(0, info.careerType);
    EXPECT_TRUE(info.outsideChargeScreen);
    for (const std::string* text : {&info.account, &info.token, &info.userId, &info.name, &info.careerName,
                                    &info.zoneName, &info.signature, &info.oid, &info.sid, &info.channelOid,
                                    &info.channelSid, &info.channelAccount}) {
        EXPECT_TRUE(text->empty());
    }
    EXPECT_EQ(0, info.level);
    EXPECT_EQ(0, info.exp);
    EXPECT_EQ(0, info.coupon);
    EXPECT_FALSE(info.verified);
}

TEST(UserInfoTest, ResetClearsTheRoleAndKeepsTheSessionAndGuide)
{
    UserInfo info = filledRecord();
    info.reset();

    EXPECT_EQ("", info.account);
    EXPECT_EQ("", info.name);
    EXPECT_EQ("", info.careerName);
    EXPECT_EQ("", info.zoneName);
    for (std::int64_t value : {std::int64_t{info.careerType}, std::int64_t{info.maxPower}, info.upgradeExp,
                               std::int64_t{info.spriteId}, std::int64_t{info.headSpriteId},
                               std::int64_t{info.highLightSpriteId}, std::int64_t{info.level}, info.exp, info.coupon,
                               std::int64_t{info.shenbi}, info.reputation, std::int64_t{info.power},
                               std::int64_t{info.zoneId}, std::int64_t{info.enterTimesInDay},
                               std::int64_t{info.maxEnterCountInDay}}) {
        EXPECT_EQ(0, value);
    }
    EXPECT_FALSE(info.verified);
    EXPECT_FALSE(info.isBindedAccount);
    EXPECT_TRUE(info.outsideChargeScreen);

    // Requests keep going out under the same session after a reset.
    EXPECT_EQ("tok", info.token);
    EXPECT_EQ("u1", info.userId);
    EXPECT_EQ("oid", info.oid);
    EXPECT_EQ("sid", info.sid);
    EXPECT_EQ("coid", info.channelOid);
    EXPECT_EQ("csid", info.channelSid);
    EXPECT_EQ("cacc", info.channelAccount);
    EXPECT_EQ("sig", info.signature);
    EXPECT_EQ(2, info.guideType);
    EXPECT_EQ(9, info.guideStep);
    EXPECT_EQ(3, info.pendingGuideTypes[0]);
    EXPECT_EQ(4, info.pendingGuideTypes[1]);
    EXPECT_EQ((std::vector<std::int32_t>{3, 4}), info.queuedGuideTypes);
    EXPECT_EQ(11, info.numId);
    EXPECT_EQ(12, info.vipLevel);
    EXPECT_EQ(13, info.totalCombatPower);
    EXPECT_TRUE(info.isFirstCharge);
    EXPECT_EQ(18, info.vipSpriteId);
}

} // namespace
