/*
 * Checks HeroInfoSceneBLL directly against bare widgets, without opening a viewer. Each test
 * fetches a hero list first, because the logic is handed only an index and looks the hero up in
 * the fetched list. It then passes the fixture's holders to the logic and reads the outcome back
 * from the labels, bars, sprites or table view. The fixture is also the data source of the picture
 * strip, so the number of cells follows the same fetched list.
 */
#include "HeroInfoFixture.h"

#include "Business/HeroInfoBLL/HeroInfoMsgLabelObj.h"
#include "Business/HeroInfoBLL/HeroInfoMsgScale9SpriteObj.h"
#include "Business/HeroInfoBLL/HeroInfoMsgSpriteObj.h"
#include "Business/HeroInfoBLL/HeroInfoSceneBLL.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "EquipmentService.pb.h"
#include "storeService.pb.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kEmptyPlace = "Texture/NEW/icon_GeZi.png";

// The detail page's widgets as its layout gives them, in the holders the logic half draws on.
class HeroInfoSceneBLLTest : public HeroInfoFixture, public CUITableViewDataSource {
protected:
    // Two widgets are set up so that later checks can tell where a value came from.
    // m_HeroExperience gets no size here, so the 220 by 16 expected later has to be taken from
    // m_RoleUpExperienceTar. m_HeroImageBG gets a size and position that the picture strip must
    // repeat.
    HeroInfoSceneBLLTest()
    {
        m_Logic = HeroInfoSceneBLL::create();
        m_Places = HeroInfoMsgSpriteObj::create();
        // All places start on the same empty picture, which copyFrameFromEquiPlace can then
        // remember and the tests can compare against.
        for (auto& place : m_Places->m_EquimentPlace) place = engine::Sprite::create(kEmptyPlace);
        m_Bars.m_HeroExperience = engine::NineSliceSprite::create("Texture/NEW/TP_ZhuJieMian_Bar.png");
        m_Bars.m_RoleUpExperienceTar = engine::NineSliceSprite::create("Texture/NEW/TP_ZhuJieMian_Bar.png");
        m_Bars.m_RoleUpExperienceTar->setContentSize(engine::Size(220, 16));
        m_Bars.m_HeroImageBG = engine::NineSliceSprite::create("Texture/NEW/UI_TongYongKuang.png");
        m_Bars.m_HeroImageBG->setContentSize(engine::Size(250, 300));
        m_Bars.m_HeroImageBG->setPosition(engine::Point(10, 220));
        // The loop goes over addresses, so each new label lands in the holder itself and not in a
        // copy of its field.
        for (engine::Retained<engine::Label>* label :
             {&m_Labels.m_RoleName, &m_Labels.m_RoleLevel, &m_Labels.m_RoleExperience, &m_Labels.m_RoleJob,
              &m_Labels.m_RoleLife, &m_Labels.m_RoleTactics, &m_Labels.m_RolePower, &m_Labels.m_RoleSkill,
              &m_Labels.m_RoleMagic}) {
            *label = engine::Label::create("", "Helvetica", 14);
        }
    }

    engine::Size tableCellSizeForIndex(CUITableView*, unsigned int) override { return engine::Size(250, 300); }
    CUITableViewCell* tableCellAtIndex(CUITableView*, unsigned int) override { return CUITableViewCell::create(); }
    unsigned int numberOfCellsInTableView(CUITableView*) override
    {
        return static_cast<unsigned int>(partners().getHeroPartnerListSize());
    }

    // Pictures are compared by texture pointer. This works because the texture cache gives one
    // texture object per path, so equal pointers mean the same image file.
    static engine::Texture2D* placeTexture(engine::Sprite* place) { return place->displayFrame()->getTexture(); }
    static engine::Texture2D* image(const std::string& path) { return engine::TextureCache::instance().addImage(path); }

    engine::Retained<HeroInfoSceneBLL> m_Logic;
    engine::Retained<HeroInfoMsgSpriteObj> m_Places;
    HeroInfoMsgScale9SpriteObj m_Bars;
    HeroInfoMsgLabelObj m_Labels;
};

