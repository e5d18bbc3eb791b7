/*
 * Opens the guild map from a hand-built index reply and checks what it draws and what its buttons
 * send. Every test goes through openMap, which decodes the reply into the guild data before it
 * shows the scene, and then reads the scene's members by name through the fixture. The button
 * tests queue the server's answer before the tap, then check the request that went out and the
 * screen that stands afterwards.
 */
#include "scene_clique/CliqueFixture.h"
#include "support/Contrast.h"

#include "Scene/Chat/ChatScene.h"
#include "Scene/Clique/CliqueIndexScene.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/Texture2D.h"

#include "chatService.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

class CliqueIndexSceneTest : public CliqueFixture {
protected:
    // The map over a member's guild index with the levels and the chat lines given.
    CliqueIndexScene* openMap(int guildLevel, int pavilionLevel, const std::vector<std::string>& chats)
    {
        showFrame();
        CliqueResponse index = reply(CliqueEnum_CliqueRequestType_INDEX);
        CliqueBuf* mine = index.add_clique();
        mine->set_name("逍遥派");
        mine->set_shortannouncement("今晚八点集合");
        // The two levels travel in separate fields of one message: guildLevel goes to the big
        // building, pavilionLevel to the soul building.
        index.mutable_cliquebuildinglevel()->set_bigbuildinglevel(guildLevel);
        index.mutable_cliquebuildinglevel()->set_soulbuildinglevel(pavilionLevel);
        // The records keep the order of `chats`, and the words repeat the nickname, so a test can
        // tell whether a name and its words came from the same record.
        for (const std::string& nick : chats) {
            ChatBuf* line = index.add_chatitem();
            line->set_nickname(nick);
            line->set_content("说" + nick);
        }
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failed decode the helper still goes on, and callers check the
        // returned pointer for null.
        EXPECT_TRUE(guild().decodeCliqueIndex(testsupport::contentOf(index)));
        ScenesManager::shareManage()->showCliqueIndexScene();
        return awaitContent<CliqueIndexScene>();
    }
    // Gives the labels in child order, which the line test reads as pairs of nickname and words.
    // Only direct children of the chat frame are looked at, and children that are no labels are
    // dropped.
    static std::vector<engine::Label*> chatLabels(CliqueIndexScene* map)
    {
        std::vector<engine::Label*> labels;
        for (engine::Node* child : member<engine::NineSliceSprite>(map, "m_CliqueChatBG")->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
        }
        return labels;
    }
    // The picture of the chat frame, where the lines are written.
    static std::string chatFramePicture(CliqueIndexScene* map)
    {
        const engine::SpriteFrame* frame = member<engine::NineSliceSprite>(map, "m_CliqueChatBG")->getSpriteFrame();
        // A frame without a picture gives an empty path instead of a null access.
        return frame && frame->getTexture() ? frame->getTexture()->getPath() : std::string();
    }
    // The digit pictures beside the icon, by their x offset from it.
    static std::vector<std::pair<float, std::string>> digitsBeside(CliqueIndexScene* map, const char* icon)
    {
        // Digits have no member names to look up, so they are found by place: a sprite that is a
        // direct child of the map, at exactly the icon's height and to its right. The icon drops
        // out through the x test. Another sprite placed on that line would be counted as a digit.
        const engine::Point at = member<engine::Sprite>(map, icon)->getPosition();
        std::vector<std::pair<float, std::string>> digits;
        for (engine::Node* child : map->getChildren()) {
            auto* digit = dynamic_cast<engine::Sprite*>(child);
            if (!digit || child->getPosition().y != at.y || child->getPosition().x <= at.x) continue;
            // A sprite without a texture still counts, with an empty path, so it shows up as a
            // mismatch rather than vanishing.
            digits.emplace_back(child->getPosition().x - at.x, digit->getTexture() ? digit->getTexture()->getPath() : "");
        }
        return digits;
    }
};

TEST_F(CliqueIndexSceneTest, TheMapShowsTheGuildsNameAndShortAnnouncement)
{
    CliqueIndexScene* map = openMap(1, 1, {});
    ASSERT_NE(nullptr, map);
    EXPECT_EQ("逍遥派", labelText(map, "m_CliqueName"));
    EXPECT_EQ("今晚八点集合", labelText(map, "m_CliqueAnnou"));
    EXPECT_EQ(99, map->getZOrder());
}

