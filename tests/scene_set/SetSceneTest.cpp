/*
 * Drives the settings screen itself: the account binding entry, the login toast and contact, the
 * two volume sliders, the entries that are not open yet, and the way back to the more menu. The
 * screen reads shared state as it opens, so each test first sets what it needs of the player,
 * platform, login, music and stored records, and then calls openSettings or goes through the more
 * menu. Results are read back from labels, toasts, the navigator's sub-layers, the audio engine
 * and the records.
 */
#include "SetFixture.h"

#include "support/TouchInjector.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/Set/BindingAccount.h"

#include "engine/ui/ControlSlider.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SetSceneTest : public SetFixture {
protected:
    // The more menu over the hub, as the hub's more button leaves it.
    MainMoreLayer* openMoreMenu()
    {
        // The more menu is content of the game main scene, so that scene is shown and given a
        // frame first.
        navigator()->showGameMainScene();
        m_engine.stepFrame();
        navigator()->showMainMoreLayer();
        // The buttons slide in after their delays.
        m_engine.stepSeconds(1.0);
        GameMainScene* frame = navigator()->getGameMainScene();
        return frame ? dynamic_cast<MainMoreLayer*>(frame->getContentLayer()) : nullptr;
    }
    static bool bindingOffered(SetScene* screen)
    {
        return button(screen, "m_BindingAccount")->isVisible() &&
               member<engine::Label>(screen, "m_CurrentAccountTips")->isVisible();
    }
    // Not the plain negation of bindingOffered: if only one of the button and its tip is visible,
    // both helpers return false, and a test that checks the two notices the split.
    static bool bindingHidden(SetScene* screen)
    {
        return !button(screen, "m_BindingAccount")->isVisible() &&
               !member<engine::Label>(screen, "m_CurrentAccountTips")->isVisible();
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::instance(); }
    // Returns every box, not just the newest, so that a test can detect a second offer. The
    // pointers are borrowed from the scene; call this again after a box has closed.
    static std::vector<YesNoBox*> downloadBoxes()
    {
        std::vector<YesNoBox*> boxes;
        for (engine::Node* child : engine::Director::instance().getRunningScene()->getChildren()) {
            if (auto* box = dynamic_cast<YesNoBox*>(child)) boxes.push_back(box);
        }
        return boxes;
    }
};

TEST_F(SetSceneTest, TheMoreMenusSettingsEntryOffersBindingByThePlayersOwnFlagAndShowsTheStoredAccount)
{
    UserData::saveAccountData("stored-name", "token-1", "10086", "oid-1", "sid-1");
    for (const bool bound : {false, true}) {
        SCOPED_TRACE(bound);
        // Reset on each pass, because opening the screen overwrites it with the stored name;
        // otherwise the second pass would start with the expected value already in place.
        player()->account = "in-memory";
        player()->isBindedAccount = bound;
        // Starts opposite to the player's flag, so the later check proves that the more menu's
        // entry copied it: with bound true, the platform flag goes from false to true.
        platform()->binded = !bound;
        MainMoreLayer* menu = openMoreMenu();
        ASSERT_NE(nullptr, menu);
        const unsigned int sounds = effectsWhile([&] { tap(button(menu, "m_Set")); });
        EXPECT_EQ(1u, sounds) << "the touch sound";
        SetScene* screen = settings();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(99, screen->getZOrder());
        EXPECT_EQ(bound, platform()->binded);
        EXPECT_EQ(bound, bindingHidden(screen));
        EXPECT_EQ(!bound, bindingOffered(screen));
        // Hidden whether or not the player is bound, which is why the test of the entries that are
        // not open calls this button's handler directly.
        EXPECT_FALSE(button(screen, "m_BindingMicroBlog")->isVisible());
        EXPECT_EQ("stored-name", player()->account);
        EXPECT_EQ("stored-name", labelText(screen, "m_CurrentAccount"));
        EXPECT_EQ(0, navigator()->getSubLayerCount());
    }
}

