/*
 * Opens the hero viewer on scripted lists and checks its detail page: the values and worn items
 * shown, swiping between heroes, and the pop-up behind a worn item. A test scripts the server's
 * reply first, then touches the page, and steps the engine until the reply has been handled. The
 * page belongs to the viewer and is reached through HeroInfoSceneManager, while the chosen hero is
 * kept in the shared partner data, so the viewer's strip of heads and the page have to agree on
 * it. Tests that open several viewers or pop-ups clear the old ones before going on.
 */
#include "scene_heroinfo/HeroInfoFixture.h"

#include "AppShell/ToolsUtil.h"
#include "Business/HeroInfoBLL/HeroInfoSceneBLL.h"
#include "Data/HeroPartner.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroInfo/HeroInfoMsg.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentPart.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include "EquipmentService.pb.h"
#include "GodHeadService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;

constexpr int kStore = RequestEnum_Command_Store;

// Helpers for reaching the page inside a real viewer. Heroes are switched by touching heads, as a
// player would, so the path from the viewer to the page is tested along with the page itself.
class HeroInfoMsgTest : public HeroInfoFixture {
protected:
    // Equipment icons of the package, as large as an empty place.
    static constexpr int kIcon = 20001;
    // Differs from kIcon so that a test can tell which of the two items competing for place 3 is
    // drawn.
    static constexpr int kOtherIcon = 22999;

    // Three heroes; hero 1 wears a HAND item, a HEAD item, a SPELL_WEAPON with an icon of its own
    // and an ADORN.
    static HeroResponse wornList()
    {
        HeroResponse list = foreignList(3);
        auto wear = [&](const char* id, EquipmentEnum_EquipmentTypeBuf type, int sprite) {
            GoodsBuf* item = list.mutable_battleforcebuf(1)->add_equimentlist();
            item->set_id(id);
            item->set_equipmenttype(type);
            item->set_spriteid(sprite);
        };
        // The order matters. It gives the worn indexes 0 to 3 that the pop-up test expects, and it
        // puts the spell weapon after the hand item, so that place 3 shows the spell weapon.
        wear("hand", EquipmentEnum_EquipmentTypeBuf_HAND, kIcon);
        wear("head", EquipmentEnum_EquipmentTypeBuf_HEAD, kIcon);
        wear("spell", EquipmentEnum_EquipmentTypeBuf_SPELL_WEAPON, kOtherIcon);
        wear("adorn", EquipmentEnum_EquipmentTypeBuf_ADORN, kIcon);
        return list;
    }
    static StoreResponse detail(const std::string& id,
                                StoreEnum_StoreResulttType result = StoreEnum_StoreResulttType_Success)
    {
        StoreResponse reply;
        reply.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_GetDetail);
        reply.set_result(result);
        // A refusal carries a reason and no item, so nothing is there from which a pop-up could be
        // filled.
        if (result != StoreEnum_StoreResulttType_Success) {
            reply.set_resultcontent("no such item");
            return reply;
        }
        GoodsBuf* item = reply.add_item();
        item->set_id(id);
        // The name echoes the id, for example "item head", so the pop-up's label proves which
        // reply it was built from. The equipment type stays HEAD for every id.
        item->set_name("item " + id);
        item->set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_HEAD);
        item->set_spriteid(11002);
        item->mutable_equipmentdetail()->set_quality(2);
        return reply;
    }

    // The viewer on the list with its detail page, the head of hero `selected` touched.
    HeroInfoMsg* openPage(const HeroResponse& list, int selected = 0)
    {
        HeroInfoScene* viewer = openOn(list);
        // Callers get null when the viewer did not open, and assert on it.
        if (!viewer) return nullptr;
        m_engine.stepFrame();
        selectHead(viewer, selected);
        return HeroInfoSceneManager::shareManager()->getHeroInfoMsg();
    }
    void selectHead(HeroInfoScene* viewer, int index)
    {
        // A hero already selected is not touched again, so openPage with the hero the viewer
        // starts on shows the page just as entry left it.
        if (index != partners().getSelectHero()) tapHead(viewer, index);
    }

    static engine::NineSliceSprite* area(HeroInfoMsg* page) { return member<engine::NineSliceSprite>(page, "m_HeroImageBG"); }
    static engine::Sprite* place(HeroInfoMsg* page, int n)
    {
        return member<engine::Sprite>(page, ("m_EquimentPlace" + std::to_string(n)).c_str());
    }
    static std::string label(HeroInfoMsg* page, const char* name) { return member<engine::Label>(page, name)->getString(); }
    // A point inside the picture area, `dx` right of its middle and `dy` above it.
    static engine::Point inArea(HeroInfoMsg* page, float dx, float dy = 0.0f)
    {
        const engine::NineSliceSprite* picture = area(page);
        // The area's position is taken as its lower left corner, so half its size is added to
        // reach the middle.
        return engine::Point(picture->getPosition().x + picture->getContentSize().width / 2 + dx,
                             picture->getPosition().y + picture->getContentSize().height / 2 + dy);
    }
    static bool showsIcon(engine::Sprite* sprite, int spriteId)
    {
        // Compares textures by identity, which relies on two sprites made from the same id sharing
        // one texture.
        return sprite->displayFrame()->getTexture() == ToolsUtil::createSpriteFromPng(spriteId)->getTexture();
    }
    static HeroPartnerEquitment* popup() { return newestOnRunningScene<HeroPartnerEquitment>(); }
    void tapAndAwait(engine::Node* widget)
    {
        // The count is taken before the touch. Taken afterwards it could already include the new
        // request, and the wait would run until it failed.
        const std::size_t before = server().requestCount();
        tap(widget);
        // A failed assertion here leaves only this helper, not the calling test. The request is
        // awaited before the replies, because with nothing sent yet there would be no reply to
        // wait for.
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrames(2);
    }
};

