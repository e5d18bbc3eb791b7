/*
 * Checks where a fresh HeroPartnerHead puts its frame and picture, and which picture an update
 * gives it, by reading both child sprites through their tags. The update test writes a PNG and
 * puts its folder into the search paths first, since the head looks the file up while it updates.
 */
#include "Scene/HeroPartner/HeroPartnerHead.h"

#include "support/ImageFiles.h"
#include "support/ScreenFixture.h"

#include "engine/io/FileUtils.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class HeroPartnerHeadTest : public testsupport::ScreenFixture {
protected:
    // A head picture of the size under the name the image table gives sprite 10001, looked up
    // before the package.
    void providePicture(int width, int height)
    {
        const std::string pictures = writableFolder() + "/pictures";
        std::filesystem::create_directories(pictures + "/Texture/Org");
        // A failed ASSERT leaves only this helper, so the search paths then stay as they were and
        // the calling test still runs on.
        ASSERT_TRUE(testsupport::ImageFiles::writePng(pictures + "/Texture/Org/hero_10001.png", width, height));
        std::vector<std::string> paths = engine::FileUtils::instance().getSearchPaths();
        paths.insert(paths.begin(), pictures);
        engine::FileUtils::instance().setSearchPaths(paths);
    }
};

TEST_F(HeroPartnerHeadTest, TheFrameIsCentredOnItsSizeAndThePictureSitsAtTheOrigin)
{
    HeroPartnerHead* head = HeroPartnerHead::create();
    ASSERT_NE(nullptr, head);
    auto* frame = dynamic_cast<engine::Sprite*>(head->getChildByTag(HeroPartnerHead::kFrameTag));
    auto* picture = dynamic_cast<engine::Sprite*>(head->getChildByTag(HeroPartnerHead::kPictureTag));
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(engine::Size(90, 90), head->getHeadSize());
    // Half of the 90 point head is 45, so a frame anchored at its middle is centred on the head,
    // while the picture grows from the origin corner.
    EXPECT_EQ(engine::Point(45, 45), frame->getPosition());
    EXPECT_EQ(engine::Point(0.5f, 0.5f), frame->getAnchorPoint());
    EXPECT_EQ(engine::Point(0, 0), picture->getPosition());
    EXPECT_EQ(engine::Point(0, 0), picture->getAnchorPoint());
    EXPECT_EQ(engine::Point(0, 0), head->getAnchorPoint());
}

TEST_F(HeroPartnerHeadTest, UpdatingShowsTheSpritesPictureAndRemakesAMissingOne)
{
    // The sides differ, so a swapped width and height would show as well as a wrong file.
    providePicture(64, 48);
    HeroPartnerHead* head = HeroPartnerHead::create();
    head->updateHeroHeadMessage(10001);
    auto* picture = dynamic_cast<engine::Sprite*>(head->getChildByTag(HeroPartnerHead::kPictureTag));
    ASSERT_NE(nullptr, picture);
    EXPECT_EQ(engine::Size(64, 48), picture->getContentSize());

    // With the picture gone the next update has to make a sprite itself. The final count of 2
    // shows that it added one beside the frame and no more.
    head->removeChildByTag(HeroPartnerHead::kPictureTag);
    ASSERT_EQ(nullptr, head->getChildByTag(HeroPartnerHead::kPictureTag));
    head->updateHeroHeadMessage(10001);
    auto* remade = dynamic_cast<engine::Sprite*>(head->getChildByTag(HeroPartnerHead::kPictureTag));
    ASSERT_NE(nullptr, remade);
    EXPECT_EQ(engine::Point(0, 0), remade->getAnchorPoint());
    EXPECT_EQ(engine::Size(64, 48), remade->getContentSize());
    EXPECT_EQ(2u, head->getChildrenCount());
}

} // namespace
