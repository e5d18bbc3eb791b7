/*
 * Opens the goods details popup over a shared detail record and checks the lines it lays out, the
 * height they add up to and where its two buttons lead. Everything shown comes from the detail
 * record, while the bag record given to the popup supplies an id that is compared with it. Tests
 * change the detail record and open a new popup, because the layout is made for the record as it
 * stands at that time. The sell button closes the popup and hands its goods on to the count
 * dialog, which is inspected but never confirmed, so no store request goes out.
 */
#include "scene_newstore/StoreDialogFixture.h"

#include "support/ChildrenOf.h"

#include "Data/GameGoods.h"
#include "Scene/NewStore/DevideLayer.h"
#include "Scene/NewStore/GoodsDetailsLayer.h"

#include "engine/base/Retained.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class GoodsDetailsLayerTest : public StoreDialogFixture {
protected:
    // A reference to the shared record, so a change stays in force for every popup opened later in
    // the same test. Tests that change several fields put each one back before the next
    // measurement.
    static GoodsDetailList& detail() { return *goods().getGoodsDetailList(); }
    // The detail record as a GetDetail reply for goods "g1" leaves it: 4 drugs at level 12, sold for 30.
    void SetUp() override
    {
        GoodsDetailList& record = detail();
        record.goodsTypeBuf = StoreEnum_GoodsTypeBuf_DRUG;
        record.name = "Red pill";
        record.description = "Heals a little.";
        record.id = "g1";
        record.useLevel = 12;
        record.count = 4;
        record.recyclePrice = 30;
    }
    // The popup for the bag record with the id, in row 2 of the bag's tab.
    GoodsDetailsLayer* openPopup(const std::string& recordId = "g1")
    {
        GoodsDetailsLayer* popup = GoodsDetailsLayerLoader::load();
        if (!popup) return nullptr;
        GameGoods* record = GameGoods::create();
        // Only the id is filled in. The popup's texts don't depend on this record.
        record->id = recordId;
        popup->setGoods(record);
        // Record and row are set before the popup is shown. The row is passed on to the count
        // dialog when the goods are sold.
        popup->goodsIndex = 2;
        m_Popup = popup;
        return show(popup);
    }
    void closePopup()
    {
        tap(member<engine::ControlButton>(m_Popup, "m_Close"));
        m_engine.stepFrame();
    }
    // The texts the popup laid out, in the order made.
    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (engine::Label* label : testsupport::childrenOf<engine::Label>(m_Popup->getContentLayer())) {
            texts.push_back(label->getString());
        }
        return texts;
    }
    bool shows(const std::string& text) const
    {
        const std::vector<std::string> texts = shownTexts();
        // Compares whole labels, not parts of them. "类型：" is therefore not found in "类型：丹药", and
        // "0银两" not in "30银两".
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // The content height of the popup laid out over the record as it stands.
    int heightOfPopup()
    {
        // An `EXPECT`, because gtest's `ASSERT` macros return without a value and can't be used in
        // a function that returns one.
        EXPECT_NE(nullptr, openPopup());
        const int height = m_Popup->getContentHeight();
        closePopup();
        return height;
    }

    engine::Retained<GoodsDetailsLayer> m_Popup;
};

TEST_F(GoodsDetailsLayerTest, ShowsTheDetailRecordLineByLineInABackgroundSizedToIt)
{
    const float width = 400.0f;
    ASSERT_NE(nullptr, openPopup());
    EXPECT_TRUE(shows("Red pill"));
    EXPECT_TRUE(shows("类型：丹药"));
    EXPECT_TRUE(shows("使用等级：12"));
    EXPECT_TRUE(shows("物品描述："));
    EXPECT_TRUE(shows("Heals a little."));
    EXPECT_TRUE(shows("出售价格："));
    EXPECT_TRUE(shows("30银两"));
    const engine::Size background = member<engine::NineSliceSprite>(m_Popup, "m_contentBG")->getContentSize();
    EXPECT_FLOAT_EQ(width, background.width);
    // The background grows with the lines, while its width stays fixed at 400.
    EXPECT_FLOAT_EQ(static_cast<float>(m_Popup->getContentHeight()), background.height);
    EXPECT_GT(m_Popup->getContentHeight(), 100);
    // The buttons sit below the last line, sell left of close.
    const engine::Point sell = member<engine::ControlButton>(m_Popup, "m_Devide")->getPosition();
    const engine::Point close = member<engine::ControlButton>(m_Popup, "m_Close")->getPosition();
    EXPECT_FLOAT_EQ(sell.y, close.y);
    EXPECT_LT(sell.x, close.x);
}

TEST_F(GoodsDetailsLayerTest, KindsShowTheirNameAndEquipmentHeroCardsAndUnknownKindsNone)
{
    struct Case {
        int type;
        const char* shown;
    };
    for (const Case& c : {Case{StoreEnum_GoodsTypeBuf_TOOL, "类型：道具"}, Case{StoreEnum_GoodsTypeBuf_BLUEPRINT, "类型：图纸"},
                          Case{StoreEnum_GoodsTypeBuf_MATERIAL, "类型：材料"}, Case{StoreEnum_GoodsTypeBuf_ACTIVITY, "类型：活动物品"},
                          Case{StoreEnum_GoodsTypeBuf_WIDGET, "类型：挂件"}, Case{StoreEnum_GoodsTypeBuf_ATTRIBUTE, "类型：属性物品"},
                          Case{StoreEnum_GoodsTypeBuf_EQUIPMENT, "类型："}, Case{StoreEnum_GoodsTypeBuf_HERO, "类型："},
                          Case{42, "类型："}}) {
        SCOPED_TRACE(c.type);
        // The cast lets a number without a name through, such as 42. It has to give the bare
        // caption, just as equipment and hero cards do.
        detail().goodsTypeBuf = static_cast<StoreEnum_GoodsTypeBuf>(c.type);
        ASSERT_NE(nullptr, openPopup());
        EXPECT_TRUE(shows(c.shown));
        closePopup();
    }
}