TEST_F(HeroInfoMsgTest, ThePageShowsTheSelectedHerosValuesPictureAndWornItems)
{
    HeroInfoMsg* page = openPage(wornList());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(99, page->getZOrder());
    EXPECT_EQ("hero 0", label(page, "m_RoleName"));
    EXPECT_EQ("20", label(page, "m_RoleLevel"));
    EXPECT_EQ("300/1000", label(page, "m_RoleExperience"));
    EXPECT_EQ("career 0", label(page, "m_RoleJob"));
    EXPECT_EQ("500", label(page, "m_RoleLife"));
    EXPECT_EQ("70", label(page, "m_RolePower"));
    EXPECT_EQ("80", label(page, "m_RoleSkill"));
    EXPECT_EQ("90", label(page, "m_RoleMagic"));
    CUITableView* pictures = page->getImageTable();
    ASSERT_NE(nullptr, pictures);
    EXPECT_EQ(3u, page->numberOfCellsInTableView(pictures));
    // The table is exactly as wide as the area, so one hero fills the view and each step in the
    // list is one width of offset.
    EXPECT_EQ(area(page)->getContentSize().width, pictures->getViewSize().width);

    // Hero 1's items on their places; place 3 shows the later of HAND and SPELL_WEAPON.
    selectHead(openViewer(), 1);
    EXPECT_EQ("hero 1", label(page, "m_RoleName"));
    EXPECT_FLOAT_EQ(-area(page)->getContentSize().width, pictures->getContentOffset().x);
    EXPECT_TRUE(showsIcon(place(page, 1), kIcon));
    EXPECT_TRUE(showsIcon(place(page, 2), kIcon));
    EXPECT_TRUE(showsIcon(place(page, 3), kOtherIcon));
    // Nothing in hero 1's list belongs on place 4, so it must not have picked up an icon.
    EXPECT_FALSE(showsIcon(place(page, 4), kIcon));

    // Hero 2 wears nothing: every place has its empty look back.
    engine::Texture2D* empty = place(page, 4)->displayFrame()->getTexture();
    selectHead(openViewer(), 2);
    EXPECT_EQ("hero 2", label(page, "m_RoleName"));
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(empty, place(page, n)->displayFrame()->getTexture()) << n;
}

