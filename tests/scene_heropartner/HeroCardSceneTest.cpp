/*
 * Drives the hero card from the store's detail reply to its closing, against the fixture's test
 * server. A card is filled by decoding a reply into its own record and then shown; taps on its
 * exit and call buttons send a hero service or a store request, and the answer decides whether the
 * card closes. A scripted answer has to be set before the tap that sends the request. The last
 * test covers the separate view of a recruited hero, filled from a hand-made record and timed
 * against the summon animation.
 */
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"

#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/HeroSoulDataList.h"
#include "Data/HeroSoulDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/HeroPartner/HeroCardMsg.h"
#include "Scene/HeroPartner/HeroCardScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "HeroService.pb.h"
#include "requestheader.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class HeroCardSceneTest : public testsupport::ScreenFixture {
protected:
    static StoreResponse cardReply(int quality)
    {
        StoreResponse reply;
        reply.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_GetDetail);
        reply.set_result(StoreEnum_StoreResulttType_Success);
        GoodsBuf* item = reply.add_item();
        item->set_id("card7");
        item->set_modelid("m7");
        GoodsHeroBuf* hero = item->mutable_goodsherobuf();
        hero->set_careertype(1);
        hero->set_careername("Archer");
        hero->set_name("Lan");
        hero->set_life(900);
        hero->set_force(81);
        hero->set_trick(72);
        hero->set_spell(63);
        hero->set_skillname("Volley");
        hero->set_spriteid(3);
        // The cast is unchecked, so callers pass only 0 to 4; other qualities are written into the
        // record by openCard.
        hero->set_heroquality(static_cast<StoreEnum_GoodsHeroQualityType>(quality));
        return reply;
    }
    static StoreResponse recruitReply(StoreEnum_StoreResulttType result, const std::string& reason = "")
    {
        StoreResponse reply;
        reply.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_RECRUIT_HERO);
        reply.set_result(result);
        reply.set_resultcontent(reason);
        return reply;
    }
    static HeroResponse dropOutReply(HeroEnum_HeroResulttType result)
    {
        HeroResponse reply;
        reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_DropOut);
        reply.set_result(result);
        reply.set_reason("cannot leave");
        return reply;
    }
    // The card as the bag opens it: filled from the store's detail reply, popped up and shown.
    HeroCardScene* openCard(const StoreResponse& detail, std::optional<int> quality = std::nullopt)
    {
        HeroCardScene* card = HeroCardSceneLoader::load();
        if (!card) return nullptr;
        // Decoding writes straight into the card's own record. No later call hands the record
        // over, so it has to be complete, with any quality override, before the card is shown.
        if (!GameDataManager::shareManager()->getHeroSoulDataManager()->decodeHeroGetHeroCardMessage(
                testsupport::contentOf(detail), card->getCardIndex())) {
            return nullptr;
        }
        // A quality the wire cannot carry, as a record from elsewhere might hold.
        if (quality) card->getCardIndex()->quality = *quality;
        ToolsUtil::setScaleAction(card, 0.0f, true);
        show(card);
        m_engine.stepSeconds(0.5);
        return card;
    }
    // Searching the scene avoids the test's own card pointer, which must not be used once the card
    // has been removed.
    static bool cardShown() { return newestOnRunningScene<HeroCardScene>() != nullptr; }
    static engine::Texture2D* textureOf(engine::Sprite* sprite)
    {
        return sprite && sprite->displayFrame() ? sprite->displayFrame()->getTexture() : nullptr;
    }
    static std::string text(engine::Ref* screen, const char* name) { return member<engine::Label>(screen, name)->getString(); }
    // The extra frame lets changes made while the reply was handled take effect in the scene.
    void waitForReply() { ASSERT_TRUE(stepUntilRepliesHandled()); m_engine.stepFrame(); }
};

