#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Scene/CommonItem/DownTimeCounter.h"

#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "GeneralActivityService.pb.h"

#include <gtest/gtest.h>

namespace {

class DownTimeCounterTest : public testsupport::ScreenFixture {
protected:
    DownTimeCounterTest()
    {
        m_host = engine::Node::create();
        m_host->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_host->setPosition(engine::Point(330, 160));
        scene()->addChild(m_host);
        m_label = engine::Label::create("", "Helvetica", 18);
        m_host->addChild(m_label);
    }
    // The online list with one gift of `deadLine` milliseconds left, or none.
    static void onlineGifts(std::initializer_list<long long> deadLines)
    {
        GeneralActivityResponse reply;
        reply.mutable_request()->set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX);
        reply.set_result(GeneralActivityEnum_GeneralActivityResultType_SUCCESS);
        for (long long deadLine : deadLines) reply.add_generalactivitybuf()->set_deadline(deadLine);
        ASSERT_TRUE(gifts().decodeActivityGiftProtoData(testsupport::contentOf(reply)));
    }
    static ActivityGiftData& gifts() { return *GameDataManager::shareManager()->getActivityGiftData(); }
    DownTimeCounter* startCounter(engine::ControlButton* button = nullptr)
    {
        DownTimeCounter* counter = DownTimeCounter::create(m_host, m_label, button);
        scene()->addChild(counter);
        counter->downTimeCounterBegin();
        return counter;
    }
    int readyMarks() const
    {
        int marks = 0;
        for (engine::Node* child : m_host->getChildren()) marks += child->getTag() == DownTimeCounter::kReadyTag;
        return marks;
    }
    static std::string readyText()
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("Ke_Ling_Qu");
    }

    engine::Node* m_host = nullptr;
    engine::Label* m_label = nullptr;
};

TEST_F(DownTimeCounterTest, TheCountLowersTheSharedRecordAndIsReadyAtOneSecondLeft)
{
    onlineGifts({3500});
    startCounter();
    EXPECT_EQ("00:00:03", m_label->getString());
    for (long long left : {2500LL, 1500LL}) {
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(left, gifts().getOnlineGiftAt(0)->deadLine);
        EXPECT_EQ(0, readyMarks());
    }
    EXPECT_EQ("00:00:01", m_label->getString());
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(500, gifts().getOnlineGiftAt(0)->deadLine);
    EXPECT_EQ(1, readyMarks());
    EXPECT_EQ(readyText(), m_label->getString());
    engine::Node* mark = m_host->getChildByTag(DownTimeCounter::kReadyTag);
    EXPECT_EQ(m_host->getPosition(), mark->getPosition());
    EXPECT_EQ(DownTimeCounter::kReadyTag, mark->getZOrder());
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(500, gifts().getOnlineGiftAt(0)->deadLine) << "the count has stopped";
}

TEST_F(DownTimeCounterTest, OneSecondLeftIsReadyAtOnceAndAGivenButtonTakesTheLabelsPlace)
{
    onlineGifts({1000});
    engine::ControlButton* button = engine::ControlButton::create();
    ASSERT_NE(nullptr, button);
    button->setVisible(false);
    DownTimeCounter* counter = startCounter(button);
    EXPECT_EQ(1, readyMarks());
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(m_label->isVisible());
    counter->downTimeCounterBegin();
    EXPECT_EQ(1, readyMarks()) << "ready twice, one mark";
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(1000, gifts().getOnlineGiftAt(0)->deadLine);
}

TEST_F(DownTimeCounterTest, WithoutAnOnlineGiftNothingHappensAndStopKeepsTheLabel)
{
    onlineGifts({});
    startCounter();
    EXPECT_EQ(0, readyMarks());
    EXPECT_EQ("", m_label->getString());
    onlineGifts({60000});
    DownTimeCounter* counter = startCounter();
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("00:00:59", m_label->getString());
    counter->stopCounter();
    m_engine.stepSeconds(2.0);
    EXPECT_EQ("00:00:59", m_label->getString());
    EXPECT_EQ(59000, gifts().getOnlineGiftAt(0)->deadLine);
}

} // namespace