TEST_F(SetSceneTest, ThePlatformFlagShowsTheBindingEntryWhichTellsABoundPlayerOrOpensTheBinding)
{
    struct Case {
        bool platformBound;
        bool playerBound;
    };
    // The platform flag decides whether the entry is visible, the player's flag how it answers.
    // openSettings goes straight to the navigator and leaves both as set here, so they may
    // disagree. The trace for the third case reads "1 x 0".
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.platformBound) + " x " + std::to_string(c.playerBound));
        platform()->binded = c.platformBound;
        player()->isBindedAccount = c.playerBound;
        SetScene* screen = openSettings();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(!c.platformBound, bindingOffered(screen));
        EXPECT_EQ(c.platformBound, bindingHidden(screen));
        // A hidden entry takes no touch; its handler still answers as the shown one does.
        const unsigned int sounds = effectsWhile([&] {
            if (c.platformBound) {
                // The handler has to manage with a null sender here.
                screen->onBindingAccountPressed(nullptr, 0);
            } else {
                tap(button(screen, "m_BindingAccount"));
            }
        });
        EXPECT_EQ(1u, sounds);
        m_engine.stepFrame();
        if (c.playerBound) {
            EXPECT_EQ(std::vector<std::string>{text("Rank_BINDING_TIPS")}, testsupport::toastsOver(screen));
            // The first case ends with its binding pop-up still open and the second expects none,
            // so showing the settings again must also clear pop-ups.
            EXPECT_EQ(nullptr, newestOnRunningScene<BindingAccount>());
        } else {
            EXPECT_EQ(std::vector<std::string>{}, testsupport::toastsOver(screen));
            EXPECT_NE(nullptr, newestOnRunningScene<BindingAccount>());
            EXPECT_EQ(1, navigator()->getSubLayerCount());
        }
    }
}

TEST_F(SetSceneTest, APendingLoginReasonIsToastedOnceAndTheContactStandsBelowItsIconClearOfIt)
{
    loginInfo()->reason = "服务器维护中";
    loginInfo()->csQQ = "客服 800-820";
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(std::vector<std::string>{"服务器维护中"}, testsupport::toastsOver(screen));
    // The screen empties the reason once it has shown it; this is what keeps the second opening
    // below from repeating the toast.
    EXPECT_EQ("", loginInfo()->reason);
    EXPECT_EQ("客服 800-820", labelText(screen, "m_ContactName"));
    engine::Sprite* icon = member<engine::Sprite>(screen, "m_ContactIcon");
    // The label starts 5 left of the icon's right edge and 15 below its centre: an icon 60 wide at
    // (100, 200) gives (100 + 30 - 5, 200 - 15) = (125, 185).
    const engine::Point expected(icon->getPosition().x + icon->getContentSize().width / 2 - 5,
                                 icon->getPosition().y - 15);
    EXPECT_EQ(expected, member<engine::Label>(screen, "m_ContactName")->getPosition());
    // The exact position alone would not reveal an overlap, which also depends on the label's size
    // and anchor, so the boxes are compared in world coordinates.
    EXPECT_FALSE(worldBoxOf(icon).intersectsRect(worldBoxOf(member<engine::Label>(screen, "m_ContactName"))))
        << "the contact stands clear of its icon";

    SetScene* again = openSettings();
    ASSERT_NE(nullptr, again);
    EXPECT_NE(screen, again);
    EXPECT_EQ(std::vector<std::string>{}, testsupport::toastsOver(again));
}

TEST_F(SetSceneTest, WithoutAnAccountRecordTheNameInMemoryStays)
{
    // No account record is saved in this test, so loading finds no name and must not blank the one
    // in memory.
    player()->account = "in-memory";
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ("in-memory", player()->account);
    EXPECT_EQ("in-memory", labelText(screen, "m_CurrentAccount"));
}

TEST_F(SetSceneTest, TheMusicSliderStopsTheTuneAtZeroAndStartsTheMainTuneAgainAbove)
{
    // Set before the screen opens, because the slider takes its starting value from the volume in
    // force at that moment.
    MusicUtil::shareManager()->setBackgroundVolume(0.8);
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    engine::ControlSlider* slider = screen->getMusicSlider();
    ASSERT_NE(nullptr, slider);
    EXPECT_FLOAT_EQ(0.0f, slider->getMinimumValue());
    EXPECT_FLOAT_EQ(1.0f, slider->getMaximumValue());
    EXPECT_FLOAT_EQ(0.8f, slider->getValue());
    EXPECT_EQ(member<engine::Sprite>(screen, "m_MusicOpenBG")->getPosition(), slider->getPosition());
    // A precondition: were no tune playing yet, the check after the move to zero would pass
    // without the slider having done anything.
    ASSERT_TRUE(audio().isBackgroundMusicPlaying());

    slider->setValue(0.0f);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_DOUBLE_EQ(0.0, MusicUtil::shareManager()->getMusicVolume());
    slider->setValue(0.5f);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // Leaving zero has to start the main tune again by its file; raising the volume alone would
    // leave the music stopped.
    EXPECT_EQ("Audio/main_background.mp3", audio().getBackgroundMusicFile());
    EXPECT_FLOAT_EQ(0.5f, audio().getBackgroundMusicVolume());
}