TEST_F(HeroCardSceneTest, TheCardShowsItsHeroWithQualityPlusOneStarsAndTheQualityIcon)
{
    struct Case {
        int quality;
        int stars;
        const char* icon;
    };
    // Stars are quality plus one, held between 0 and 5: quality 2 lights 3, 7 stops at 5 and -1
    // lights none. An icon is chosen for 0 to 4 only.
    for (const Case& c : std::vector<Case>{{0, 1, "Texture/NEW/ZT_Jiu_Huang.png"},
                                           {1, 2, "Texture/NEW/ZT_Jiu_Xuan.png"},
                                           {2, 3, "Texture/NEW/ZT_Jiu_Di.png"},
                                           {3, 4, "Texture/NEW/ZT_Jiu_Tian.png"},
                                           {4, 5, "Texture/NEW/ZT_Jiu_Shen.png"},
                                           {7, 5, nullptr},
                                           {-1, 0, nullptr}}) {
        SCOPED_TRACE(c.quality);
        const bool onTheWire = c.quality >= 0 && c.quality <= 4;
        // An out-of-range quality starts from a valid reply of quality 0 and is then overwritten
        // in the record.
        HeroCardScene* card = onTheWire ? openCard(cardReply(c.quality)) : openCard(cardReply(0), c.quality);
        ASSERT_NE(nullptr, card);
        int shown = 0;
        for (int i = 1; i <= 5; ++i) shown += member<engine::Sprite>(card, ("m_Star" + std::to_string(i)).c_str())->isVisible() ? 1 : 0;
        EXPECT_EQ(c.stars, shown);
        if (c.icon) {
            EXPECT_EQ(engine::TextureCache::instance().addImage(c.icon), textureOf(member<engine::Sprite>(card, "m_QualityIcon")));
        } else {
            // The layout's own icon stays.
            EXPECT_EQ(engine::TextureCache::instance().addImage("Texture/NEW/ZT_Jiu_Huang.png"),
                      textureOf(member<engine::Sprite>(card, "m_QualityIcon")));
        }
        EXPECT_EQ("Lan", text(card, "m_HeroName"));
        // The store's reply carries no level, so the card shows 0.
        EXPECT_EQ("0", text(card, "m_HeroLevel"));
        EXPECT_EQ("Archer", text(card, "m_HeroCareer"));
        EXPECT_EQ("900", text(card, "m_HeroLife"));
        EXPECT_EQ("81", text(card, "m_HeroForce"));
        EXPECT_EQ("72", text(card, "m_HeroTrick"));
        EXPECT_EQ("63", text(card, "m_HeroSpell"));
        EXPECT_EQ("Volley", text(card, "m_HeroSkill"));
        engine::Sprite* picture = member<engine::Sprite>(card, "m_HeroImage");
        EXPECT_EQ(textureOf(ToolsUtil::createSpriteFromPng(3)), textureOf(picture));
        // The picture is scaled to a height of 250 whatever its image: one 500 high would get a
        // scale of 0.5.
        EXPECT_FLOAT_EQ(250.0f, picture->getContentSize().height * picture->getScaleY());
        ScenesManager::shareManage()->removeSubLayer(card);
        m_engine.stepFrame();
    }
}

TEST_F(HeroCardSceneTest, AnAcceptedExitShowsItsBoxAndClosesTheCardARefusedOneKeepsItOpen)
{
    HeroCardScene* card = openCard(cardReply(2));
    ASSERT_NE(nullptr, card);
    replyWith(RequestEnum_Command_Hero, dropOutReply(HeroEnum_HeroResulttType_FAIL));
    tap(member<engine::ControlButton>(card, "m_OnExitButton"));
    // The tap has to record the action at once, before the answer is handled.
    EXPECT_EQ(HeroCardScene::kExit, card->getPendingAction());
    waitForReply();
    const HeroRequest sent = lastRequest<HeroRequest>(RequestEnum_Command_Hero);
    EXPECT_EQ(HeroEnum_HeroRequestType_DropOut, sent.requesttype());
    // has_heroid tells an unset field from an empty one, so this shows that the exit names no hero
    // at all.
    EXPECT_FALSE(sent.has_heroid());
    EXPECT_TRUE(cardShown());
    // The refusal's reason is kept in the hero soul data manager and read back from there.
    EXPECT_EQ("cannot leave", GameDataManager::shareManager()->getHeroSoulDataManager()->getErrorMessage());

    replyWith(RequestEnum_Command_Hero, dropOutReply(HeroEnum_HeroResulttType_SUCCESS));
    tap(member<engine::ControlButton>(card, "m_OnExitButton"));
    waitForReply();
    EXPECT_FALSE(cardShown());
    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    // The box outlives the card, so it must hang on the scene and not on the card that has closed.
    EXPECT_EQ(HeroCardScene::kExitDone, box->getMessageLabel()->getString());
}

TEST_F(HeroCardSceneTest, AnAcceptedCallToastsAndClosesTheCardARefusedOneToastsTheReason)
{
    HeroCardScene* card = openCard(cardReply(2));
    ASSERT_NE(nullptr, card);
    replyWith(RequestEnum_Command_Store, recruitReply(StoreEnum_StoreResulttType_Fail, "no room"));
    tap(member<engine::ControlButton>(card, "m_OnCallButton"));
    waitForReply();
    const StoreRequest sent = lastRequest<StoreRequest>(RequestEnum_Command_Store);
    EXPECT_EQ(StoreEnum_StoreRequestType_RECRUIT_HERO, sent.requesttype());
    EXPECT_EQ(StoreEnum_StoreGoodsType_HERO_Type, sent.storegoodstype());
    // The request carries the id of the goods item, card7, and not its model id, m7.
    EXPECT_EQ("card7", sent.id());
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(std::vector<std::string>{"no room"}, testsupport::toastsOver(engine::Director::instance().getRunningScene()));

    replyWith(RequestEnum_Command_Store, recruitReply(StoreEnum_StoreResulttType_Success));
    tap(member<engine::ControlButton>(card, "m_OnCallButton"));
    waitForReply();
    EXPECT_FALSE(cardShown());
    // The earlier refusal's toast may still be in the list, so only the newest is compared.
    EXPECT_EQ(HeroCardScene::kCallDone, testsupport::toastsOver(engine::Director::instance().getRunningScene()).back());
}

