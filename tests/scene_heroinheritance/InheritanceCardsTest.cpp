/*
 * Feeds inheritance replies to the details panel, the hero card and the confirm pop-up, then reads
 * their widgets back by layout name. A reply is decoded into the shared game data, and the
 * receiver's record taken from there goes to a view's setMessage or to the inherit manager, which
 * opens the pop-up with a panel inside. The panel and the card are inspected alone, while the
 * pop-up tests step the engine before they search the running scene. The change label test skips
 * the data and calls the panel directly.
 */
#include "support/GameReplies.h"
#include "support/InheritanceReplies.h"
#include "support/ScreenFixture.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroInheritanceData.h"
#include "Data/InheritanceInfo.h"
#include "Scene/HeroInheritance/HeroInheritManager.h"
#include "Scene/HeroInheritance/InheritanceDetails.h"
#include "Scene/HeroInheritance/InheritanceResult.h"
#include "Scene/HeroInheritance/InheritancerInfo.h"

#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using inheritancetest::addDetail;
using inheritancetest::indexReply;

const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// The giver, the receiver and the details of an inheritance reply, as the screens read them.
class InheritanceCardsTest : public testsupport::ScreenFixture {
protected:
    static HeroInheritanceData& inheritance() { return *GameDataManager::shareManager()->getHeroInheritData(); }
    // The receiver of an index reply for giver "g1" and receiver "r2", whose changes start at
    // `change`.
    static InheritanceInfo* decodedReceiver(int change = 1, const std::string& name = "")
    {
        // The reply already holds the giver, so the detail appended here becomes the second one,
        // which is why index 1 is returned below.
        HeroInheritResponse reply = indexReply("g1");
        InheritDetailBuf* receiver = addDetail(reply, "r2", change);
        // An empty name keeps the one addDetail gave, which the tests read back as "name r2".
        if (!name.empty()) receiver->set_heroname(name);
        // An EXPECT is needed because the ASSERT macros return without a value and would not
        // compile in a function that returns a pointer.
        EXPECT_EQ(1, GameDataManager::shareManager()->decodeHeroInheritanceProtoData(testsupport::contentOf(reply)));
        return inheritance().getInheritanceDetailAtIndex(1);
    }
    // Images are told apart by texture pointer, and a missing sprite or a sprite without a frame
    // gives null.
    static engine::Texture2D* textureOf(const engine::Sprite* sprite)
    {
        return sprite && sprite->displayFrame() ? sprite->displayFrame()->getTexture() : nullptr;
    }
    static engine::Texture2D* packageImage(const char* path) { return engine::TextureCache::instance().addImage(path); }
    static std::string text(engine::Ref* view, const char* name) { return member<engine::Label>(view, name)->getString(); }
    static bool shown(engine::Ref* view, const char* name) { return member<engine::Node>(view, name)->isVisible(); }
};

TEST_F(InheritanceCardsTest, AChangeShowsItsSignedMagnitudeGreenWhenItRisesAndRedOtherwise)
{
    InheritanceDetails* panel = InheritanceDetailsNodeLoader::load();
    ASSERT_NE(nullptr, panel);
    struct Case {
        int change;
        const char* text;
        engine::Color3B color;
    };
    // A zero change reads "-0" in red, as the game has always shown it; the most negative value's
    // magnitude does not fit in an int.
    for (const Case& c : std::vector<Case>{{12, "+12", kGreen},
                                           {1, "+1", kGreen},
                                           {INT_MAX, "+2147483647", kGreen},
                                           {0, "-0", kRed},
                                           {-7, "-7", kRed},
                                           {INT_MIN, "-2147483648", kRed}}) {
        SCOPED_TRACE(c.change);
        // The same label serves every case, so each call has to replace the text, colour and place
        // left by the one before.
        engine::Label* label = panel->getChangeLabel(0);
        panel->resetChangeLabel(label, c.change, engine::Point(100, 50));
        EXPECT_EQ(c.text, label->getString());
        EXPECT_TRUE(c.color == label->getColor());
        EXPECT_FLOAT_EQ(0.0f, label->getAnchorPoint().x);
        // The offset uses the width of the new text: for a point at x 100 and a label 40 wide, the
        // left edge lands at 120.
        EXPECT_FLOAT_EQ(100.0f + label->getContentSize().width / 2, label->getPosition().x);
        EXPECT_FLOAT_EQ(50.0f, label->getPosition().y);
    }
}

