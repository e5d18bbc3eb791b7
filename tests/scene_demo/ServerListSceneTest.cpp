/*
 * Checks the developer's server picker: which rows it lists, in what order, and where requests go
 * once a row is tapped. Each test writes its own host table with useHostTable and then calls
 * openPicker, in that order, so the picker finds the table when it opens. Rows are read through
 * the table's cells, whose second child is the name label. Two kinds of address are used: a live
 * local server where a request must arrive, and port 1 of the local machine for entries that are
 * not to be contacted.
 */
#include "DemoFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Scene/Demo/ServerListScene.h"
#include "Scene/Login/PreLoginSplash.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/GameServer.h"
#include "support/TempDir.h"
#include "support/TouchInjector.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

class ServerListSceneTest : public DemoFixture {
protected:
    // A host table of these entries in a folder searched before the package.
    void useHostTable(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        // The Data folder has to exist already, since an ofstream creates no folders; SetUp makes
        // it. Names and addresses go into the XML unescaped, so entries must not contain
        // characters such as & or <. The stream is flushed when it closes at the end of this
        // method.
        std::ofstream file(m_tables.path() + "Data/Host_Info.plist");
        file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& [name, url] : entries) file << "<key>" << name << "</key><string>" << url << "</string>\n";
        file << "</dict>\n</plist>\n";
        engine::FileUtils::instance().setSearchPaths({m_tables.path()});
    }
    void SetUp() override
    {
        // The base goes first: it starts the Java VM and the recording host that the fixture's
        // helpers need.
        DemoFixture::SetUp();
        std::filesystem::create_directories(m_tables.path() + "Data");
    }
    ServerListScene* openPicker()
    {
        navigator()->showServerList();
        m_engine.stepFrame();
        return running<ServerListScene>();
    }
    // Returns a text in brackets for a row without a cell or label, so a failed comparison shows
    // which of them was absent.
    static std::string rowName(ServerListScene* picker, unsigned int index)
    {
        CUITableViewCell* cell = picker->getTable()->cellAtIndex(index);
        if (!cell || cell->getChildrenCount() < 2) return "(no row)";
        auto* label = dynamic_cast<engine::Label*>(cell->getChildren()[1]);
        return label ? label->getString() : "(no label)";
    }
    // For rows on screen only: cellAtIndex returns null for the others, and the result is used
    // unchecked.
    static float rowY(ServerListScene* picker, unsigned int index)
    {
        return picker->getTable()->cellAtIndex(index)->convertToWorldSpace(engine::Point(0.0f, 0.0f)).y;
    }
    void tapRow(ServerListScene* picker, unsigned int index)
    {
        CUITableViewCell* cell = picker->getTable()->cellAtIndex(index);
        ASSERT_NE(nullptr, cell);
        // The point is measured from the cell's own corner and converted, so the tap follows the
        // row wherever the list has scrolled.
        testsupport::TouchInjector::tap(cell->convertToWorldSpace(engine::Point(140.0f, 50.0f)));
    }

    testsupport::TempDir m_tables;
};

TEST_F(ServerListSceneTest, TheFirstEntryIsTheBottomRowAndTheMiddleRowSendsTheNextRequestToItsUrl)
{
    // Only B leads to a live server. A request arriving there proves that the tapped row 1 was
    // matched to entry 1, although the rows run from bottom to top.
    testsupport::GameServer other;
    useHostTable({{"A", "http://127.0.0.1:1/a/service.action"}, {"B", other.endpoint()},
                  {"C", "http://127.0.0.1:1/c/service.action"}});
    ServerListScene* picker = openPicker();
    ASSERT_NE(nullptr, picker);
    ASSERT_EQ(3u, picker->numberOfCellsInTableView(picker->getTable()));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}),
              (std::vector<std::string>{rowName(picker, 0), rowName(picker, 1), rowName(picker, 2)}));
    // World y grows upwards, so a smaller y is a lower row.
    EXPECT_LT(rowY(picker, 0), rowY(picker, 1));
    EXPECT_LT(rowY(picker, 1), rowY(picker, 2));
    EXPECT_EQ(engine::Point(90.0f, 160.0f), picker->getTable()->getPosition());

    tapRow(picker, 1);
    m_engine.stepFrame();
    EXPECT_EQ(other.endpoint(), GameDataManager::shareManager()->getDataInfo()->getHostUrl());
    EXPECT_NE(nullptr, newestOnRunningScene<PreLoginSplash>()) << "the splash replaced the picker";
    ASSERT_TRUE(stepUntil([&] { return other.requestCount() > 0; }));
    EXPECT_EQ(0u, server().requestCount()) << "nothing went to the built-in endpoint";
}

TEST_F(ServerListSceneTest, AHostTableWithoutEntriesShowsAnEmptyList)
{
    useHostTable({});
    ServerListScene* picker = openPicker();
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(0u, picker->numberOfCellsInTableView(picker->getTable()));
    EXPECT_EQ(nullptr, picker->getTable()->cellAtIndex(0));
}

TEST_F(ServerListSceneTest, ScrolledRowsTakeTheNamesOfTheirEntries)
{
    // Nine entries are more than the view holds, so rows 0 and 8 are never both on screen.
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < 9; ++i) entries.emplace_back("server-" + std::to_string(i), "http://127.0.0.1:1/service.action");
    useHostTable(entries);
    ServerListScene* picker = openPicker();
    ASSERT_NE(nullptr, picker);
    CUITableView* table = picker->getTable();
    ASSERT_NE(nullptr, table->cellAtIndex(8)) << "the list opens on the top of its content, the last entry";
    ASSERT_EQ(nullptr, table->cellAtIndex(0));
    // Scrolled to the bottom, the rows of the first entries reuse the cells of the last.
    table->setContentOffset(engine::Point(0.0f, 0.0f), false);
    m_engine.stepFrame();
    ASSERT_NE(nullptr, table->cellAtIndex(0));
    for (unsigned int index = 0; index < 9; ++index) {
        // Rows out of view have no cell; those in view must carry the name of their own index, not
        // that of the row the cell served before.
        if (table->cellAtIndex(index)) {
            EXPECT_EQ("server-" + std::to_string(index), rowName(picker, index));
        }
    }
}

} // namespace