TEST_F(CliqueIndexSceneTest, ChatLinesRiseFromTheLastRecordAThirdApart)
{
    // No record, one record and two, each over a newly opened map.
    for (const std::vector<std::string>& chats :
         {std::vector<std::string>{}, std::vector<std::string>{"甲"}, std::vector<std::string>{"甲", "乙"}}) {
        SCOPED_TRACE(chats.size());
        CliqueIndexScene* map = openMap(1, 1, chats);
        ASSERT_NE(nullptr, map);
        const std::vector<engine::Label*> labels = chatLabels(map);
        ASSERT_EQ(chats.size() * 2, labels.size());
        // With two records the lines stand at one third and two thirds of the frame's height.
        const float third = member<engine::NineSliceSprite>(map, "m_CliqueChatBG")->getContentSize().height / 3.0f;
        for (std::size_t line = 0; line < chats.size(); ++line) {
            engine::Label* nick = labels[line * 2];
            engine::Label* content = labels[line * 2 + 1];
            // The last record comes first, on the lowest line.
            const std::string& sender = chats[chats.size() - 1 - line];
            EXPECT_EQ(sender, nick->getString());
            EXPECT_EQ("说" + sender, content->getString());
            EXPECT_FLOAT_EQ(third * static_cast<float>(line + 1), nick->getPosition().y);
            // Positions are worked out from label centres. A name 40 wide has its centre at 40 / 2
            // + 5 = 25, and words 60 wide have theirs at 40 + 8 + 60 / 2 = 78, so the words start
            // 3 after the name ends, at 48 against 45.
            EXPECT_FLOAT_EQ(nick->getContentSize().width / 2.0f + 5.0f, nick->getPosition().x);
            EXPECT_FLOAT_EQ(nick->getContentSize().width + 8.0f + content->getContentSize().width / 2.0f,
                            content->getPosition().x);
            EXPECT_TRUE(content->getColor() == engine::Color3B(255, 0, 0));
            EXPECT_TRUE(nick->getColor() == engine::Color3B(255, 255, 255));
        }
    }
}

TEST_F(CliqueIndexSceneTest, TheChatLinesWhiteNamesAndRedWordsReadOnTheirFrame)
{
    CliqueIndexScene* map = openMap(1, 1, {"甲"});
    ASSERT_NE(nullptr, map);
    const std::optional<engine::Color3B> frame = testsupport::centreColourOf(chatFramePicture(map));
    // The colour is an optional, and must hold a value before the loop dereferences it.
    ASSERT_TRUE(frame.has_value());
    const std::vector<engine::Label*> labels = chatLabels(map);
    ASSERT_EQ(2u, labels.size());
    // The white name and the red words are measured separately, so one readable colour cannot
    // cover for the other.
    for (engine::Label* label : labels) {
        SCOPED_TRACE(label->getString());
        EXPECT_GE(testsupport::contrastBetween(label->getColor(), *frame), testsupport::kLargeTextContrast);
    }
}

