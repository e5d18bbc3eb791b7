/*
 * Tests the dialog that dismisses a partner: what it shows, and what an accepted, refused or
 * blocked dismissal does to the partner list and the screens. Most tests open it with the partner
 * screen's own button, queue a DropOut reply, tap the dialog's button and step frames until the
 * outcome is visible. The own role cannot take that path, so its test loads the dialog directly.
 */
#include "PartnerFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Data/HeroPartner.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroPartnerExit.h"

#include "support/ChildrenOf.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds the opening path, label access and a DropOut reply builder to the partner fixture.
// openDialog returns null if the screen or the dialog does not appear, so callers assert on the
// result.
class HeroPartnerExitTest : public PartnerFixture {
protected:
    // The dismissal dialog the partner screen's button opens over it, on partner `index`.
    HeroPartnerExit* openDialog(const HeroResponse& list, int index)
    {
        HeroPartnerScene* screen = openOn(list, index);
        if (!screen) return nullptr;
        tap(member<engine::ControlButton>(screen, "m_OnExitPressed"));
        HeroPartnerExit* dialog = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (dialog = newestOnRunningScene<HeroPartnerExit>()) != nullptr; }));
        m_engine.stepFrame();
        return dialog;
    }
    static std::string text(HeroPartnerExit* dialog, const char* name) { return member<engine::Label>(dialog, name)->getString(); }
    static std::string textOf(const char* key)
    {
        // Reads the text from the game's data by key, so the tests compare with the same source
        // instead of repeating the wording.
        return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
    }
    static HeroResponse dropOutReply(HeroEnum_HeroResulttType result)
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_DropOut);
        reply.set_result(result);
        // The reason is filled in for either result; the accepted case simply carries a text
        // alongside its success.
        reply.set_reason("cannot leave now");
        return reply;
    }
};

