/*
 * Checks the guide's bookkeeping: how flags in reply headers start or queue guide types, how
 * ending a type promotes a waiting one, and what is written to the database. Flags go through the
 * real header decoding into the player's state, which the manager's calls then change and the
 * tests read back. Saved rows are read over a separate SQLite connection, so they show what
 * reached the file. The remaining tests cover the step limits for taps, the removal of the tagged
 * mask and the tip texts of the package.
 */
#include "GuideFixture.h"

#include "support/GameReplies.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/UserData.h"
#include "Data/HeaderData.h"
#include "Scene/PlayerGuide/ActionGuide.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"

#include <sqlite3.h>

#include <filesystem>

namespace {

using guidetest::GuideFixture;
using Row = std::vector<std::string>;

class PlayerGuideManagerTest : public GuideFixture {
protected:
    // Applies one reply header per flag, as every successful reply does; kAbsent sends none.
    static constexpr int kAbsent = -100;
    // Each flag is decoded as a reply of its own, because the result depends on their order: the
    // first one starts a type, later ones queue.
    static void applyFlags(const std::vector<int>& flags)
    {
        for (int flag : flags) {
            ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_Login);
            if (flag != kAbsent) header.set_rookieflag(flag);
            GameDataManager::shareManager()->getHeaderData()->decodeResponseHeaderProtoData(
                testsupport::overTheWire(header));
        }
    }

    std::string databasePath() const { return m_writable.file(UserData::kDatabaseName); }
    // The rows of the guide table, read as another program would.
    std::vector<Row> guideRows() const
    {
        std::vector<Row> rows;
        sqlite3* db = nullptr;
        // Opened read-only so that looking does not create the file. If opening or preparing
        // fails, the result is an empty list, the same as for an empty table.
        if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "select userId, GuideType, GuideStep from Guide", -1, &statement, nullptr) ==
                SQLITE_OK) {
                while (sqlite3_step(statement) == SQLITE_ROW) {
                    Row row;
                    // Columns are read as text whatever their stored type, so a step of zero is
                    // compared as "0".
                    for (int i = 0; i < 3; ++i) row.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
                    rows.push_back(row);
                }
            }
            // The statement is still null when preparing failed; SQLite accepts that as a no-op.
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return rows;
    }
};