TEST_F(SetSceneTest, EachSliderFillsItsTrackWithAPictureOfItsOwnEndToEnd)
{
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    for (engine::ControlSlider* slider : {screen->getSoundSlider(), screen->getMusicSlider()}) {
        ASSERT_NE(nullptr, slider);
        engine::Sprite* track = slider->getBackgroundSprite();
        engine::Sprite* fill = slider->getProgressSprite();
        // With one shared texture the filled part could not be told from the rest of the track.
        EXPECT_NE(track->getTexture(), fill->getTexture()) << "the fill shows against the track";
        slider->setValue(1.0f);
        // At the maximum of 1 the visible part of the fill must be as wide as the track: a track
        // 200 wide needs a fill of 200, with no gap at the end.
        EXPECT_FLOAT_EQ(track->getContentSize().width, fill->getTextureRect().size.width);
    }
}

TEST_F(SetSceneTest, TheEffectsSliderAtZeroSilencesTheTouchSoundsAndAboveBringsThemBack)
{
    MusicUtil::shareManager()->setEffectVolume(0.6);
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    engine::ControlSlider* slider = screen->getSoundSlider();
    ASSERT_NE(nullptr, slider);
    EXPECT_FLOAT_EQ(0.6f, slider->getValue());
    EXPECT_EQ(member<engine::Sprite>(screen, "m_SoundOpenBG")->getPosition(), slider->getPosition());
    // Zero comes first, so the second pass shows the sounds returning after silence and not merely
    // staying on.
    for (const float value : {0.0f, 0.7f}) {
        SCOPED_TRACE(value);
        slider->setValue(value);
        EXPECT_FLOAT_EQ(value, audio().getEffectsVolume());
        // The probes inside effectsWhile go straight to the engine and count even at volume zero,
        // so a result of 0 means the game asked for no sound at all. The help button suits
        // repeated taps because it only raises a toast.
        EXPECT_EQ(value > 0.0f ? 1u : 0u, effectsWhile([&] { tap(button(screen, "m_Help")); }));
    }
}

TEST_F(SetSceneTest, TheVolumesReachTheRecordsOnlyOnLeavingAndAnUntouchedScreenWritesBackWhatItRead)
{
    // The records (0.3 and 0.6) differ from the volumes in force (0.9 each), so the values written
    // on leaving reveal which of the two they came from.
    UserData::saveSettingState(0.3, 0.6);
    // The sliders show the volumes in force; the records may hold others.
    MusicUtil::shareManager()->setEffectVolume(0.9);
    MusicUtil::shareManager()->setBackgroundVolume(0.9);
    SetScene* untouched = openSettings();
    ASSERT_NE(nullptr, untouched);
    EXPECT_FLOAT_EQ(0.9f, untouched->getSoundSlider()->getValue());
    tap(member<engine::MenuItemImage>(untouched, "m_ReturnMenuItem"));
    m_engine.stepFrame();
    // Had the screen saved what its sliders show, both values would be 0.9 here.
    EXPECT_EQ((std::vector<double>{0.3, 0.6}), storedVolumes());

    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    screen->getSoundSlider()->setValue(0.25f);
    screen->getMusicSlider()->setValue(0.75f);
    // The sliders have moved but the records still hold the old pair: dragging changes the volumes
    // in force, and only leaving the screen saves them.
    EXPECT_EQ((std::vector<double>{0.3, 0.6}), storedVolumes());
    tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem"));
    m_engine.stepFrame();
    const std::vector<double> stored = storedVolumes();
    // Slider values are floats and the records doubles, so the comparison is made in float with
    // its small tolerance.
    EXPECT_FLOAT_EQ(0.25f, static_cast<float>(stored[0]));
    EXPECT_FLOAT_EQ(0.75f, static_cast<float>(stored[1]));
}