TEST_F(HeroPartnerExitTest, TheDialogShowsCareerLevelPowerQualityAndHowThePartnerJoined)
{
    struct Case {
        int quality;
        int source;
        const char* picture;
        const char* key;
    };
    // The rows pair a quality with its picture and a source with its text. Source 0 gives the
    // invitation text, while 1 and 3 both give the card text, so more than one source maps to the
    // same key.
    for (const Case& c : std::vector<Case>{{0, 0, "Texture/NEW/ZT_Jiu_Huang.png", HeroPartnerExit::kFromInvitationKey},
                                           {2, 1, "Texture/NEW/ZT_Jiu_Di.png", HeroPartnerExit::kFromCardKey},
                                           {4, 3, "Texture/NEW/ZT_Jiu_Shen.png", HeroPartnerExit::kFromCardKey}}) {
        SCOPED_TRACE(c.quality);
        HeroResponse list = partnerList(3);
        BattleForceBuf* partner = list.mutable_battleforcebuf(2);
        partner->set_quality(static_cast<HeroEnum_HeroQualityType>(c.quality));
        partner->set_sourcetype(static_cast<HeroEnum_HeroSourceType>(c.source));
        partner->set_combatpower(4321);
        HeroPartnerExit* dialog = openDialog(list, 2);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ("career 2", text(dialog, "m_Name"));
        EXPECT_EQ("Lv.12", text(dialog, "m_Level"));
        EXPECT_EQ("4321", text(dialog, "m_Power"));
        // Guards the comparison below: if the key had no text, two empty strings would compare
        // equal and prove nothing.
        EXPECT_FALSE(textOf(c.key).empty());
        EXPECT_EQ(textOf(c.key), text(dialog, "m_Desc"));
        EXPECT_EQ(engine::TextureCache::instance().addImage(c.picture),
                  member<engine::Sprite>(dialog, "m_HeroQuality")->displayFrame()->getTexture());
        // A quality outside the five keeps the frame shown.
        partners().getHeroPartnerAt(2)->quality = 7;
        // updateMessage runs again on the open dialog after the stored quality becomes 7. The
        // picture from the first run must still be there, so an out-of-range quality neither
        // clears nor replaces it.
        dialog->updateMessage();
        EXPECT_EQ(engine::TextureCache::instance().addImage(c.picture),
                  member<engine::Sprite>(dialog, "m_HeroQuality")->displayFrame()->getTexture());
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(HeroPartnerExitTest, AnAcceptedDismissalRemovesThePartnerAndReopensThePartnerScreenOnTheFirst)
{
    HeroPartnerExit* dialog = openDialog(partnerList(4), 2);
    ASSERT_NE(nullptr, dialog);
    // The old screen is held while the new one is made, so the pointer passed to reopenedAfter
    // still refers to a live object and a new screen cannot reuse its address.
    engine::Retained<HeroPartnerScene> before;
    before = openScreen();
    replyWith(RequestEnum_Command_Hero, dropOutReply(HeroEnum_HeroResulttType_SUCCESS));
    tap(member<engine::ControlButton>(dialog, "m_OnExitButton"));
    HeroPartnerScene* reopened = reopenedAfter(before);
    ASSERT_NE(nullptr, reopened);
    // Partner 2 was selected when the dialog opened, so an index of 0 shows that the selection was
    // reset and not carried over.
    EXPECT_EQ(0, reopened->getSelectHero());
    const HeroRequest sent = lastRequest<HeroRequest>(RequestEnum_Command_Hero);
    EXPECT_EQ(HeroEnum_HeroRequestType_DropOut, sent.requesttype());
    EXPECT_EQ("p2", sent.heroid());
    // Removing p2 from four partners leaves three and closes the gap, so p3 moves from index 3 to
    // index 2.
    ASSERT_EQ(3, partners().getHeroPartnerListSize());
    EXPECT_EQ("p3", partners().getHeroPartnerAt(2)->id);
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerExit>());
}

// A FAIL reply must change nothing but add a tip: the dialog is still the same object and the list
// still has three partners.
TEST_F(HeroPartnerExitTest, ARefusalShowsTheReasonAndKeepsTheDialogAndTheList)
{
    HeroPartnerExit* dialog = openDialog(partnerList(3), 1);
    ASSERT_NE(nullptr, dialog);
    replyWith(RequestEnum_Command_Hero, dropOutReply(HeroEnum_HeroResulttType_FAIL));
    tap(member<engine::ControlButton>(dialog, "m_OnExitButton"));
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_EQ(dialog, newestOnRunningScene<HeroPartnerExit>());
    EXPECT_EQ(3, partners().getHeroPartnerListSize());
}

TEST_F(HeroPartnerExitTest, TheOwnRoleCannotLeaveAndNothingIsSent)
{
    // The partner screen hides its dismissal button for the own role; the dialog guards as well.
    HeroPartnerScene* screen = openOn(3, 0);
    ASSERT_NE(nullptr, screen);
    EXPECT_FALSE(member<engine::ControlButton>(screen, "m_OnExitPressed")->isVisible());
    // The dialog is loaded directly because the button that normally opens it is hidden for index
    // 0.
    HeroPartnerExit* dialog = show(HeroPartnerExitLoader::load());
    ASSERT_NE(nullptr, dialog);
    const std::size_t sent = requestsOf(RequestEnum_Command_Hero);
    // Calls the handler itself, so the guard inside the dialog is what gets tested. The unchanged
    // request count after three frames shows that nothing was sent, and the single PopTipsView
    // child shows that the player was told.
    dialog->onExitButton(nullptr, 0);
    m_engine.stepFrames(3);
    EXPECT_EQ(sent, requestsOf(RequestEnum_Command_Hero));
    EXPECT_EQ(1u, testsupport::childrenOf<PopTipsView>(dialog).size());
}

TEST_F(HeroPartnerExitTest, CloseRemovesTheDialog)
{
    HeroPartnerExit* dialog = openDialog(partnerList(3), 1);
    ASSERT_NE(nullptr, dialog);
    // Closing takes effect by the next frame and removes the dialog alone; the partner screen
    // beneath it stays open.
    dialog->onCloseMenu(nullptr);
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerExit>());
    EXPECT_NE(nullptr, openScreen());
}

} // namespace