// A type that starts at once is not recorded as seen, while a queued one is. So {3, 3} starts 3
// and then queues it, and a third 3 is ignored because it has been seen. The one row that uses
// type 0 never ends it, so no row here may create the database.
TEST_F(PlayerGuideManagerTest, TypesStartQueueAndEndInTurn)
{
    struct Case {
        const char* label;
        std::vector<int> flags;
        int steps;
        int ends;
        int type;
        int pending0;
        int pending1;
        std::vector<int> seen;
    };
    // Two types can wait. In {0, 2, 6, 7} the 7 finds both slots taken and is not recorded as seen
    // either. Promotion empties a slot without moving the other: after {3, 5, 6} and one end, 5
    // runs and the slots hold -1 and 6.
    const Case cases[] = {
        {"a fresh process", {}, 0, 0, -1, -1, -1, {}},
        {"the first flag starts at the kept step, unseen", {3}, 0, 0, 3, -1, -1, {}},
        {"a waiting type is queued once", {3, 4, 4}, 0, 0, 3, 4, -1, {4}},
        {"a third waiting type is dropped", {0, 2, 6, 7}, 0, 0, 0, 2, 6, {2, 6}},
        {"no flag and negative flags change nothing", {kAbsent, -1, -3}, 0, 0, -1, -1, -1, {}},
        {"ending with nothing waiting stops the guide", {3}, 4, 1, -1, -1, -1, {}},
        {"the running type re-sent runs once more", {3, 3}, 4, 1, 3, -1, -1, {3}},
        {"and not a third time", {3, 3, 3}, 4, 2, -1, -1, -1, {3}},
        {"the first waiting slot is promoted", {3, 5, 6}, 2, 1, 5, -1, 6, {5, 6}},
        {"a later slot is promoted past an empty one", {3, 5, 6}, 2, 2, 6, -1, -1, {5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        *player() = UserInfo();
        applyFlags(c.flags);
        for (int i = 0; i < c.steps; ++i) PlayerGuideManager::updateGuideData();
        for (int i = 0; i < c.ends; ++i) PlayerGuideManager::shareManage()->endPlayerGuide();
        EXPECT_EQ(c.type, player()->guideType);
        // Ending a type sets the step back to 0, whether or not another type takes over.
        EXPECT_EQ(c.ends > 0 ? 0 : c.steps, player()->guideStep);
        EXPECT_EQ(c.pending0, player()->pendingGuideTypes[0]);
        EXPECT_EQ(c.pending1, player()->pendingGuideTypes[1]);
        EXPECT_EQ(c.seen, std::vector<int>(player()->queuedGuideTypes.begin(), player()->queuedGuideTypes.end()));
    }
    // Only the end of type 0 is saved.
    EXPECT_FALSE(std::filesystem::exists(databasePath()));
}

TEST_F(PlayerGuideManagerTest, EndingTheFirstTypeSavesTheWaitingTypesAndStep)
{
    player()->userId = "9001";
    applyFlags({0, 2, 6});
    player()->guideStep = 54;
    PlayerGuideManager::shareManage()->endPlayerGuide();
    EXPECT_EQ(2, player()->guideType);
    EXPECT_EQ(0, player()->guideStep);
    EXPECT_EQ(-1, player()->pendingGuideTypes[0]);
    EXPECT_EQ(6, player()->pendingGuideTypes[1]);
    // The row is written after the promotion: slot 0 is already empty and slot 1 holds 6, joined
    // as "-1!6". The step is the new 0, not the 54 at which type 0 ended.
    EXPECT_EQ((std::vector<Row>{{"9001", "-1!6", "0"}}), guideRows());

    // Ending type 2 afterwards leaves the saved row as it was.
    PlayerGuideManager::shareManage()->endPlayerGuide();
    EXPECT_EQ(6, player()->guideType);
    EXPECT_EQ((std::vector<Row>{{"9001", "-1!6", "0"}}), guideRows());
}

TEST_F(PlayerGuideManagerTest, StepUpdatesStayInMemory)
{
    setGuide(4, 3);
    PlayerGuideManager::updateGuideData();
    PlayerGuideManager::updateGuideData();
    EXPECT_EQ(5, player()->guideStep);
    EXPECT_EQ(4, player()->guideType);
    EXPECT_FALSE(std::filesystem::exists(databasePath()));
}

// The limit is inclusive: for type 2 a tap at step 4 still advances and one at step 5 does not.
// Types without a limit refuse even step 0.
TEST_F(PlayerGuideManagerTest, BubbleLimitsByType)
{
    struct Case {
        int type;
        int limit;
    };
    const Case limited[] = {{0, 54}, {1, 5}, {2, 4}, {3, 8}, {4, 6}, {6, 10}, {7, 6}, {10, 15}, {13, 11}};
    for (const Case& c : limited) {
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(PlayerGuideManager::tapAdvancesStep(c.type, 0));
        EXPECT_TRUE(PlayerGuideManager::tapAdvancesStep(c.type, c.limit));
        EXPECT_FALSE(PlayerGuideManager::tapAdvancesStep(c.type, c.limit + 1));
    }
    for (int type : {-1, 5, 8, 9, 11, 12, 14}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(PlayerGuideManager::tapAdvancesStep(type, 0));
    }
}

TEST_F(PlayerGuideManagerTest, RemovingTheMaskTakesOnlyTheTaggedPopUp)
{
    PlayerGuideManager* manager = PlayerGuideManager::shareManage();
    // Removing with nothing open must be harmless and leave the count at 0.
    manager->removeActionGuide();
    EXPECT_EQ(0, openPopUps());

    engine::Layer* other = engine::Layer::create();
    // An untagged pop-up lies below the mask, so a removal that ignored the tag, or cleared
    // everything, would show up in the count or in its parent.
    ScenesManager::shareManage()->addSubLayer(other);
    manager->newShowActionGuide(100, 60, engine::Point(10, 10), false);
    engine::Node* mask = ScenesManager::shareManage()->getSubLayerByTag(PlayerGuideManager::kActionGuideTag);
    ASSERT_NE(nullptr, dynamic_cast<ActionGuide*>(mask));
    EXPECT_EQ(2, openPopUps());

    manager->removeActionGuide();
    EXPECT_EQ(1, openPopUps());
    EXPECT_EQ(nullptr, mask->getParent());
    EXPECT_EQ(m_scene, other->getParent());
}

TEST_F(PlayerGuideManagerTest, ThePackageHasATipForEveryNumberAGuideTypeReaches)
{
    // A type shows at most one tip per step on its way, so its numbers run up to its last step.
    struct Case {
        int type;
        int lastStep;
    };
    // For types 2, 4, 7 and 10 the last step is one above the tap limit, because a tap at the
    // limit still moves the step on. For the others the two numbers are equal.
    const Case cases[] = {{0, 54}, {1, 5}, {2, 5}, {3, 8}, {4, 7}, {6, 10}, {7, 7}, {10, 16}, {13, 11}};
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // The table has to be loaded before the lookups below.
    tables->loadPlayerGuideLeve1Tips();
    for (const Case& c : cases) {
        for (int n = 0; n <= c.lastStep; ++n) {
            // Keys join type and number, such as "0_0" up to "0_54" for type 0. The check below
            // refuses a missing key and an empty text alike.
            const std::string key = std::to_string(c.type) + "_" + std::to_string(n);
            const char* text = tables->getPlayerGuideLevel1TipsAtKey(key);
            EXPECT_TRUE(text && *text) << key;
        }
    }
}

} // namespace