TEST_F(HeroInfoSceneBLLTest, TheLabelsShowTheHerosValuesInPlainDecimal)
{
    HeroResponse list = foreignList(2);
    // Both numbers are larger than 32 bits can hold (the unsigned limit is 4294967295), so a
    // narrowing anywhere between the reply and the label would change the text.
    list.mutable_battleforcebuf(1)->set_exp(12345678901LL);
    list.mutable_battleforcebuf(1)->set_upgradeexp(98765432109LL);
    fetchForeignList(list);
    m_Logic->updateHeroInfoSceneMsg(1, &m_Bars, &m_Labels);
    EXPECT_EQ("hero 1", m_Labels.m_RoleName->getString());
    EXPECT_EQ("21", m_Labels.m_RoleLevel->getString());
    EXPECT_EQ("12345678901/98765432109", m_Labels.m_RoleExperience->getString());
    EXPECT_EQ("career 1", m_Labels.m_RoleJob->getString());
    EXPECT_EQ("501", m_Labels.m_RoleLife->getString());
    EXPECT_EQ("71", m_Labels.m_RolePower->getString());
    EXPECT_EQ("81", m_Labels.m_RoleSkill->getString());
    EXPECT_EQ("91", m_Labels.m_RoleMagic->getString());

    // With two heroes the valid indexes are 0 and 1, so 2 is the first one outside.
    m_Logic->updateHeroInfoSceneMsg(2, &m_Bars, &m_Labels);
    EXPECT_EQ("hero 1", m_Labels.m_RoleName->getString()) << "an index outside the list changes nothing";
}

TEST_F(HeroInfoSceneBLLTest, TheExperienceBarIsAShareOfItsFrameHiddenBelowOnePercent)
{
    struct Case {
        long long exp;
        long long upgradeExp;
        float scale;
        bool shown;
    };
    // The scale is experience divided by the experience needed, capped at 1: 300/1000 gives 0.3,
    // while 150/100 gives 1 and not 1.5. A hidden bar still gets its scale, as the 1/100 row
    // shows.
    const std::vector<Case> cases = {
        {300, 1000, 0.3f, true},
        {0, 1000, 0.0f, false},
        // 1/100 is a hair below 0.01 in single precision; 2/100 is above it.
        {1, 100, 1.0f / 100.0f, false},
        {2, 100, 2.0f / 100.0f, true},
        {100, 100, 1.0f, true},
        {150, 100, 1.0f, true},
        // Nothing to gain: empty with no experience, full with some; never a NaN scale.
        {0, 0, 0.0f, false},
        {300, 0, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exp) + "/" + std::to_string(c.upgradeExp));
        HeroResponse list = foreignList(1);
        list.mutable_battleforcebuf(0)->set_exp(c.exp);
        list.mutable_battleforcebuf(0)->set_upgradeexp(c.upgradeExp);
        fetchForeignList(list);
        // Visibility is preset to the opposite of what is expected, so the last check passes only
        // if the update really sets it, for showing as well as for hiding.
        m_Bars.m_HeroExperience->setVisible(!c.shown);
        m_Logic->updateHeroInfoSceneMsg(0, &m_Bars, &m_Labels);
        // The size is the full frame in every case, even when the bar is hidden; only the
        // horizontal scale carries the share.
        EXPECT_EQ(engine::Size(220, 16), m_Bars.m_HeroExperience->getContentSize());
        EXPECT_FLOAT_EQ(c.scale, m_Bars.m_HeroExperience->getScaleX());
        EXPECT_EQ(c.shown, m_Bars.m_HeroExperience->isVisible());
    }
}

