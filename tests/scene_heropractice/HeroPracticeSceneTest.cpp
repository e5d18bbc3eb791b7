/*
 * Checks the practice screen from its index reply to its widgets: a test builds a list of places,
 * openPractice has the loopback server answer with it, and the place items are then read for
 * buttons, picture, time text and scheduling. Time moves on just as far as a test steps it, so the
 * clock tests choose how many one-second ticks pass. The last test follows what the manager and
 * the data still hold once the tavern is replaced.
 */
#include "scene_heropractice/PracticeFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneBLL.h"
#include "Business/HeroPracticeBLL/HeroPracticeSceneItemProObj.h"
#include "Data/HeroPracticeIndexData.h"
#include "Scene/HeroPractice/HeroPracticeSceneItem.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {
namespace heropracticescenetest {

constexpr auto kIdle = HeroPracticeEnum_HeroPracticeVacancyStateType_IDLE;
constexpr auto kCooling = HeroPracticeEnum_HeroPracticeVacancyStateType_COOLING;
constexpr auto kLock = HeroPracticeEnum_HeroPracticeVacancyStateType_LOCK;
constexpr int kHeroSprite = 10001;
constexpr const char* kHeroImage = "Texture/Org/hero_10001.png";

class HeroPracticeSceneTest : public PracticeFixture {
protected:
    static HeroPracticeSceneItem* item(HeroPracticeScene* screen, std::size_t index)
    {
        return index < screen->getPlaceItems().size() ? screen->getPlaceItems()[index] : nullptr;
    }
    static HeroPracticeSceneItemProObj* widgets(HeroPracticeScene* screen, std::size_t index)
    {
        HeroPracticeSceneItem* place = item(screen, index);
        return place ? place->getWidgets() : nullptr;
    }
    // Which of cooling, practice and unlock the place shows.
    static std::string buttonsOf(HeroPracticeSceneItemProObj* shown)
    {
        // Each visible button adds its word and a blank in a fixed order, so "practice " means
        // that button alone and "cooling practice unlock " all three; an extra visible button
        // breaks the comparison.
        std::string buttons;
        if (shown->m_OnCoolingButton->isVisible()) buttons += "cooling ";
        if (shown->m_OnPracticeButton->isVisible()) buttons += "practice ";
        if (shown->m_OnUnLockButton->isVisible()) buttons += "unlock ";
        return buttons;
    }
    static std::string levelOpen()
    {
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("CopyScene_Level_Open");
    }
};

TEST_F(HeroPracticeSceneTest, FivePlacesAlongTheBottomAndThreeAnimationsAtTheMarkers)
{
    HeroPracticeScene* screen = openPractice(idlePlaces(5));
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(5u, screen->getPlaceItems().size());
    // The steps are 89, 88, 89 and 89 points, so the positions are listed and not worked out from
    // one spacing.
    const float xs[] = {3, 92, 180, 269, 358};
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::Point(xs[i], 0), item(screen, i)->getPosition());
        EXPECT_EQ(engine::Point(0, 0), item(screen, i)->getAnchorPoint());
        EXPECT_EQ(static_cast<int>(i), item(screen, i)->getPlaceIndex());
        EXPECT_EQ(screen, item(screen, i)->getParent());
    }
    std::vector<engine::Point> animations;
    for (engine::Node* child : screen->getChildren()) {
        const bool place = dynamic_cast<HeroPracticeSceneItem*>(child) != nullptr;
        if (!place && dynamic_cast<engine::LayoutAnimationManager*>(child->getUserObject())) {
            animations.push_back(child->getPosition());
        }
    }
    std::vector<engine::Point> markers;
    for (const char* name : {"m_ShowAnim1", "m_ShowAnim2", "m_ShowAnim3"}) {
        markers.push_back(member<engine::Sprite>(screen, name)->getPosition());
    }
    // Comparing whole vectors checks the count and the order too: the animations must stand among
    // the children in marker order 1, 2, 3.
    EXPECT_EQ(markers, animations);
}

TEST_F(HeroPracticeSceneTest, EachPlaceIsDrawnByItsState)
{
    struct Case {
        const char* what;
        Place place;
        std::string buttons;
        std::string image;
        std::string time;
        bool timeShown;
    };
    // The first two cases differ only in cd: with 5000 a free place shows the hero's picture, with
    // 0 none, although both carry the same sprite id. The cooling hour still reads 00:00:00,
    // because no tick has passed. A lock with level 30 reads "30" plus the level text, and one
    // with level 0 hides the time.
    const Case cases[] = {
        {"free after a practice", {kIdle, 5000, kHeroSprite, 0}, "practice ", kHeroImage, "00:00:00", true},
        {"free and empty", {kIdle, 0, kHeroSprite, 0}, "practice ", "", "00:00:00", true},
        {"cooling", {kCooling, 3600000, kHeroSprite, 0}, "cooling ", kHeroImage, "00:00:00", true},
        {"locked to level 30", {kLock, 0, 0, 30}, "unlock ", "", "30" + levelOpen(), true},
        {"locked for payment", {kLock, 0, 0, 0}, "unlock ", "", "00:00:00", false},
    };
    std::vector<Place> places;
    for (const Case& c : cases) places.push_back(c.place);
    HeroPracticeScene* screen = openPractice(indexReply(places));
    ASSERT_NE(nullptr, screen);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        HeroPracticeSceneItemProObj* shown = widgets(screen, i);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(cases[i].buttons, buttonsOf(shown));
        EXPECT_EQ(cases[i].image, imageOf(shown->m_Image));
        if (!cases[i].image.empty()) {
            EXPECT_FLOAT_EQ(0.75f, shown->m_Image->getScaleX());
        }
        EXPECT_EQ(cases[i].time, shown->m_Time->getString());
        EXPECT_EQ(cases[i].timeShown, shown->m_Time->isVisible());
    }
}