TEST_F(GoodsDetailsLayerTest, LinesWithoutContentTakeTheRoomTheirLayoutGivesThem)
{
    detail().useLevel = 0;
    // The base for all the comparisons below: level 0, price 30 and a description of one line.
    // Level 0 still has a line of its own; only a negative one has none.
    const int withLevel = heightOfPopup();
    ASSERT_NE(nullptr, openPopup());
    EXPECT_TRUE(shows("使用等级：0"));
    // Measured with the popup's own font and size, so the expected heights hold whatever the
    // font's metrics are.
    const float lineHeight = engine::Label::create("使用等级：0", GoodsDetailsLayer::kFontName,
                                                   GoodsDetailsLayer::kFontSize)->getContentSize().height;
    closePopup();

    // A negative level has no line and no room for one.
    detail().useLevel = -1;
    // The level line takes its height plus a gap of 9. With a line height of 20, the popup gets 29
    // shorter.
    EXPECT_EQ(withLevel - static_cast<int>(lineHeight + 9), heightOfPopup());
    detail().useLevel = 0;

    // A recycle price of 0 shows the caption alone, and the next line follows directly.
    detail().recyclePrice = 0;
    // The price takes its height plus a gap of 4, so with a line height of 20 the popup gets 24
    // shorter.
    EXPECT_EQ(withLevel - static_cast<int>(lineHeight + 4), heightOfPopup());
    ASSERT_NE(nullptr, openPopup());
    EXPECT_TRUE(shows("出售价格："));
    EXPECT_FALSE(shows("0银两"));
    closePopup();
    detail().recyclePrice = 30;

    // An empty description still takes 44 points; a long one wraps at 340 and pushes the rest down.
    detail().description = "";
    // A line of description takes its height plus 4, and the empty one 44 instead, so the
    // difference is 40 less the line height. With a line height of 20, the popup gets 20 taller.
    EXPECT_EQ(withLevel - static_cast<int>(lineHeight) + 40, heightOfPopup());
    detail().description.clear();
    // Forty times "words " makes 240 characters, meant to be too wide for one line of 340; the
    // assertion below confirms that it wraps.
    for (int word = 0; word < 40; ++word) detail().description += "words ";
    const float wrapped = engine::Label::create(detail().description.c_str(), GoodsDetailsLayer::kFontName,
                                                GoodsDetailsLayer::kFontSize, engine::Size(340.0f, 0.0f),
                                                engine::TextAlignment::Left)
                              ->getContentSize()
                              .height;
    ASSERT_GT(wrapped, lineHeight);
    // Only the extra lines add height, as the gap stays the same: text 60 high instead of 20 makes
    // the popup 40 taller.
    EXPECT_EQ(withLevel + static_cast<int>(wrapped - lineHeight), heightOfPopup());
}

TEST_F(GoodsDetailsLayerTest, SellOpensTheCountDialogToRecycleTheWholeStackOfItsRecordAndCloses)
{
    struct Case {
        const char* recordId;
        int rowHandedOn;
    };
    // Details that are not the touched row's record name no row: the bag applies no sale to it.
    for (const Case& c : {Case{"g1", 2}, Case{"other", -1}}) {
        SCOPED_TRACE(c.recordId);
        ASSERT_NE(nullptr, openPopup(c.recordId));
        tap(member<engine::ControlButton>(m_Popup, "m_Devide"));
        m_engine.stepFrame();
        EXPECT_FALSE(isOpen(m_Popup));
        DevideLayer* dialog = lastShown<DevideLayer>();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(DevideLayer::kRecycle, dialog->devideType);
        // Count and maximum both start at the detail record's 4, so the dialog opens with the
        // whole stack chosen.
        EXPECT_EQ(4, dialog->goodsCount);
        EXPECT_EQ(4, dialog->maxUseCount);
        EXPECT_EQ(StoreEnum_GoodsTypeBuf_DRUG, dialog->goodsType);
        // The id comes from the detail record, so it is "g1" even when the popup was opened for
        // "other".
        EXPECT_EQ("g1", dialog->goodsId);
        EXPECT_EQ(c.rowHandedOn, dialog->goodsIndex);
        EXPECT_EQ(engine::Point(0.0f, -20.0f), dialog->getPosition());
        EXPECT_EQ(1, ScenesManager::shareManage()->getSubLayerCount());
        EXPECT_EQ("4", labelText(dialog, "m_Count"));
        // Removed before the next pass, which again expects exactly one sub layer.
        ScenesManager::shareManage()->removeSubLayer(dialog);
        m_engine.stepFrame();
    }
    EXPECT_TRUE(storeRequests().empty());
}

TEST_F(GoodsDetailsLayerTest, CloseRemovesThePopupOnly)
{
    ASSERT_NE(nullptr, openPopup());
    closePopup();
    EXPECT_FALSE(isOpen(m_Popup));
    // The popup was the only sub layer, and closing it must not open the count dialog the way
    // selling does.
    EXPECT_EQ(0, ScenesManager::shareManage()->getSubLayerCount());
    EXPECT_EQ(nullptr, lastShown<DevideLayer>());
}

} // namespace