TEST_F(CliqueIndexSceneTest, LevelsShowOneOrTwoDigitsAndNoneFromAHundred)
{
    using Digits = std::vector<std::pair<float, std::string>>;
    // The offsets are measured from the icon: the first digit stands at 20 and a second one at 30.
    // Level 12 is therefore a 1 at 20 and a 2 at 30, while 100 draws no digit at all.
    const struct {
        int level;
        Digits digits;
    } cases[] = {
        {7, {{20.0f, "Texture/NEW/ZT_7.png"}}},
        {12, {{20.0f, "Texture/NEW/ZT_1.png"}, {30.0f, "Texture/NEW/ZT_2.png"}}},
        {100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Both buildings get the same level, so one expected list serves both icons.
        CliqueIndexScene* map = openMap(c.level, c.level, {});
        ASSERT_NE(nullptr, map);
        for (const char* icon : {"m_CliqueLevelIcon", "m_PavilionLevelIcon"}) {
            Digits shown = digitsBeside(map, icon);
            // Cuts whatever leads up to the "Texture/" folder, so the comparison does not depend
            // on where the resources lie. A path such as "res/Texture/NEW/ZT_7.png" is compared as
            // "Texture/NEW/ZT_7.png"; a path without that folder stays whole and fails visibly.
            for (auto& digit : shown) {
                const std::size_t folder = digit.second.find("Texture/");
                if (folder != std::string::npos) digit.second = digit.second.substr(folder);
            }
            EXPECT_EQ(c.digits, shown) << icon;
        }
    }
}

TEST_F(CliqueIndexSceneTest, TheFlagToastsEachTimeAndSendsNothing)
{
    CliqueIndexScene* map = openMap(1, 1, {});
    ASSERT_NE(nullptr, map);
    // Taken after the map is open, so requests made while opening it do not count.
    const std::size_t before = server().requestCount();
    tap(member<engine::MenuItemImage>(map, "m_CliqueFlagItem"));
    tap(member<engine::MenuItemImage>(map, "m_CliqueFlagItem"));
    m_engine.stepFrames(2);
    EXPECT_EQ(before, server().requestCount());
    // Two taps must leave two equal toasts: the second is neither swallowed nor merged with the
    // first.
    EXPECT_EQ((std::vector<std::string>{text("Function_Not_Open"), text("Function_Not_Open")}), toasts(map));
    EXPECT_FALSE(loadingShown());
}

TEST_F(CliqueIndexSceneTest, CloseAsksForTheHubsLineUpAndOpensTheHub)
{
    CliqueIndexScene* map = openMap(1, 1, {});
    ASSERT_NE(nullptr, map);
    replyWith(RequestEnum_Command_Hero, lineUp());
    const HeroRequest sent =
        requestSentBy<HeroRequest>(RequestEnum_Command_Hero, [&] { tap(member<engine::MenuItemImage>(map, "m_CloseItem")); });
    EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, sent.requesttype());
    EXPECT_NE(nullptr, awaitContent<MainLayer>());
}

TEST_F(CliqueIndexSceneTest, TheChatButtonOpensTheChatScreenOnTheGuildChannelFromItsStart)
{
    CliqueIndexScene* map = openMap(1, 1, {});
    ASSERT_NE(nullptr, map);
    ChatResponse guildChat;
    guildChat.mutable_request()->set_requesttype(ChatEnum_ChatRequestType_Get);
    guildChat.mutable_request()->set_chattype(ChatEnum_ChatType_Clique);
    // One record in the answer is what the single table cell at the end of the test stands for.
    guildChat.add_item()->set_content("集合");
    replyWith(RequestEnum_Command_Chat, guildChat);
    const ChatRequest sent = requestSentBy<ChatRequest>(
        RequestEnum_Command_Chat, [&] { tap(member<engine::ControlButton>(map, "m_CliqueChat")); });
    EXPECT_EQ(ChatEnum_ChatRequestType_Get, sent.requesttype());
    EXPECT_EQ(ChatEnum_ChatType_Clique, sent.chattype());
    // A start time of zero asks for the channel from its beginning.
    EXPECT_EQ(0, sent.fromtime());
    ChatScene* chat = awaitContent<ChatScene>();
    ASSERT_NE(nullptr, chat);
    EXPECT_EQ(ChatEnum_ChatType_Clique, chat->getCurrentChannel());
    EXPECT_EQ(1u, chat->numberOfCellsInTableView(chat->getTableView()));
}

TEST_F(CliqueIndexSceneTest, AFailedCloseKeepsTheMapWithTheErrorBox)
{
    CliqueIndexScene* map = openMap(1, 1, {});
    ASSERT_NE(nullptr, map);
    replyWithBytes(RequestEnum_Command_Hero, testsupport::replyBytes(testsupport::replyHeader(RequestEnum_Command_Hero, "500"), nullptr));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(map, "m_CloseItem")); });
    // The same pointer is compared, so a map that had been closed and opened anew would not pass.
    EXPECT_EQ(map, mainSceneContent<CliqueIndexScene>());
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
}

} // namespace