TEST_F(HeroCardSceneTest, RepliesOfAnotherCommandAndTransportErrorsLeaveTheCardOpen)
{
    HeroCardScene* card = openCard(cardReply(2));
    ASSERT_NE(nullptr, card);
    // An exit answered by the store's accepted recruitment, and a call by the hero service's
    // accepted exit: neither is read, only the overlay goes.
    tap(member<engine::ControlButton>(card, "m_OnExitButton"));
    // The tap serves to set the pending action; its own reply is let through first, and the
    // mismatched one is then handed to the card directly.
    waitForReply();
    // The first reply may already have removed the overlay, so a new one is put up; finding none
    // afterwards shows that the mismatched reply took it away.
    ScenesManager::shareManage()->showLoading("");
    card->onExecuteHttpReceiveData(testsupport::replyHeader(RequestEnum_Command_Store),
                                   testsupport::contentOf(recruitReply(StoreEnum_StoreResulttType_Success)));
    EXPECT_TRUE(cardShown());
    EXPECT_EQ(nullptr, ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag));
    tap(member<engine::ControlButton>(card, "m_OnCallButton"));
    waitForReply();
    card->onExecuteHttpReceiveData(testsupport::replyHeader(RequestEnum_Command_Hero),
                                   testsupport::contentOf(dropOutReply(HeroEnum_HeroResulttType_SUCCESS)));
    EXPECT_TRUE(cardShown());

    // A transport error toasts its message and leaves the pending action as the last tap set it,
    // here the call.
    card->onExecuteHttpError(-2, "server away");
    EXPECT_TRUE(cardShown());
    EXPECT_EQ("server away", testsupport::toastsOver(card).back());
    EXPECT_EQ(HeroCardScene::kCall, card->getPendingAction());
}

TEST_F(HeroCardSceneTest, TheCloseItemRemovesOnlyTheCard)
{
    HeroCardScene* card = openCard(cardReply(2));
    ASSERT_NE(nullptr, card);
    // The menu's first child is the close item, and the item is what takes the tap.
    tap(member<engine::Menu>(card, "m_OnCloseMenu")->getChildren().front());
    m_engine.stepFrame();
    EXPECT_FALSE(cardShown());
    // Opening decodes a reply in memory and closing is local, so the server must have seen no
    // request.
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(HeroCardSceneTest, TheRecruitedHeroGrowsOverTheSummonAnimationWhichLeavesWhenItHasPlayed)
{
    HeroSoulPartnerIndex* recruited = HeroSoulPartnerIndex::create();
    recruited->name = "Lan";
    recruited->life = 900;
    recruited->force = 81;
    recruited->spell = 63;
    recruited->trick = 72;
    recruited->spriteId = 3;
    engine::Scene* running = engine::Director::instance().getRunningScene();
    // The count taken before showing is also the index of the first node added: the animation
    // joins the scene there, and the hero's view is the second new child.
    const std::size_t before = running->getChildren().size();
    HeroCardMsg* shown = HeroCardMsg::showSummoned(recruited);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Lan", text(shown, "m_Name"));
    EXPECT_EQ("900", text(shown, "m_Life"));
    EXPECT_EQ("81", text(shown, "m_Force"));
    EXPECT_EQ("63", text(shown, "m_Spell"));
    EXPECT_EQ("72", text(shown, "m_Trick"));
    ASSERT_EQ(before + 2, running->getChildren().size());
    engine::Node* animation = running->getChildren()[before];
    EXPECT_EQ(engine::Point(240, 360), animation->getPosition());
    auto* backdrop = dynamic_cast<engine::ColorLayer*>(shown->getChildren().front());
    ASSERT_NE(nullptr, backdrop);
    // A negative z order puts the backdrop behind the view's own content, and an opacity of 150
    // out of 255 lets the scene show through.
    EXPECT_EQ(-1, backdrop->getZOrder());
    EXPECT_EQ(150, backdrop->getOpacity());

    // The steps add up on one clock: at 1.65 seconds the view is still at scale 0, by 1.85 it is
    // full size, and by 2.05 the animation has left, so one of the two added nodes remains.
    m_engine.stepSeconds(1.65);
    EXPECT_FLOAT_EQ(0.0f, shown->getScale());
    m_engine.stepSeconds(0.2);
    EXPECT_FLOAT_EQ(1.0f, shown->getScale());
    m_engine.stepSeconds(0.2);
    EXPECT_EQ(before + 1, running->getChildren().size());

    tap(member<engine::Menu>(shown, "m_OnCloseMenu")->getChildren().front());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroCardMsg>());
}

} // namespace