TEST_F(HeroPracticeSceneTest, PlacesBeyondTheListKeepTheirLayoutLookAndStopTicking)
{
    // Two places are sent, so items 2 to 4 have no entry of their own.
    HeroPracticeScene* screen = openPractice(indexReply({{kLock, 0, 0, 12}, {kCooling, 9000, kHeroSprite, 0}}));
    ASSERT_NE(nullptr, screen);
    for (std::size_t i = 2; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ("cooling practice unlock ", buttonsOf(widgets(screen, i)));
        EXPECT_EQ("00:00:00", widgets(screen, i)->m_Time->getString());
        // They are still scheduled here; the first tick is what stops them.
        EXPECT_TRUE(item(screen, i)->isScheduled(engine::scheduleSelector(&HeroPracticeSceneItem::onTimeTick)));
    }
    // The extra 0.05 s carries the clock past the first tick and well short of the second.
    m_engine.stepSeconds(1.05);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Just the place cooling from 9000 ms keeps its schedule; the locked one and the three
        // without an entry have dropped theirs.
        EXPECT_EQ(i == 1, item(screen, i)->isScheduled(engine::scheduleSelector(&HeroPracticeSceneItem::onTimeTick)));
    }
}

TEST_F(HeroPracticeSceneTest, ACoolingPlaceCountsDownEachSecondAndTurnsFreeAtZeroWithoutARequest)
{
    // 1500 ms becomes 500 after one tick and runs out on the second. The other place starts at
    // 90061 s plus one second, so the first tick leaves 90061 s, which is 25 h, 1 min and 1 s.
    HeroPracticeScene* screen = openPractice(indexReply({{kCooling, 1500, kHeroSprite, 0},
                                                         {kCooling, (25 * 3600 + 61) * 1000LL + 1000, kHeroSprite, 0}}));
    ASSERT_NE(nullptr, screen);
    HeroPracticeSceneItemProObj* short_ = widgets(screen, 0);
    HeroPracticeSceneItemProObj* long_ = widgets(screen, 1);
    EXPECT_EQ("00:00:00", long_->m_Time->getString()) << "the time shows from the first tick";
    const std::size_t requests = practiceRequestCount();

    m_engine.stepSeconds(1.05);
    EXPECT_EQ("00:00:00", short_->m_Time->getString()) << "500 ms left, no whole second";
    EXPECT_EQ("cooling ", buttonsOf(short_));
    EXPECT_EQ("25:01:01", long_->m_Time->getString()) << "the hours run on past a day";

    m_engine.stepSeconds(1.0);
    EXPECT_EQ("practice ", buttonsOf(short_));
    // The stored place turns idle as well, not just the buttons.
    EXPECT_EQ(kIdle, HeroPracticeSceneBLL::placeAt(0)->state);
    EXPECT_EQ("25:01:00", long_->m_Time->getString());
    EXPECT_FALSE(item(screen, 0)->isScheduled(engine::scheduleSelector(&HeroPracticeSceneItem::onTimeTick)));
    // A request sent on reaching zero would have these frames to arrive before the counts are
    // compared.
    m_engine.stepFrames(3);
    EXPECT_EQ(requests, practiceRequestCount());
}

TEST_F(HeroPracticeSceneTest, MoreThanFivePlacesShowTheFirstFive)
{
    // The sixth place is locked, so it would show as "unlock " if it took one of the five items.
    std::vector<Place> places(5, Place{kIdle, 0, 0, 0});
    places.push_back(Place{kLock, 0, 0, 40});
    HeroPracticeScene* screen = openPractice(indexReply(places));
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(5u, screen->getPlaceItems().size());
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ("practice ", buttonsOf(widgets(screen, i)));
}

TEST_F(HeroPracticeSceneTest, LeavingForgetsTheScreenAndItsDestructionLetsThePlacesGo)
{
    HeroPracticeScene* screen = openPractice(idlePlaces(5));
    ASSERT_NE(nullptr, screen);
    HeroPracticeSceneManager* manager = HeroPracticeSceneManager::shareManager();
    EXPECT_EQ(screen, manager->getHeroPracticeScene());
    EXPECT_EQ(1, practice().getIndexistSize());
    // The screen may be destroyed from here on, so the checks below go through the manager and the
    // data and leave the pointer alone.
    ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
    m_engine.stepFrames(2);
    EXPECT_EQ(nullptr, manager->getHeroPracticeScene());
    EXPECT_EQ(0, practice().getIndexistSize());
}

} // namespace heropracticescenetest
} // namespace
