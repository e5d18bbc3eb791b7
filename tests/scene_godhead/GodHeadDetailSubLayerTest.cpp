/*
 * Opens the dialog of a hunted stone by tapping its slot and checks what each way out does to the
 * server and to the package behind it. Taking sends the stone's id and closes the dialog at once,
 * and the package is redrawn when the reply comes. Cancelling and closing leave both untouched.
 * The hunting screen is kept beside the dialog because its slot is inspected after the dialog has
 * gone.
 */
#include "scene_godhead/GodHeadFixture.h"

#include "Scene/GodHead/GodHeadDetailSubLayer.h"
#include "Scene/GodHead/GodHeadScene.h"
#include "Scene/GodHead/GodHeadTempPackage.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

using godheadtest::addStone;
using godheadtest::godHeadReply;

class GodHeadDetailSubLayerTest : public GodHeadFixture {
protected:
    // The hunting screen with stone "s0" and the dialog of its slot, opened by a tap.
    GodHeadDetailSubLayer* openDialog(int canShell)
    {
        GodHeadResponse index = huntIndex({}, {1, 1, 1, 1, 1});
        GodHeadBuf* stone = addStone(index, "s0");
        // With 0 the tests use the take button; with 1 they expect it hidden.
        stone->set_canshell(canShell);
        stone->set_des("A stone of the eastern sea");
        m_screen = openWith<GodHeadScene>(index);
        // Without a screen there is no slot to tap; the null makes the caller's assertion stop the
        // test.
        if (!m_screen) return nullptr;
        // The stone is the first one added, so it lies in slot 0, the one drawn by "m_Sprite0".
        tap(static_cast<engine::Node*>(m_screen->getTempPackage()->getSpriteList()->objectAtIndex(0)));
        m_engine.stepFrame();
        return newestOnRunningScene<GodHeadDetailSubLayer>();
    }

    // Set by openDialog and replaced when a test opens the dialog again.
    GodHeadScene* m_screen = nullptr;
};

TEST_F(GodHeadDetailSubLayerTest, TakeSendsTheStoneAndClosesBeforeTheReply)
{
    GodHeadDetailSubLayer* dialog = openDialog(0);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("A stone of the eastern sea", labelText(dialog, "m_Details"));
    GodHeadResponse taken = godHeadReply(GodHeadEnum_GodHeadRequestType_AddToPackage);
    // The reply carries no stones, so redrawing from it must empty slot 0. It is stored before the
    // tap that needs it.
    replyWith(kGodHead, taken);
    tap(member<engine::ControlButton>(dialog, "m_GetButton"));
    EXPECT_TRUE(loadingShown());
    m_engine.stepFrame();
    // Looked up anew instead of using the old pointer, which may be dangling once the dialog is
    // removed.
    EXPECT_EQ(nullptr, newestOnRunningScene<GodHeadDetailSubLayer>());
    // Both conditions matter: the count shows the request arrived, and the missing overlay shows
    // its reply was handled.
    ASSERT_TRUE(stepUntil([&] { return server().requestCount() == 1 && !loadingShown(); }));
    const GodHeadRequest sent = lastGodHeadRequest();
    EXPECT_EQ(GodHeadEnum_GodHeadRequestType_AddToPackage, sent.requesttype());
    EXPECT_EQ("s0", sent.godheadwraperuuid());
    EXPECT_FALSE(member<engine::Node>(m_screen, "m_Sprite0")->isVisible()) << "the package is redrawn from the reply";
}

TEST_F(GodHeadDetailSubLayerTest, CancelAndCloseSendNothingAlsoWithoutTheTakeButton)
{
    for (const char* control : {"m_CancelButton", "m_CloseItem"}) {
        SCOPED_TRACE(control);
        // Each control closes the dialog, so the second pass needs a new screen and dialog.
        GodHeadDetailSubLayer* dialog = openDialog(1);
        ASSERT_NE(nullptr, dialog);
        EXPECT_FALSE(member<engine::ControlButton>(dialog, "m_GetButton")->isVisible());
        // The two controls are reached through their common base, as a node is enough for a tap.
        tap(member<engine::Node>(dialog, control));
        m_engine.stepFrames(3);
        EXPECT_EQ(nullptr, newestOnRunningScene<GodHeadDetailSubLayer>());
        EXPECT_TRUE(member<engine::Node>(m_screen, "m_Sprite0")->isVisible());
    }
    // Checked after the loop, so it covers both controls and also the opening of the dialog.
    EXPECT_EQ(0u, server().requestCount());
}

} // namespace