TEST_F(HeroInfoSceneBLLTest, APictureIs216PointsTallAtTheCellsCentreAndAMissingOneKeepsItsSize)
{
    // A downloaded pack's image table lists a picture that neither the pack nor the package holds.
    testsupport::TempDir pack;
    std::filesystem::create_directories(pack.file("Data"));
    // The stream is a temporary that closes at the end of this statement, so the table is
    // completely written before the search path below makes it visible.
    std::ofstream(pack.file("Data/Image_Info.plist"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>10001</key><string>hero_10001.png</string><key>19999</key><string>hero_absent.png</string>"
           "</dict></plist>";
    engine::FileUtils::instance().setSearchPaths({pack.path()});
    HeroResponse list = foreignList(2);
    // Hero 1 uses the listed picture whose file does not exist; hero 0 keeps one that loads.
    list.mutable_battleforcebuf(1)->set_spriteid(19999);
    fetchForeignList(list);

    engine::Sprite* picture = m_Logic->createHeroInfoSceneSprite(0);
    ASSERT_EQ(engine::Size(200, 200), picture->getContentSize());
    // The scale comes from the picture's height: 216 / 200 = 1.08, applied to both axes so the
    // proportions stay.
    EXPECT_FLOAT_EQ(216.0f / 200.0f, picture->getScaleX());
    EXPECT_FLOAT_EQ(216.0f / 200.0f, picture->getScaleY());
    // Both coordinates are 125, half of the 250 width that tableCellSizeForIndex gives.
    EXPECT_EQ(engine::Point(125, 125), picture->getPosition());
    EXPECT_EQ(engine::Point(0.5f, 0.5f), picture->getAnchorPoint());

    engine::Sprite* missing = m_Logic->createHeroInfoSceneSprite(1);
    // A missing picture has height 0, and 216 divided by that would not be a usable scale, so the
    // scale has to stay 1.
    EXPECT_EQ(0.0f, missing->getContentSize().height);
    EXPECT_EQ(1.0f, missing->getScaleX());
    EXPECT_EQ(1.0f, missing->getScaleY());

    // An index past the list still yields a sprite, only without a texture, so callers get no null
    // pointer here.
    engine::Sprite* outside = m_Logic->createHeroInfoSceneSprite(2);
    EXPECT_EQ(nullptr, outside->getTexture());
}

TEST_F(HeroInfoSceneBLLTest, WornItemsShowOnTheirPlacesTheLaterOfHandAndSpellWeaponWinning)
{
    HeroResponse list = foreignList(2);
    auto wear = [&](const char* id, EquipmentEnum_EquipmentTypeBuf type, int spriteId) {
        GoodsBuf* item = list.mutable_battleforcebuf(0)->add_equimentlist();
        item->set_id(id);
        item->set_equipmenttype(type);
        item->set_spriteid(spriteId);
    };
    // Seven items go to six places, because hand and spell weapon share one. Picture 10002 is worn
    // three times (hand, adorn, foot) but expected only twice below: the hand item's picture is
    // replaced by the spell weapon's 10001.
    wear("hand", EquipmentEnum_EquipmentTypeBuf_HAND, 10002);
    wear("spell", EquipmentEnum_EquipmentTypeBuf_SPELL_WEAPON, 10001);
    wear("head", EquipmentEnum_EquipmentTypeBuf_HEAD, 10003);
    wear("adorn", EquipmentEnum_EquipmentTypeBuf_ADORN, 10002);
    wear("body", EquipmentEnum_EquipmentTypeBuf_BODY, 10003);
    wear("waist", EquipmentEnum_EquipmentTypeBuf_WAIST, 10001);
    wear("foot", EquipmentEnum_EquipmentTypeBuf_FOOT, 10002);
    fetchForeignList(list);
    // This has to run before the update, while the places still show their empty frames;
    // afterwards it would remember item pictures as the empty ones.
    m_Logic->copyFrameFromEquiPlace(m_Places);
    m_Logic->updateHeroInfoSceneEquiMsg(m_Places, 0);

    struct Shown {
        int place;
        int spriteId;
    };
    for (const Shown& s : std::vector<Shown>{{1, 10002}, {2, 10003}, {3, 10001}, {4, 10003}, {5, 10001}, {6, 10002}}) {
        EXPECT_EQ(image("Texture/Org/hero_" + std::to_string(s.spriteId) + ".png"), placeTexture(m_Places->equipPlace(s.place)))
            << "place " << s.place;
    }

    // Cleaning puts the remembered frames back. Hero 1 is given no items in this test, so the
    // update after it must leave all six places empty.
    m_Logic->cleanEquiFrame(m_Places);
    m_Logic->updateHeroInfoSceneEquiMsg(m_Places, 1);
    for (int place = 1; place <= 6; ++place) {
        EXPECT_EQ(image(kEmptyPlace), placeTexture(m_Places->equipPlace(place))) << "empty again: " << place;
    }
    // Places are numbered 1 to 6, so a frame for place 7 must change none of them.
    m_Logic->setEquiPlaceFrame(m_Places, 7, engine::Sprite::create("Texture/Org/hero_10001.png")->displayFrame());
    for (int place = 1; place <= 6; ++place) EXPECT_EQ(image(kEmptyPlace), placeTexture(m_Places->equipPlace(place)));
}

TEST_F(HeroInfoSceneBLLTest, ThePictureStripTakesThePictureAreasWindowAndPlace)
{
    fetchForeignList(foreignList(3));
    CUITableView* strip = m_Logic->createHeroInfoSceneImageTableView(this, nullptr, &m_Bars);
    ASSERT_NE(nullptr, strip);
    EXPECT_EQ(engine::Size(250, 300), strip->getViewSize());
    EXPECT_EQ(engine::Point(10, 220), strip->getPosition());
    EXPECT_EQ(engine::Point(0, 0), strip->getAnchorPoint());
    EXPECT_EQ(kCUIScrollViewDirectionHorizontal, strip->getDirection());

    // This holder has no m_HeroImageBG, so there is nothing to take a window from and the result
    // is null.
    HeroInfoMsgScale9SpriteObj noArea;
    EXPECT_EQ(nullptr, m_Logic->createHeroInfoSceneImageTableView(this, nullptr, &noArea));
}

} // namespace
