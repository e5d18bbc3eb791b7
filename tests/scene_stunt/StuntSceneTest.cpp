/*
 * Checks the school screen: which of its seven buttons are lit for a given number of schools held,
 * what tapping a lit or dark one does, and when return leads to a school's detail. Each test
 * decodes a reply with a chosen number of schools through open, then taps and looks at which
 * screen has become the content and at the shared currentIndex.
 */
#include "scene_stunt/StuntFixture.h"

#include "Scene/Stunt/StuntScene.h"
#include "Scene/Stunt/StuntSubScene.h"

#include "engine/ui/MenuItemImage.h"
#include "engine/ui/MenuItemSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The position in this list is the school's index in the skill data, so the order must match and
// there must be an entry for each index below kSchoolCount.
constexpr const char* kSchoolItems[] = {"m_FanItem", "m_WuItem", "m_ZongItem", "m_DaoItem",
                                        "m_YaoItem", "m_MoItem", "m_XianItem"};

class StuntSceneTest : public StuntFixture {
protected:
    StuntScene* open(int schools)
    {
        return openWith<StuntScene>(stunttest::schools(schools), [] { ScenesManager::shareManage()->showStuntScene(); });
    }
    static engine::MenuItemSprite* school(StuntScene* screen, int index)
    {
        return member<engine::MenuItemSprite>(screen, kSchoolItems[index]);
    }
    // Per school button: whether it is lit (selected and enabled).
    static std::vector<bool> litSchools(StuntScene* screen)
    {
        std::vector<bool> lit;
        for (int i = 0; i < StuntScene::kSchoolCount; ++i) {
            engine::MenuItemSprite* item = school(screen, i);
            // The two states have to agree; a button with only one of them fails here by name and
            // counts as dark.
            EXPECT_EQ(item->isSelected(), item->isEnabled()) << kSchoolItems[i];
            lit.push_back(item->isSelected() && item->isEnabled());
        }
        return lit;
    }
};

TEST_F(StuntSceneTest, TheSchoolsHeldAreLitInOrderUpToSeven)
{
    struct Case {
        int schools;
        int lit;
    };
    // Eight schools light nothing, not the first seven. Zero comes first because a reply without
    // schools keeps those already held.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{8, 0}}) {
        SCOPED_TRACE(c.schools);
        StuntScene* screen = open(c.schools);
        ASSERT_NE(nullptr, screen);
        std::vector<bool> expected(StuntScene::kSchoolCount, false);
        for (int i = 0; i < c.lit; ++i) expected[i] = true;
        EXPECT_EQ(expected, litSchools(screen));
        EXPECT_EQ(99, screen->getZOrder());
    }
}

TEST_F(StuntSceneTest, TappingALitSchoolOpensItsDetailAndADarkOneNothing)
{
    StuntScene* screen = open(3);
    ASSERT_NE(nullptr, screen);
    // With three schools held, indexes 0 to 2 are lit, so index 3 is the first dark one.
    tap(school(screen, 3));
    m_engine.stepFrames(2);
    EXPECT_EQ(screen, content<StuntScene>());

    tap(school(screen, 2));
    ASSERT_TRUE(stepUntil([] { return content<StuntSubScene>() != nullptr; }));
    EXPECT_EQ(2, skills().currentIndex);
    EXPECT_EQ("s2", content<StuntSubScene>()->getShownUnit()->skillName);
    // The detail comes from the data already decoded, without asking the server.
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(StuntSceneTest, ReturnGoesBackToTheSchoolItCameFromWhileThereIsOne)
{
    struct Case {
        const char* name;
        int schools;
        int current;
        bool opens;
    };
    // A reply without schools keeps those held, so the empty list comes first.
    const Case cases[] = {
        {"no school at all", 0, 0, false}, {"the second of three", 3, 1, true}, {"past the end", 2, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StuntScene* screen = open(c.schools);
        ASSERT_NE(nullptr, screen);
        // Return opens the detail only when this index is below the number held: 1 of 3 does,
        // while 2 of 2 and 0 of 0 do not.
        skills().currentIndex = c.current;
        tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem"));
        m_engine.stepFrames(2);
        EXPECT_EQ(c.opens, content<StuntSubScene>() != nullptr);
        EXPECT_EQ(c.current, skills().currentIndex);
    }
}

} // namespace