TEST_F(SetSceneTest, WithoutTheSoundPackADragOpensOneDownloadOfferAndChangesNoVolume)
{
    MusicUtil::shareManager()->setEffectVolume(0.5);
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    // Changed after the screen has opened, so the slider must look the flag up at the time of the
    // drag.
    GameDataManager::shareManager()->getDataInfo()->updateResProperty(DataInfoFile::kFullSoundKey, false);
    // The screen's own copy of the sound volume, separate from the one in MusicUtil. A refused
    // drag must change neither.
    const double stored = screen->getSoundVolume();
    engine::ControlSlider* slider = screen->getSoundSlider();
    const engine::Rect track = slider->getBoundingBox();
    // Drags almost the whole track, from 5 inside the left end to 5 inside the right. The value
    // may change many times on the way, yet only one offer may open.
    testsupport::TouchInjector::pressMoveRelease(engine::Point(track.getMinX() + 5, track.getMidY()),
                                                 engine::Point(track.getMaxX() - 5, track.getMidY()), 6);
    m_engine.stepFrame();
    // An assertion that stops the test, since the front() calls below need a box in the list.
    ASSERT_EQ(1u, downloadBoxes().size());
    EXPECT_EQ(YesNoBox::kSoundPackDownload, downloadBoxes().front()->getRequestCmd());
    EXPECT_EQ(text("Res_Download"), labelText(downloadBoxes().front(), "m_Question"));
    EXPECT_DOUBLE_EQ(0.5, MusicUtil::shareManager()->getEffectVolume());
    EXPECT_DOUBLE_EQ(stored, screen->getSoundVolume());

    // Once the offer is declined, the next change offers it again.
    tap(button(downloadBoxes().front(), "m_Cancel"));
    m_engine.stepFrame();
    ASSERT_EQ(0u, downloadBoxes().size());
    const double music = MusicUtil::shareManager()->getMusicVolume();
    // Uses the other slider, which shows that both depend on the sound pack and that declining
    // does not silence later offers.
    screen->getMusicSlider()->setValue(0.1f);
    EXPECT_EQ(1u, downloadBoxes().size());
    EXPECT_DOUBLE_EQ(music, MusicUtil::shareManager()->getMusicVolume());
}

TEST_F(SetSceneTest, TheNotOpenEntriesToastAndOpenNothingAndChangeAccountDoesNothingAtAll)
{
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"microblog", [&] { screen->onBindingMicroBlogPressed(nullptr, 0); }},
        {"activity", [&] { tap(button(screen, "m_Activity")); }},
        {"help", [&] { tap(button(screen, "m_Help")); }},
        {"suggestion", [&] { tap(button(screen, "m_Suggest")); }},
    };
    std::size_t toasts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(1u, effectsWhile(c.press));
        const std::vector<std::string> shown = testsupport::toastsOver(screen);
        // Earlier toasts are still up at each press, so the expected number grows from 1 to 4 and
        // the newest is last. The counter is raised inside the assertion, and its final value
        // serves again after the loop.
        ASSERT_EQ(++toasts, shown.size());
        EXPECT_EQ(text("Function_Not_Open"), shown.back());
        EXPECT_EQ(0, navigator()->getSubLayerCount());
        EXPECT_EQ(screen, settings());
    }
    // Unlike the entries above, this button gives neither sound nor toast, so the count of toasts
    // must stay at 4.
    EXPECT_EQ(0u, effectsWhile([&] { tap(button(screen, "m_OnChangeAccountButton")); }));
    EXPECT_EQ(toasts, testsupport::toastsOver(screen).size());
    EXPECT_EQ(screen, settings());
}

TEST_F(SetSceneTest, TheContactIconShowsTheHostsMessageBoxWhileTheButtonsStillTakeTheirTouches)
{
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    // Only the growth of the count is checked, so boxes shown earlier do not matter.
    const int before = messageBoxesShown();
    EXPECT_EQ(1u, effectsWhile([&] { tap(member<engine::Sprite>(screen, "m_ContactIcon")); }));
    EXPECT_EQ(before + 1, messageBoxesShown());
    EXPECT_EQ(text("Set_Contact_Message"), messageBoxText("message"));
    // Guards the comparison above, which would also hold if the text were missing and both sides
    // were empty.
    EXPECT_FALSE(text("Set_Contact_Message").empty());
    EXPECT_EQ("", messageBoxText("title"));

    // The screen claims every touch but swallows none: a button beneath still takes its own.
    tap(button(screen, "m_Help"));
    // The screen receives this touch as well, but it lies off the contact icon, so no second box
    // may appear; the toast shows that the button got it too.
    EXPECT_EQ(before + 1, messageBoxesShown());
    EXPECT_EQ(std::vector<std::string>{text("Function_Not_Open")}, testsupport::toastsOver(screen));
}

TEST_F(SetSceneTest, ReturnPlaysTheReturnSoundAndShowsTheMoreMenu)
{
    SetScene* screen = openSettings();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1u, effectsWhile([&] { tap(member<engine::MenuItemImage>(screen, "m_ReturnMenuItem")); }));
    m_engine.stepFrame();
    GameMainScene* frame = navigator()->getGameMainScene();
    ASSERT_NE(nullptr, frame);
    // The more menu was not shown earlier in this test, so return leads there by itself and not
    // back to a previous screen.
    EXPECT_NE(nullptr, dynamic_cast<MainMoreLayer*>(frame->getContentLayer()));
}

} // namespace