TEST_F(HeroInfoMsgTest, SwipesStepOneHeroInsideTheListAndShortOrStrayOnesSpringBack)
{
    struct Case {
        const char* name;
        int from;
        float dx;
        float endDy;
        int shown;
    };
    // A swipe counts somewhere between 30 and 60 points of travel and must end inside the area. At
    // either end of the list a full swipe stays on the same hero.
    const std::vector<Case> cases = {
        {"right to the previous", 1, 60.0f, 0.0f, 0},
        {"right on the first", 0, 60.0f, 0.0f, 0},
        {"left to the next", 1, -60.0f, 0.0f, 2},
        {"left on the last", 2, -60.0f, 0.0f, 2},
        {"thirty points", 1, 30.0f, 0.0f, 1},
        {"ending above the area", 1, 60.0f, 200.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroInfoMsg* page = openPage(foreignList(3), c.from);
        ASSERT_NE(nullptr, page);
        const float width = area(page)->getContentSize().width;
        // The swipe runs evenly across the middle: a dx of 60 goes from 30 left to 30 right of it.
        // Only the release is shifted by endDy, and 200 is meant to put it above the area.
        TouchInjector::pressMoveRelease(inArea(page, -c.dx / 2), inArea(page, c.dx / 2, c.endDy));
        m_engine.stepFrame();
        EXPECT_EQ(c.shown, partners().getSelectHero()) << "the viewer's strip selects the hero shown";
        EXPECT_EQ("hero " + std::to_string(c.shown), label(page, "m_RoleName"));
        // Also holds for the swipes that do not count: the strip must be back on a whole picture,
        // for hero 1 at minus one width.
        EXPECT_FLOAT_EQ(-width * c.shown, page->getImageTable()->getContentOffset().x);
        EXPECT_EQ(0u, requestsOf(kStore));
        // Leaves the viewer and waits until it is gone, so that the next round opens a fresh one
        // with its own starting hero.
        ScenesManager::shareManage()->showGameMainScene();
        ASSERT_TRUE(stepUntil([] { return openViewer() == nullptr; }));
    }
}

TEST_F(HeroInfoMsgTest, AWornPlaceAsksTheItemsDetailAndOpensTheReadOnlyPopUp)
{
    HeroInfoMsg* page = openPage(wornList(), 1);
    ASSERT_NE(nullptr, page);
    struct Case {
        int place;
        const char* item;
        // The item's position in the hero's equipment list, which is not its place: the adorn lies
        // on place 1 but is entry 3.
        int wornIndex;
    };
    // Place 3 opens the item it shows: the later of HAND and SPELL_WEAPON.
    for (const Case& c : std::vector<Case>{{2, "head", 1}, {3, "spell", 2}, {1, "adorn", 3}}) {
        SCOPED_TRACE(c.item);
        // The reply has to be scripted before the touch, because the touch sends the request.
        replyWith(kStore, detail(c.item));
        tapAndAwait(place(page, c.place));
        const StoreRequest sent = lastRequest<StoreRequest>(kStore);
        EXPECT_EQ(StoreEnum_StoreRequestType_GetDetail, sent.requesttype());
        EXPECT_EQ(StoreEnum_GoodsTypeBuf_EQUIPMENT, sent.goodstypebuf());
        EXPECT_EQ(c.item, sent.id());
        HeroPartnerEquitment* shown = popup();
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(c.wornIndex, shown->getEquitmentIndex());
        EXPECT_EQ(1, shown->getSelectHero());
        EXPECT_EQ("item " + std::string(c.item), member<engine::Label>(shown, "m_EquipName")->getString());
        // Read only: the action panel offers none of its buttons.
        for (const char* name : {"m_onInheritanceButton", "m_OnShowButton", "m_OnStripButton", "m_OnSellButton"}) {
            auto* button = member<engine::ControlButton>(shown->getEquitmentPart(), name);
            ASSERT_NE(nullptr, button) << name;
            EXPECT_FALSE(button->isVisible()) << name;
        }
        // The pop-up is on the scene by now, and the page must no longer hold one of its own.
        EXPECT_EQ(nullptr, page->getEquipPopup());
        EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
        // Clears the pop-up, as popup() in the next round could otherwise find this one.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(HeroInfoMsgTest, EmptyPlacesMovedTapsAndPlacesOfAHeroWithoutItemsSendNothing)
{
    HeroInfoMsg* page = openPage(wornList(), 1);
    ASSERT_NE(nullptr, page);
    // Hero 1 has items on places 1 to 3, so 4 and 6 are empty.
    tap(place(page, 4));
    tap(place(page, 6));
    const engine::Point head = centreOf(place(page, 2));
    // Moving 11 points along either axis is enough to make the touch no tap, even on a place that
    // holds an item.
    TouchInjector::pressMoveRelease(head, engine::Point(head.x + 11.0f, head.y));
    TouchInjector::pressMoveRelease(head, engine::Point(head.x, head.y - 11.0f));
    selectHead(openViewer(), 2);
    // Place 2 held hero 1's head item a moment ago; after the switch it must not ask for that item
    // any more.
    tap(place(page, 2));
    // Gives a request sent by mistake a few frames to show up before the count is checked.
    for (int i = 0; i < 5; ++i) m_engine.stepFrame();
    EXPECT_EQ(0u, requestsOf(kStore));
    EXPECT_EQ(nullptr, page->getEquipPopup());
}

TEST_F(HeroInfoMsgTest, ARefusalAnotherCommandOrATransportErrorShowsNoPopUp)
{
    HeroInfoMsg* page = openPage(wornList(), 1);
    ASSERT_NE(nullptr, page);

    replyWith(kStore, detail("head", StoreEnum_StoreResulttType_Fail));
    tapAndAwait(place(page, 2));
    EXPECT_EQ(nullptr, popup());
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>()) << "the decoder shows the server's reason";
    EXPECT_EQ(nullptr, page->getEquipPopup());
    // Removes the tip so that the transport error starts from a clear scene.
    ScenesManager::shareManage()->removeAllSubLayer();

    testsupport::ScriptedReply failure;
    // A failed status is told apart from a refusal: it brings a single toast instead of a box, and
    // the loading layer must go as well.
    failure.status = 500;
    server().setReply(failure);
    tapAndAwait(place(page, 1));
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(1u, testsupport::toastsOver(page).size());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
}

TEST_F(HeroInfoMsgTest, TheViewerShowsTheDetailPageOnEntryAndOnItsTabAndAHeadTouchShowsThatHero)
{
    HeroInfoMsg* page = openPage(wornList());
    ASSERT_NE(nullptr, page);
    HeroInfoScene* viewer = openViewer();
    EXPECT_EQ(viewer, page->getParent());
    tapHead(viewer, 2);
    EXPECT_EQ("hero 2", label(page, "m_RoleName"));
    // Hero 2 lies two picture widths along the strip.
    EXPECT_FLOAT_EQ(-2 * area(page)->getContentSize().width, page->getImageTable()->getContentOffset().x);

    // The god-head page takes its place once the god heads came; the detail tab brings a new one.
    GodHeadResponse godHeads;
    // The list names no roles; the request type is enough for the viewer to accept the reply and
    // change pages.
    godHeads.mutable_request()->set_requesttype(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    replyWith(RequestEnum_Command_GodHead, godHeads);
    tap(member<engine::ControlButton>(viewer, "m_OnGodHeadButton"));
    // The page changes only when the reply has come, so the test waits for the manager to let go
    // of the detail page. The old page pointer must not be used from here on.
    ASSERT_TRUE(stepUntil([] { return HeroInfoSceneManager::shareManager()->getHeroInfoMsg() == nullptr; }));
    EXPECT_NE(nullptr, HeroInfoSceneManager::shareManager()->getGodHeadLayer());
    tap(member<engine::ControlButton>(viewer, "m_OnMessageButton"));
    // No wait is needed this time: the tab brings the detail page within the touch, without asking
    // the server. It is fetched anew because it is another object.
    HeroInfoMsg* again = HeroInfoSceneManager::shareManager()->getHeroInfoMsg();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(nullptr, HeroInfoSceneManager::shareManager()->getGodHeadLayer());
    EXPECT_EQ("hero 2", label(again, "m_RoleName")) << "the new page shows the hero selected";

    // Leaving with the viewer leaves the manager without a page.
    ScenesManager::shareManage()->showGameMainScene();
    ASSERT_TRUE(stepUntil([] { return openViewer() == nullptr; }));
    EXPECT_EQ(nullptr, HeroInfoSceneManager::shareManager()->getHeroInfoMsg());
}

} // namespace