TEST_F(InheritanceCardsTest, ThePanelMakesTwelveCellsAndFillsThemUnderItsHeadersInTheirRowColours)
{
    InheritanceDetails* panel = InheritanceDetailsNodeLoader::load();
    ASSERT_NE(nullptr, panel);
    // Twelve counts labels, not cells: each of the six cells has one label for the value and one
    // for the change.
    for (int cell = 0; cell < InheritanceDetails::kCellCount; ++cell) {
        ASSERT_NE(nullptr, panel->getValueLabel(cell));
        EXPECT_EQ(panel, panel->getValueLabel(cell)->getParent());
        EXPECT_EQ("helvetica", panel->getChangeLabel(cell)->getFontName());
        EXPECT_FLOAT_EQ(18.0f, panel->getChangeLabel(cell)->getFontSize());
    }
    EXPECT_EQ(nullptr, panel->getValueLabel(InheritanceDetails::kCellCount));

    // Changes -2 .. 3 in the record's order: the three train changes, then the three drug ones.
    panel->setMessage(decodedReceiver(-2));
    EXPECT_EQ("name r2", text(panel, "m_Name"));
    struct Cell {
        const char* row;
        const char* column;
        const char* value;
        const char* change;
    };
    // Cells run row by row with culture before drug, while the record lists the train changes
    // first. Cell 1 therefore takes the fourth change: of -2, -1, 0, 1, 2, 3 the power row shows
    // -2 and +1. The loop indexes this table by cell, so it needs an entry for each one.
    const std::vector<Cell> cells = {{"m_Power", "m_Culture", "10", "-2"}, {"m_Power", "m_Drug", "20", "+1"},
                                     {"m_Stunt", "m_Culture", "11", "-1"}, {"m_Stunt", "m_Drug", "21", "+2"},
                                     {"m_Spell", "m_Culture", "12", "-0"}, {"m_Spell", "m_Drug", "22", "+3"}};
    for (int i = 0; i < InheritanceDetails::kCellCount; ++i) {
        const Cell& c = cells[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        engine::Label* row = member<engine::Label>(panel, c.row);
        const float columnX = member<engine::Label>(panel, c.column)->getPosition().x;
        engine::Label* value = panel->getValueLabel(i);
        EXPECT_EQ(c.value, value->getString());
        EXPECT_TRUE(row->getColor() == value->getColor());
        EXPECT_FLOAT_EQ(1.0f, value->getAnchorPoint().x);
        // Anchored at its right end and moved right by half its width, the value is centred on the
        // header's x: at column x 200 a value 20 wide spans 190 to 210.
        EXPECT_FLOAT_EQ(columnX + value->getContentSize().width / 2, value->getPosition().x);
        EXPECT_FLOAT_EQ(row->getPosition().y, value->getPosition().y);
        engine::Label* change = panel->getChangeLabel(i);
        EXPECT_EQ(c.change, change->getString());
        EXPECT_FLOAT_EQ(row->getPosition().y, change->getPosition().y);
        // The change starts where its (wider) value ends, not inside it.
        EXPECT_GE(change->getPosition().x, value->getPosition().x);
    }
    // The rows keep the layout's own colours, which differ.
    EXPECT_FALSE(member<engine::Label>(panel, "m_Power")->getColor() == member<engine::Label>(panel, "m_Stunt")->getColor());

    // A null record hides the name, while cell 0 keeps the 10 and -2 of the last record. The next
    // real record has to show the name again.
    panel->setMessage(nullptr);
    EXPECT_FALSE(shown(panel, "m_Name"));
    EXPECT_EQ("10", panel->getValueLabel(0)->getString());
    EXPECT_EQ("-2", panel->getChangeLabel(0)->getString());
    panel->setMessage(decodedReceiver(5));
    EXPECT_TRUE(shown(panel, "m_Name"));
    EXPECT_EQ("+5", panel->getChangeLabel(0)->getString());
}

TEST_F(InheritanceCardsTest, ACardShowsItsHeroAndTheEmptyCardKeepsItsHeadVisible)
{
    InheritancerInfo* card = InheritancerInfoNodeLoader::load();
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(member<engine::Sprite>(card, "m_Head"), card->getHeadSprite());

    InheritanceInfo* receiver = decodedReceiver();
    card->setMessage(receiver);
    EXPECT_EQ("name r2", text(card, "m_Name"));
    EXPECT_EQ("LV.20", text(card, "m_Level"));
    EXPECT_EQ(ToolsUtil::getCareerNameByCareerType(1), text(card, "m_Profession"));
    // The expected name above comes from ToolsUtil, so an empty result there would match an empty
    // label; this rules that out.
    EXPECT_FALSE(text(card, "m_Profession").empty());
    EXPECT_EQ(textureOf(ToolsUtil::createSpriteFromPng(5)), textureOf(card->getHeadSprite()));
    EXPECT_FALSE(shown(card, "m_Tips"));
    for (const char* name : {"m_Name", "m_Level", "m_Profession", "m_NameBG", "m_Head"}) EXPECT_TRUE(shown(card, name)) << name;

    card->cleanMessage();
    EXPECT_TRUE(shown(card, "m_Tips"));
    for (const char* name : {"m_Name", "m_Level", "m_Profession", "m_NameBG"}) EXPECT_FALSE(shown(card, name)) << name;
    EXPECT_TRUE(card->getHeadSprite()->isVisible());
    // A null image would equal the null that textureOf gives for a head without a frame, so the
    // placeholder is first required to load.
    ASSERT_NE(nullptr, packageImage(InheritancerInfo::kEmptyHead));
    EXPECT_EQ(packageImage("Texture/NEW/UI_0020.png"), textureOf(card->getHeadSprite()));

    // A null record changes nothing; a career outside the table shows no career.
    card->setMessage(nullptr);
    EXPECT_TRUE(shown(card, "m_Tips"));
    // The career is changed on the decoded record itself, so the card must read it afresh when the
    // record is set again. The same call brings the card back from its empty state.
    receiver->careerType = 7;
    card->setMessage(receiver);
    EXPECT_EQ("", text(card, "m_Profession"));
    EXPECT_FALSE(shown(card, "m_Tips"));
}

TEST_F(InheritanceCardsTest, TheConfirmPopUpShowsTheReceiverWithItsLevelAfterTheWholeNameAndItsPanel)
{
    // Two lengths are used because the level's place depends on the name's width; a fixed place
    // could not suit both.
    for (const std::string& name : {std::string("Lan"), std::string("A much longer name of a hero")}) {
        SCOPED_TRACE(name);
        InheritanceInfo* receiver = decodedReceiver(4, name);
        HeroInheritManager::shareManager()->showInheritanceResult(receiver);
        m_engine.stepSeconds(0.2);
        InheritanceResult* popup = newestOnRunningScene<InheritanceResult>();
        ASSERT_NE(nullptr, popup);
        EXPECT_EQ(popup, HeroInheritManager::shareManager()->getInheritanceResult());
        // In the second round the test has not closed the first pop-up, so a count of 1 also shows
        // that opening replaces it.
        EXPECT_EQ(1, ScenesManager::shareManage()->getSubLayerCount());

        EXPECT_EQ(name, text(popup, "m_Name"));
        EXPECT_EQ("LV.20", text(popup, "m_Level"));
        EXPECT_EQ("100", text(popup, "m_Power"));
        EXPECT_EQ(textureOf(ToolsUtil::createSpriteFromPng(5)), textureOf(member<engine::Sprite>(popup, "m_Head")));
        engine::Label* nameLabel = member<engine::Label>(popup, "m_Name");
        engine::Label* level = member<engine::Label>(popup, "m_Level");
        // For a name at x 50 that is 40 wide and a level 30 wide, the level's x is 50 + 40 + 15 =
        // 105.
        EXPECT_FLOAT_EQ(nameLabel->getPosition().x + nameLabel->getContentSize().width + level->getContentSize().width / 2,
                        level->getPosition().x);

        InheritanceDetails* panel = popup->getDetails();
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(popup, panel->getParent());
        EXPECT_EQ(name, text(panel, "m_Name"));
        EXPECT_EQ("+4", panel->getChangeLabel(0)->getString());
        const float backgroundX = member<engine::NineSliceSprite>(popup, "m_BG")->getPosition().x;
        EXPECT_FLOAT_EQ(backgroundX - panel->getContentSize().width / 2, panel->getPosition().x);
        EXPECT_FLOAT_EQ(InheritanceResult::kDetailsY, panel->getPosition().y);
        EXPECT_FLOAT_EQ(1.0f, popup->getScale());
    }
}

TEST_F(InheritanceCardsTest, TheCloseItemRemovesTheTopPopUpAndTheManagerForgetsIt)
{
    HeroInheritManager::shareManager()->showInheritanceResult(decodedReceiver());
    m_engine.stepSeconds(0.2);
    InheritanceResult* popup = newestOnRunningScene<InheritanceResult>();
    ASSERT_NE(nullptr, popup);

    tap(member<engine::MenuItemImage>(popup, "m_CloseItem"));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<InheritanceResult>());
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    // The manager holds a pointer to the open pop-up and must drop it on closing, or it would go
    // on handing out a removed view.
    EXPECT_EQ(nullptr, HeroInheritManager::shareManager()->getInheritanceResult());
}

TEST_F(InheritanceCardsTest, OpeningTheConfirmPopUpClosesThePopUpsBeforeIt)
{
    HeroInheritManager::shareManager()->showInheritanceResult(decodedReceiver());
    m_engine.stepFrame();
    // The loading overlay is a second sub layer beside the first pop-up, so a count of 1 below
    // means that both have gone and only the new pop-up remains.
    ScenesManager::shareManage()->showLoading("");
    HeroInheritManager::shareManager()->showInheritanceResult(decodedReceiver(2));
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(1, ScenesManager::shareManage()->getSubLayerCount());
    InheritanceResult* popup = newestOnRunningScene<InheritanceResult>();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(popup, HeroInheritManager::shareManager()->getInheritanceResult());
    // The +2 comes from the second record, whose changes start at 2; the first pop-up's panel
    // would read +1.
    EXPECT_EQ("+2", popup->getDetails()->getChangeLabel(0)->getString());
    // A null record leaves the pop-up as laid out.
    HeroInheritManager::shareManager()->showInheritanceResult(nullptr);
    m_engine.stepSeconds(0.2);
    popup = newestOnRunningScene<InheritanceResult>();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ("", text(popup, "m_Name"));
}

} // namespace
