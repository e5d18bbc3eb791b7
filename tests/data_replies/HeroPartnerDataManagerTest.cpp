/*
 * Feeds replies built in memory to the decoders of HeroPartnerDataManager and checks what they
 * return, what they store and which notice they raise. Small builders make a reply, contentOf
 * turns it into the string a decoder takes, and the results are read back from the holder, from a
 * record passed in, or from the player's UserInfo. The holder is reached through the shared
 * GameDataManager, so within a test the steps build on each other: a refusal is checked against
 * the data an earlier success left behind. Message boxes and toasts are looked up in the running
 * scene and have to be closed before a later check can expect none.
 */
#include "AppShell/ScenesManager.h"
#include "Data/EquimentItem.h"
#include "Data/Equipment.h"
#include "Data/GameDataManager.h"
#include "Data/HeroDrug.h"
#include "Data/HeroPartner.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPartnerEquipIndex.h"
#include "Data/HeroPartnerScaleItem.h"
#include "Data/HeroPartnerWearEquitment.h"
#include "Data/HeroTrain.h"
#include "Data/UserInfo.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "support/EquipmentReplies.h"
#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Label.h"

#include "EquipmentService.pb.h"
#include "HeroDrugService.pb.h"
#include "HeroPracticeService.pb.h"
#include "HeroService.pb.h"
#include "HeroTrainService.pb.h"
#include "ShopService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {
namespace heropartnerdatamanagertest {

using testsupport::contentOf;

// Fetches the holder from the hub at each call instead of caching it, so the tests work on the
// same object the hub hands out.
HeroPartnerDataManager& partners()
{
    return *GameDataManager::shareManager()->getHeroPartnerDataManager();
}

// The default arguments give a reply with no partners and no reason. Each id becomes one partner
// with a derived name and status 0, in the order given. The request type is ListHero, and tests of
// other requests overwrite it on the returned reply.
HeroResponse heroReply(HeroEnum_HeroResulttType result, std::vector<const char*> ids = {}, const char* reason = nullptr)
{
    HeroResponse reply;
    reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
    reply.set_result(result);
    for (const char* id : ids) {
        BattleForceBuf* partner = reply.add_battleforcebuf();
        partner->set_id(id);
        partner->set_name(std::string("name of ") + id);
        partner->set_status(0);
    }
    // A null reason leaves the field unset, which differs on the wire from an empty reason; a null
    // pointer must not reach the string setter either.
    if (reason) reply.set_reason(reason);
    return reply;
}

// Reads by index from 0 up to the list size, so a comparison with the result checks the order and
// the length of the list as well as its members.
std::vector<std::string> partnerIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < partners().getHeroPartnerListSize(); ++i) ids.push_back(partners().getHeroPartnerAt(i)->id);
    return ids;
}

// The three stats get different values and maxima (10/100, 11/101, 12/102), so a decoder that
// mixes up force, trick and spell gives a visibly wrong number. The VIP level is the parameter
// because the tests use it to tell which reply last wrote the record. No delta is set here; see
// setDelta.
HeroTrainBuf trainBuffer(int vipLevel)
{
    HeroTrainBuf buffer;
    buffer.set_viplevel(vipLevel);
    buffer.set_level(30);
    buffer.set_careertype(2);
    buffer.set_forcetrainvalue(10);
    buffer.set_forcetrainmaxvalue(100);
    buffer.set_tricktrainvalue(11);
    buffer.set_tricktrainmaxvalue(101);
    buffer.set_spelltrainvalue(12);
    buffer.set_spelltrainmaxvalue(102);
    buffer.set_normaltraincost(1000);
    buffer.set_strengthentraincost(2);
    buffer.set_platinumtraincost(10);
    buffer.set_diamondtraincost(50);
    // Larger than 32 bits can hold: cut to 32 bits, 5000000000 would become 705032704, so the
    // later comparison also proves that the full width survives.
    buffer.set_usercoupon(5000000000LL);
    buffer.set_userpursesum(77);
    return buffer;
}

// Leaves the training buffer out on purpose. A test that wants one assigns it, and a test of the
// missing buffer uses the reply as it is.
HeroTrainResponse trainReply(HeroTrainEnum_HeroTrainRequestType type, HeroTrainEnum_HeroTrainResulttType result)
{
    HeroTrainResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.mutable_request()->set_heroid("h1");
    reply.set_result(result);
    return reply;
}

// The first mutable access creates the delta, so a reply treated this way carries one even when an
// add is 0. That is not the same as never calling this, which the roll decoder answers with a
// failure.
void setDelta(HeroTrainBuf& buffer, int force, int trick, int spell)
{
    buffer.mutable_herotraindelta()->set_forcetrainadd(force);
    buffer.mutable_herotraindelta()->set_tricktrainadd(trick);
    buffer.mutable_herotraindelta()->set_spelltrainadd(spell);
}

// Over a running scene, so that the toasts and message boxes the decoders raise can be seen.
class HeroPartnerDataManagerTest : public testsupport::ScreenFixture {
protected:
    HeroPartnerDataManagerTest()
    {
        // The returned manager is not needed here; the call makes sure the shared scene manager is
        // there before a decoder or closeNotices uses it.
        ScenesManager::shareManage();
        // The role reply is compared with this id: a role of user "me" is applied to the player,
        // and one of another user is not.
        GameDataManager::shareManager()->getPlayerInfo()->userId = "me";
    }
    // This body runs before the destructor of ScreenFixture, so objects waiting in the autorelease
    // pool are released while the fixture's own members still exist.
    ~HeroPartnerDataManagerTest() override { engine::AutoreleasePool::current().drain(); }

    // The text of the newest message box, or null when none shows.
    const std::string* messageBoxText() const
    {
        // The result points into the label of the box, so it is good only while that box lives.
        // Read the text before closeNotices, and assert that the pointer is not null before
        // following it.
        WindowsTips* box = lastShown<WindowsTips>();
        return box ? &box->getMessageLabel()->getString() : nullptr;
    }
    // Counterpart of messageBoxText for toasts, with the same null result and the same lifetime.
    // Keeping the two apart lets a test check which kind of notice a decoder chose.
    const std::string* toastText() const
    {
        PopTipsView* toast = lastShown<PopTipsView>();
        return toast ? &toast->getTextLabel()->getString() : nullptr;
    }
    // Boxes and toasts are removed in different ways: the scene manager drops its sub layers in
    // one call, while toasts are taken off one by one until lastShown finds none. Without this, a
    // notice from an earlier step would satisfy or spoil the next check.
    void closeNotices()
    {
        ScenesManager::shareManage()->removeAllSubLayer();
        while (PopTipsView* toast = lastShown<PopTipsView>()) toast->removeFromParent();
        m_engine.stepFrame();
    }
};

// Pins the starting values that callers can meet before any reply has come: -1 for the selection
// type, a null wear entry at index 0 and an empty id for the chosen partner, although the list has
// no partner to choose.
TEST_F(HeroPartnerDataManagerTest, TheHubHoldsOneHolderWithNothingChosen)
{
    HeroPartnerDataManager* holder = GameDataManager::shareManager()->getHeroPartnerDataManager();
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(holder, GameDataManager::shareManager()->getHeroPartnerDataManager());
    EXPECT_EQ(HeroInfo_Request_None, holder->getHeroInfoReqType());
    EXPECT_EQ(-1, holder->getSelectResType());
    EXPECT_EQ(0, holder->getHeroPartnerListSize());
    EXPECT_EQ(nullptr, holder->getHeroPartnerEquitAt(0));
    EXPECT_EQ("", holder->getCurrentHeroInfoId());
}

// The rows run in order on one holder, so they can't be reordered freely. The two refusals expect
// "me" and "p2" because the first row stored them.
TEST_F(HeroPartnerDataManagerTest, PartnerListReplies)
{
    // Setting the other user's id in the request is what makes this list count as foreign; the
    // partners themselves carry no owner.
    HeroResponse foreign = heroReply(HeroEnum_HeroResulttType_SUCCESS, {"f1"});
    foreign.mutable_request()->set_otheruserid("u42");
    // One step of the sequence: the reply, the expected return value, the ids in the list
    // afterwards, the toast text (null when none may show) and whether the list counts as the
    // player's own.
    struct Case {
        const char* label;
        HeroResponse reply;
        bool decoded;
        std::vector<std::string> ids;
        const char* toast;
        bool own;
    };
    // Traced through: the list becomes me, p2; FAIL carries a partner "x" that must not get in;
    // NOCOINS changes nothing; the foreign reply replaces the list with f1 and turns the ownership
    // off; the final NO_MORE is accepted, leaves no partner and turns the ownership on again.
    const Case cases[] = {
        {"a success replaces the list", heroReply(HeroEnum_HeroResulttType_SUCCESS, {"me", "p2"}), true, {"me", "p2"},
         nullptr, true},
        {"FAIL keeps it and toasts", heroReply(HeroEnum_HeroResulttType_FAIL, {"x"}, "closed"), false, {"me", "p2"},
         "closed", true},
        {"a refusal such as NOCOINS keeps it too", heroReply(HeroEnum_HeroResulttType_NOCOINS, {}, "no coins"), false,
         {"me", "p2"}, "no coins", true},
        {"another player's list is his", foreign, true, {"f1"}, nullptr, false},
        {"NO_MORE with no partners empties it", heroReply(HeroEnum_HeroResulttType_NO_MORE), true, {}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.decoded, partners().decodeGetHeroPartnerList(contentOf(c.reply)));
        EXPECT_EQ(c.ids, partnerIds());
        EXPECT_EQ(c.own, partners().isOwnPartnerList());
        if (c.toast) {
            // ASSERT leaves the test at once on null, so the next line can't dereference a missing
            // toast.
            ASSERT_NE(nullptr, toastText());
            EXPECT_EQ(c.toast, *toastText());
        } else {
            EXPECT_EQ(nullptr, toastText());
        }
        // Needed before the next row, since a row without a toast expects a null text and would
        // otherwise find the one from a refusal.
        closeNotices();
    }
    // An empty string and text that is no reply are both reported as failure through the return
    // value.
    EXPECT_FALSE(partners().decodeGetHeroPartnerList(""));
    EXPECT_FALSE(partners().decodeGetHeroPartnerList("not a reply"));
}

// Follows one full partner and one nearly empty one from the reply into the list, then uses the
// same two for choosing and removing by index.
TEST_F(HeroPartnerDataManagerTest, PartnerFieldsAndWornItemsInWireOrder)
{
    HeroResponse reply = heroReply(HeroEnum_HeroResulttType_SUCCESS, {"p1"});
    BattleForceBuf& source = *reply.mutable_battleforcebuf(0);
    source.set_careername("Mage");
    source.set_level(12);
    source.set_exp(1200);
    source.set_upgradeexp(5000);
    source.set_force(31);
    source.set_money(47);
    source.set_spirit(48);
    source.set_quality(HeroEnum_HeroQualityType_FOUR_STAR);
    source.set_sourcetype(HeroEnum_HeroSourceType_BOX);
    source.mutable_fightskill()->set_skillname("Fireball");
    GoodsBuf* sword = source.add_equimentlist();
    sword->set_id("e1");
    sword->set_modelid("m1");
    sword->set_name("Sword");
    sword->set_equipmenttype(0);
    sword->set_spriteid(501);
    sword->set_count(1);
    sword->set_goodstypebuf(StoreEnum_GoodsTypeBuf_EQUIPMENT);
    sword->mutable_equipmentdetail()->set_description("sharp");
    // Has an id and a type but no name and no detail, to show that the absent name comes out as an
    // empty string and that the item still keeps its place after the sword.
    GoodsBuf* nameless = source.add_equimentlist();
    nameless->set_id("e2");
    nameless->set_equipmenttype(6);
    // The second partner has neither a skill nor items. Its skill name must be empty, and its
    // equipment list must exist with a count of 0, so that readers can ask for the count without a
    // null check.
    reply.add_battleforcebuf()->set_id("p2");
    reply.mutable_battleforcebuf(1)->set_name("bare");
    reply.mutable_battleforcebuf(1)->set_status(0);
    ASSERT_TRUE(partners().decodeGetHeroPartnerList(contentOf(reply)));
    // Draining first gives up the references the pool still holds. What is read below therefore
    // lives because the holder keeps it, and the reference count checked further down is no longer
    // raised by the pool.
    engine::AutoreleasePool::current().drain();

    const HeroPartner& partner = *partners().getHeroPartnerAt(0);
    EXPECT_EQ("Mage", partner.careerName);
    EXPECT_EQ(12, partner.level);
    EXPECT_EQ(1200, partner.exp);
    EXPECT_EQ(5000, partner.upgradeExp);
    EXPECT_EQ(31, partner.force);
    EXPECT_EQ(47, partner.money);
    EXPECT_EQ(48, partner.spirit);
    // The enum values are stored as plain numbers: FOUR_STAR is expected as 3 here and BOX as 2 on
    // the next line, so the quality number is one less than the stars in the name.
    EXPECT_EQ(3, partner.quality);
    EXPECT_EQ(2, partner.sourceType);
    EXPECT_EQ("Fireball", partner.skillName);
    ASSERT_EQ(2u, partner.equipmentList->count());
    const auto* first = static_cast<EquimentItem*>(partner.equipmentList->objectAtIndex(0));
    const auto* second = static_cast<EquimentItem*>(partner.equipmentList->objectAtIndex(1));
    EXPECT_EQ("e1", first->id);
    EXPECT_EQ("m1", first->modelId);
    EXPECT_EQ("Sword", first->name);
    EXPECT_EQ("sharp", first->description);
    EXPECT_EQ(501, first->spriteId);
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_EQUIPMENT, first->goodsType);
    EXPECT_EQ("e2", second->id);
    EXPECT_EQ("", second->name);
    EXPECT_EQ(6, second->equipmentType);
    const HeroPartner& bare = *partners().getHeroPartnerAt(1);
    EXPECT_EQ("", bare.skillName);
    EXPECT_EQ(0u, bare.equipmentList->count());
    // A count of 1 after the drain means that the list is the sole owner; a higher one would point
    // to a reference that is never given back.
    EXPECT_EQ(1u, partner.getReferenceCount());

    // Index 1 is the last of two partners. Index 2 lies past the end, and the chosen id then reads
    // as empty instead of reaching outside the list.
    partners().setSelectHero(1);
    EXPECT_EQ("p2", partners().getCurrentHeroInfoId());
    partners().setSelectHero(2);
    EXPECT_EQ("", partners().getCurrentHeroInfoId());
    // The references taken above must not be used from here on, because this removes the first
    // partner. One partner is left at index 0, which puts index 1 out of range, and -1 is refused
    // as well; neither refusal changes the list.
    EXPECT_TRUE(partners().removeHeroPartnerAt(0));
    EXPECT_FALSE(partners().removeHeroPartnerAt(1));
    EXPECT_FALSE(partners().removeHeroPartnerAt(-1));
    EXPECT_EQ(std::vector<std::string>{"p2"}, partnerIds());
}

// Practice candidates land in the same list as the partners, which is why partnerIds can read them
// back. Decoding either kind replaces what the other left there.
TEST_F(HeroPartnerDataManagerTest, PracticeListReplies)
{
    HeroPracticeResponse reply;
    reply.mutable_request()->set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_INDEX);
    reply.set_result(HeroPracticeEnum_HeroPracticeResultType_SUCCESS);
    BattleForceBuf* candidate = reply.add_battleforcelist();
    candidate->set_id("c1");
    candidate->set_name("Candidate");
    candidate->set_status(0);
    EXPECT_TRUE(partners().decodeGetHeroPartnerPracticeList(contentOf(reply)));
    EXPECT_EQ(std::vector<std::string>{"c1"}, partnerIds());

    reply.set_result(HeroPracticeEnum_HeroPracticeResultType_FAILURE);
    reply.set_reason("busy");
    // The refused reply gets a different id, so that finding "c1" afterwards proves its candidates
    // were not taken over.
    reply.mutable_battleforcelist(0)->set_id("c2");
    EXPECT_FALSE(partners().decodeGetHeroPartnerPracticeList(contentOf(reply)));
    EXPECT_EQ(std::vector<std::string>{"c1"}, partnerIds());
    ASSERT_NE(nullptr, toastText());
    EXPECT_EQ("busy", *toastText());
}

// The partner list's own mark decides whether a leaving screen's release empties it.
TEST_F(HeroPartnerDataManagerTest, ReleaseKeepsAFreshlyReplacedListOnce)
{
    const std::string two = contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"a", "b"}));

    // The list is empty before this decode, so nothing is being replaced and the release right
    // after it clears the list.
    ASSERT_TRUE(partners().decodeGetHeroPartnerList(two));
    partners().releaseHeroPartnerData();
    EXPECT_EQ(0, partners().getHeroPartnerListSize()) << "a list decoded into an empty one goes at the first release";

    // The first of these two decodes fills the empty list and the second replaces a filled one,
    // which sets the mark. The first release uses the mark up and keeps both partners; the second
    // finds no mark and brings the size from 2 to 0.
    ASSERT_TRUE(partners().decodeGetHeroPartnerList(two));
    ASSERT_TRUE(partners().decodeGetHeroPartnerList(two));
    partners().releaseHeroPartnerData();
    EXPECT_EQ(2, partners().getHeroPartnerListSize()) << "the successor still reads the replaced list";
    partners().releaseHeroPartnerData();
    EXPECT_EQ(0, partners().getHeroPartnerListSize());
}

// Wearing, stripping and dropping out report a refusal in a message box, while buying uses a
// toast. The test keeps one equipment reply and changes its result step by step, so each check
// depends on the fields set before it.
TEST_F(HeroPartnerDataManagerTest, DropOutAndEquipRepliesShowTheirReasonInABox)
{
    HeroResponse dropOut = heroReply(HeroEnum_HeroResulttType_SUCCESS);
    dropOut.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_DropOut);
    EXPECT_TRUE(partners().decodeHeroPartnerDropOut(contentOf(dropOut)));
    EXPECT_EQ(nullptr, messageBoxText());
    dropOut.set_result(HeroEnum_HeroResulttType_SOMETHING_ERR);
    dropOut.set_reason("in battle");
    EXPECT_FALSE(partners().decodeHeroPartnerDropOut(contentOf(dropOut)));
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("in battle", *messageBoxText());
    closeNotices();

    EquipmentResponse equip;
    equip.mutable_request()->set_requesttype(EquipmentEnum_RequestType_TO_EQUIP);
    equip.set_result(EquipmentEnum_ResulttType_Success);
    EXPECT_TRUE(partners().decodeGetHeroToEquit(contentOf(equip)));
    // Stripping accepts the same reply although its request type still says TO_EQUIP.
    EXPECT_TRUE(partners().decodeGetHeroStripEquit(contentOf(equip)));
    // For stripping, NoMore is a refusal like any other, in contrast to the list decoders, where
    // it can end a list successfully.
    equip.set_result(EquipmentEnum_ResulttType_NoMore);
    equip.set_reason("cannot wear");
    EXPECT_FALSE(partners().decodeGetHeroStripEquit(contentOf(equip)));
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("cannot wear", *messageBoxText());
    closeNotices();

    // The purchase accepts NoMore as well and toasts a refusal.
    equip.mutable_request()->set_requesttype(EquipmentEnum_RequestType_BUY_EQUIP);
    // The reply still carries NoMore and the reason "cannot wear" from the strip check, so this
    // also shows that a reason alone does not make a purchase fail.
    EXPECT_TRUE(partners().decodeGetBuyEquipmentResult(contentOf(equip)));
    equip.set_result(EquipmentEnum_ResulttType_Fail);
    equip.set_reason("no money");
    EXPECT_FALSE(partners().decodeGetBuyEquipmentResult(contentOf(equip)));
    // This holds because closeNotices has removed the box of the strip refusal; the purchase
    // itself must not open one.
    EXPECT_EQ(nullptr, messageBoxText());
    ASSERT_NE(nullptr, toastText());
    EXPECT_EQ("no money", *toastText());
}

// The drug list is written into a record that the caller passes in, while the answer to using a
// drug comes back through a reason and a number passed by reference.
TEST_F(HeroPartnerDataManagerTest, DrugReplies)
{
    HeroDrug* drug = HeroDrug::create();
    HeroDrugResponse reply;
    reply.mutable_request()->set_requesttype(HeroDrugEnum_HeroDrugRequestType_Index);
    reply.mutable_request()->set_drugtype(HeroDrugEnum_HeroDrugType_Force);
    // MaxCount still counts as an answer with data: the decoder returns true and fills the record.
    reply.set_result(HeroDrugEnum_HeroDrugResultType_MaxCount);
    reply.mutable_drugbuf()->set_forceadd(5);
    reply.mutable_drugbuf()->set_trickadd(6);
    // The consume count is twice the quality level, so the rows hold 2 and 4. Reading 4 at index 1
    // confirms that the rows keep their order.
    for (int quality = 1; quality <= 2; ++quality) {
        HeroDrugConsumeBuf* row = reply.mutable_drugbuf()->add_consumeitem();
        row->set_qualitylevel(quality);
        row->set_consumecount(quality * 2);
        row->set_maxconsumecount(10);
        row->set_canconsume(1);
    }
    // The reply has no spell add, so this value set by hand must survive the decode.
    drug->spellAdd = 9;
    EXPECT_TRUE(partners().decodeGetHeroPartnerDrugList(contentOf(reply), drug));
    EXPECT_EQ(5, drug->forceAdd);
    EXPECT_EQ(6, drug->trickAdd);
    EXPECT_EQ(9, drug->spellAdd) << "an absent add keeps its value";
    ASSERT_EQ(2u, drug->consumeList->count());
    EXPECT_EQ(4, static_cast<HeroDrugConsume*>(drug->consumeList->objectAtIndex(1))->consumeCount);

    reply.set_result(HeroDrugEnum_HeroDrugResultType_Fail);
    reply.set_reason("drug closed");
    // Without rows in the refused reply, a decoder that cleared or refilled the list before
    // looking at the result would leave a count of 0 instead of 2.
    reply.mutable_drugbuf()->clear_consumeitem();
    EXPECT_FALSE(partners().decodeGetHeroPartnerDrugList(contentOf(reply), drug));
    EXPECT_EQ(2u, drug->consumeList->count());
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("drug closed", *messageBoxText());
    // A null target gives false; the caller needs no check of its own before the call.
    EXPECT_FALSE(partners().decodeGetHeroPartnerDrugList(contentOf(reply), nullptr));

    HeroDrugResponse use;
    use.mutable_request()->set_requesttype(HeroDrugEnum_HeroDrugRequestType_Use);
    use.mutable_request()->set_drugtype(HeroDrugEnum_HeroDrugType_Trick);
    use.set_result(HeroDrugEnum_HeroDrugResultType_Success);
    use.set_finaldata(321);
    std::string reason;
    int finalData = 0;
    EXPECT_TRUE(partners().decodeGetHeroDrugUse(contentOf(use), reason, finalData));
    EXPECT_EQ(321, finalData);
    use.set_result(HeroDrugEnum_HeroDrugResultType_NoDrug);
    use.set_reason("no drug");
    // The refusal carries a final value of its own. It must not reach the caller, whose variable
    // still holds 321 from the successful use.
    use.set_finaldata(1);
    EXPECT_FALSE(partners().decodeGetHeroDrugUse(contentOf(use), reason, finalData));
    EXPECT_EQ("no drug", reason);
    EXPECT_EQ(321, finalData);
}

// The list decoder accepts InTrain as well as Success, and it shows a refusal itself in a message
// box. The three replies share one record, so the later checks tell whether a reply wrote to it.
TEST_F(HeroPartnerDataManagerTest, TrainingListReplies)
{
    HeroTrain* train = HeroTrain::create();
    HeroTrainResponse reply = trainReply(HeroTrainEnum_HeroTrainRequestType_TrainIndex, HeroTrainEnum_HeroTrainResulttType_InTrain);
    *reply.mutable_herotrainbuf() = trainBuffer(6);
    // A delta may be negative: the spell add of -4 has to arrive with its sign.
    setDelta(*reply.mutable_herotrainbuf(), 7, 0, -4);
    EXPECT_TRUE(partners().decodeGetHeroTrainList(contentOf(reply), train));
    EXPECT_EQ(HeroTrainEnum_HeroTrainResulttType_InTrain, train->resultType);
    EXPECT_EQ(6, train->vipLevel);
    EXPECT_EQ(5000000000LL, train->userCoupon);
    EXPECT_EQ(102, train->spellTrainMaxValue);
    EXPECT_EQ(77, train->userPurseSum);
    EXPECT_EQ(7, train->forceTrainAdd);
    EXPECT_EQ(-4, train->spellTrainAdd);

    // Success without a buffer is still true here, unlike in the roll decoder. The result type is
    // written together with the buffer, so InTrain from the previous reply stays.
    HeroTrainResponse bare = trainReply(HeroTrainEnum_HeroTrainRequestType_Save, HeroTrainEnum_HeroTrainResulttType_Success);
    EXPECT_TRUE(partners().decodeGetHeroTrainList(contentOf(bare), train));
    EXPECT_EQ(HeroTrainEnum_HeroTrainResulttType_InTrain, train->resultType) << "no buffer, nothing written";

    // Carries a buffer with VIP level 1, so finding 6 afterwards shows that the result is judged
    // before the buffer is copied.
    HeroTrainResponse refused = trainReply(HeroTrainEnum_HeroTrainRequestType_Cancel, HeroTrainEnum_HeroTrainResulttType_Fail);
    refused.set_resultreason("not now");
    *refused.mutable_herotrainbuf() = trainBuffer(1);
    EXPECT_FALSE(partners().decodeGetHeroTrainList(contentOf(refused), train));
    EXPECT_EQ(6, train->vipLevel);
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("not now", *messageBoxText());
}

// A roll has two ways to fail. A refused result hands its text back through the reason argument
// and shows nothing, whereas a Success that lacks the buffer or the delta returns false and puts
// the text in a message box.
TEST_F(HeroPartnerDataManagerTest, TrainingRollReplies)
{
    HeroTrain* train = HeroTrain::create();
    std::string reason;
    HeroTrainResponse rolled = trainReply(HeroTrainEnum_HeroTrainRequestType_Train, HeroTrainEnum_HeroTrainResulttType_Success);
    *rolled.mutable_herotrainbuf() = trainBuffer(5);
    setDelta(*rolled.mutable_herotrainbuf(), 3, -2, 0);
    EXPECT_TRUE(partners().decodeGetHeroTrain(contentOf(rolled), train, reason));
    EXPECT_EQ(3, train->forceTrainAdd);
    EXPECT_EQ(-2, train->trickTrainAdd);
    EXPECT_EQ(0, train->resultType) << "the roll leaves the list result alone";
    EXPECT_EQ(nullptr, messageBoxText());

    HeroTrainResponse poor = trainReply(HeroTrainEnum_HeroTrainRequestType_Train, HeroTrainEnum_HeroTrainResulttType_NoEnoughCost);
    poor.set_resultreason("too poor");
    EXPECT_FALSE(partners().decodeGetHeroTrain(contentOf(poor), train, reason));
    EXPECT_EQ("too poor", reason);
    EXPECT_EQ(nullptr, messageBoxText()) << "the caller shows a refused roll";

    // The buffer is there but setDelta was not called. The VIP level becomes 8 although the
    // decoder returns false, and the force add stays at 3 from the first roll, so after a failure
    // the record can hold a mix of two replies.
    HeroTrainResponse noDelta = trainReply(HeroTrainEnum_HeroTrainRequestType_Train, HeroTrainEnum_HeroTrainResulttType_Success);
    *noDelta.mutable_herotrainbuf() = trainBuffer(8);
    noDelta.set_resultreason("odd");
    EXPECT_FALSE(partners().decodeGetHeroTrain(contentOf(noDelta), train, reason));
    EXPECT_EQ(8, train->vipLevel) << "what was copied before the missing delta stays";
    EXPECT_EQ(3, train->forceTrainAdd);
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("odd", *messageBoxText());
    closeNotices();

    // With no buffer at all the roll fails too. closeNotices ran before it, so the box found below
    // belongs to this reply and not to the missing delta.
    HeroTrainResponse noBuffer = trainReply(HeroTrainEnum_HeroTrainRequestType_Train, HeroTrainEnum_HeroTrainResulttType_Success);
    noBuffer.set_resultreason("empty");
    EXPECT_FALSE(partners().decodeGetHeroTrain(contentOf(noBuffer), train, reason));
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("empty", *messageBoxText());
}

// The items of one reply are merged into a single record: an item writes the fields it carries and
// leaves the others alone, including values that were there before the decode.
TEST_F(HeroPartnerDataManagerTest, EquipmentDetailKeepsSixCareersAndWhatTheReplyLacks)
{
    HeroPartnerEquipIndex* detail = HeroPartnerEquipIndex::create();
    // Set by hand because the widget block of the reply has tenacity but no crit; it must still be
    // 99 at the end.
    detail->widgetCrit = 99;
    StoreResponse reply;
    reply.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_GetDetail);
    reply.set_result(StoreEnum_StoreResulttType_Success);
    GoodsBuf* goods = reply.add_item();
    goods->set_id("e9");
    goods->set_name("Helm");
    goods->set_recycleprice(120);
    GoodsEquipmentDetailBuf* equipment = goods->mutable_equipmentdetail();
    equipment->set_quality(4);
    equipment->set_enhancename("+3");
    equipment->mutable_condition()->set_level(20);
    // Sends eight careers although the record has room for six. The first six are kept in order,
    // and 7 and 8 are dropped without making the decode fail.
    for (int career = 1; career <= 8; ++career) equipment->mutable_condition()->add_career(career);
    equipment->mutable_equipmenteffect()->set_life(300);
    equipment->mutable_widgeteffectbuf()->set_tenacity(7);
    // This second item has just a sprite id. It adds 808 to the record and must not blank the id
    // and name taken from the first item.
    reply.add_item()->set_spriteid(808);
    EXPECT_TRUE(partners().decodeGetHeroGetEquitIndex(contentOf(reply), detail));
    EXPECT_EQ("e9", detail->id);
    EXPECT_EQ("Helm", detail->name);
    EXPECT_EQ(808, detail->spriteId) << "a later item adds what it carries";
    EXPECT_EQ(120, detail->recyclePrice);
    EXPECT_EQ(4, detail->quality);
    EXPECT_EQ("+3", detail->enhanceName);
    EXPECT_EQ(20, detail->needLevel);
    EXPECT_EQ((std::array<int, 6>{1, 2, 3, 4, 5, 6}), detail->careers);
    EXPECT_EQ(300, detail->equipLife);
    EXPECT_EQ(7, detail->widgetTenacity);
    EXPECT_EQ(99, detail->widgetCrit);

    reply.set_result(StoreEnum_StoreResulttType_Fail);
    reply.set_resultcontent("gone");
    // Changed so that a refused reply which was copied anyway would show up as "Other" in place of
    // "Helm".
    reply.mutable_item(0)->set_name("Other");
    EXPECT_FALSE(partners().decodeGetHeroGetEquitIndex(contentOf(reply), detail));
    EXPECT_EQ("Helm", detail->name);
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("gone", *messageBoxText());
}

// The return value tells whether the reply was accepted, not whether it was applied: a stranger's
// role gives true and leaves the player's name alone.
TEST_F(HeroPartnerDataManagerTest, RoleInfoAppliesOnlyThePlayersOwnRole)
{
    UserInfo& player = *GameDataManager::shareManager()->getPlayerInfo();
    player.name = "old";
    HeroResponse reply = heroReply(HeroEnum_HeroResulttType_SUCCESS);
    reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
    reply.mutable_rolebuf()->set_userid("someone else");
    reply.mutable_rolebuf()->set_name("stranger");
    EXPECT_TRUE(partners().decodeGetHeroPartnerIndex(contentOf(reply)));
    EXPECT_EQ("old", player.name);
    reply.mutable_rolebuf()->set_userid("me");
    reply.mutable_rolebuf()->set_name("mine");
    EXPECT_TRUE(partners().decodeGetHeroPartnerIndex(contentOf(reply)));
    EXPECT_EQ("mine", player.name);

    reply.set_result(HeroEnum_HeroResulttType_FAIL);
    reply.set_reason("later");
    // The user id is still "me", so the failed result is the one thing that keeps this name from
    // being applied.
    reply.mutable_rolebuf()->set_name("refused");
    EXPECT_FALSE(partners().decodeGetHeroPartnerIndex(contentOf(reply)));
    EXPECT_EQ("mine", player.name);
    ASSERT_NE(nullptr, messageBoxText());
    EXPECT_EQ("later", *messageBoxText());
}

// The offer is passed as a message and not as a serialized reply. Current and original price are
// separate blocks, and a currency missing from a block reads as 0, as the current shenbi does.
TEST_F(HeroPartnerDataManagerTest, SalesItemOffer)
{
    SalesItem offer;
    offer.set_id("s1");
    offer.set_title("Offer");
    offer.set_name("Boots");
    offer.set_spriteid(77);
    offer.set_count(2);
    offer.mutable_current()->set_coupon(300);
    offer.mutable_original()->set_coupon(500);
    offer.mutable_original()->set_shenbi(5);
    EXPECT_TRUE(partners().decodeGetScalesItemData(offer));
    // The reference is kept across the second decode on purpose. The holder refills the same
    // object, so anyone who holds it sees the new offer in place of the old one.
    HeroPartnerScaleItem& item = *partners().getSalesItemData();
    EXPECT_EQ("s1", item.id);
    EXPECT_EQ("Offer", item.title);
    EXPECT_EQ("Boots", item.name);
    EXPECT_EQ(77, item.spriteId);
    EXPECT_EQ(2, item.count);
    EXPECT_EQ(300, item.currentPrice.coupon);
    EXPECT_EQ(0, item.currentPrice.shenbi);
    EXPECT_EQ(500, item.basePrice.coupon);
    EXPECT_EQ(5, item.basePrice.shenbi);

    // Has no price blocks. The first offer left 300 and 5 in the item, so reading 0 proves that
    // the item is cleaned before it is filled; the drug and equipment records, by contrast, keep
    // what a reply lacks.
    SalesItem cheaper;
    cheaper.set_id("s2");
    cheaper.set_title("");
    cheaper.set_name("Hat");
    cheaper.set_spriteid(78);
    cheaper.set_count(1);
    EXPECT_TRUE(partners().decodeGetScalesItemData(cheaper));
    EXPECT_EQ(&item, partners().getSalesItemData()) << "the one sales item is refilled";
    EXPECT_EQ("Hat", item.name);
    EXPECT_EQ(0, item.currentPrice.coupon) << "the clean cleared the old prices";
    EXPECT_EQ(0, item.basePrice.shenbi);
}

// Builds a page of the wear list with one filled item per id. It sets neither a selection type nor
// a reason, so a test that depends on one adds it to the result.
EquipmentResponse equipmentPage(EquipmentEnum_ResulttType result, std::vector<const char*> ids)
{
    EquipmentResponse reply;
    reply.mutable_request()->set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
    reply.set_result(result);
    for (const char* id : ids) {
        equipmenttest::fillItem(reply.add_equipmentbuf(), id);
    }
    return reply;
}

// Gives an empty vector both when there is no wear entry and when the entry has no items. Where
// the difference matters, check getHeroPartnerEquitAt(0) as well.
std::vector<std::string> wornChoiceIds()
{
    std::vector<std::string> ids;
    HeroPartnerWearEquitment* entry = partners().getHeroPartnerEquitAt(0);
    if (!entry) return ids;
    for (std::size_t i = 0; i < entry->equipmentList->count(); ++i) {
        ids.push_back(static_cast<Equipment*>(entry->equipmentList->objectAtIndex(i))->id);
    }
    return ids;
}

// The mark that saves a replaced partner list must depend on partner list decodes alone. Each half
// puts a clean of the sales item and a new wear list between decode and release; the first half
// expects the mark to survive them, the second expects that they do not set it.
TEST_F(HeroPartnerDataManagerTest, CleansOfTheSalesItemOrTheWearListLeaveThePartnerListsMark)
{
    const std::string two = contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"a", "b"}));
    const std::string wearPage = contentOf(equipmentPage(EquipmentEnum_ResulttType_NoMore, {"A"}));
    // The second round starts from the empty list the first one ended with, so it also shows that
    // no mark is left over.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(two));
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(two));
        partners().cleanSalesItemData();
        ASSERT_TRUE(partners().decodeGetHeroGetEquitList(wearPage));
        partners().releaseHeroPartnerData();
        EXPECT_EQ(2, partners().getHeroPartnerListSize()) << "the replaced list is kept once";

        // Replaces the two kept partners with none. The next decode then meets an empty list and
        // must end without a mark, so the release takes the size from 2 to 0.
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {}))));
        ASSERT_TRUE(partners().decodeGetHeroPartnerList(two));
        partners().cleanSalesItemData();
        ASSERT_TRUE(partners().decodeGetHeroGetEquitList(wearPage));
        partners().releaseHeroPartnerData();
        EXPECT_EQ(0, partners().getHeroPartnerListSize()) << "a list decoded into an empty one goes";
    }
}

// Items go to the front one at a time, so a page comes out reversed and later pages stand before
// earlier ones: A, B, C gives C, B, A, and adding D, E gives E, D, C, B, A.
TEST_F(HeroPartnerDataManagerTest, WearListPagesGoInFrontInReverseOrder)
{
    // NoMore on a page with items is a success: the items are stored, the page number is 1 and the
    // entry is marked as having no further page.
    EquipmentResponse first = equipmentPage(EquipmentEnum_ResulttType_NoMore, {"A", "B", "C"});
    first.set_selectrestype(EquipmentEnum_EquipmentSelectResType_EQUIPMENT_PAGE);
    EXPECT_TRUE(partners().decodeGetHeroGetEquitList(contentOf(first)));
    EXPECT_EQ(EquipmentEnum_EquipmentSelectResType_EQUIPMENT_PAGE, partners().getSelectResType());
    EXPECT_EQ((std::vector<std::string>{"C", "B", "A"}), wornChoiceIds());
    EXPECT_EQ(1, partners().getHeroPartnerEquitAt(0)->pageNo);
    EXPECT_TRUE(partners().getHeroPartnerEquitAt(0)->noMore);
    EXPECT_EQ(nullptr, partners().getHeroPartnerEquitAt(1));

    // A further page answered with Success takes the end mark off again. The page number stays at
    // 1, so whoever asks for the next page has to advance it.
    EXPECT_TRUE(partners().decodeGetHeroAddEquitList(contentOf(equipmentPage(EquipmentEnum_ResulttType_Success, {"D", "E"}))));
    EXPECT_EQ((std::vector<std::string>{"E", "D", "C", "B", "A"}), wornChoiceIds());
    EXPECT_FALSE(partners().getHeroPartnerEquitAt(0)->noMore);
    EXPECT_EQ(1, partners().getHeroPartnerEquitAt(0)->pageNo) << "the chooser counts its pages";

    // A page without items ends the paging.
    EXPECT_FALSE(partners().decodeGetHeroAddEquitList(contentOf(equipmentPage(EquipmentEnum_ResulttType_Success, {}))));
    EXPECT_TRUE(partners().getHeroPartnerEquitAt(0)->noMore);
    // The decoder returned false for the empty page, yet the five items already collected are
    // untouched.
    EXPECT_EQ(5u, wornChoiceIds().size());

    // A first page with Success and nothing in it: one entry of page 0 with no further page.
    EXPECT_TRUE(partners().decodeGetHeroGetEquitList(contentOf(equipmentPage(EquipmentEnum_ResulttType_Success, {}))));
    ASSERT_NE(nullptr, partners().getHeroPartnerEquitAt(0));
    EXPECT_EQ(0, partners().getHeroPartnerEquitAt(0)->pageNo);
    EXPECT_TRUE(partners().getHeroPartnerEquitAt(0)->noMore);
    EXPECT_EQ(std::vector<std::string>{}, wornChoiceIds());
    EXPECT_EQ(EquipmentEnum_EquipmentSelectResType_EQUIPMENT_PAGE, partners().getSelectResType())
        << "a reply without the selection keeps the last one";
}

// Runs the same refusal through the decoder of the first page and that of further pages. The
// refused page carries an item "X", which must not join or replace "A".
TEST_F(HeroPartnerDataManagerTest, WearListRefusalsShowTheirReasonAndKeepTheList)
{
    ASSERT_TRUE(partners().decodeGetHeroGetEquitList(contentOf(equipmentPage(EquipmentEnum_ResulttType_Success, {"A"}))));
    for (const bool further : {false, true}) {
        SCOPED_TRACE(further ? "further page" : "first page");
        EquipmentResponse refused = equipmentPage(EquipmentEnum_ResulttType_Fail, {"X"});
        refused.set_reason("not now");
        EXPECT_FALSE(further ? partners().decodeGetHeroAddEquitList(contentOf(refused))
                             : partners().decodeGetHeroGetEquitList(contentOf(refused)));
        ASSERT_NE(nullptr, messageBoxText());
        EXPECT_EQ("not now", *messageBoxText());
        EXPECT_EQ(std::vector<std::string>{"A"}, wornChoiceIds());
        // Both rounds expect the same text, so a box left open by the first would hide a missing
        // one in the second.
        closeNotices();
    }
}

// A reply with the BUY selection takes another path than a plain empty page. The latter leaves one
// entry of page 0, while this one leaves no entry at all and fills the sales item from the offer
// inside the reply.
TEST_F(HeroPartnerDataManagerTest, ABuyAnswerFillsTheSalesItemAndLeavesTheWearListEmpty)
{
    // Stores an entry first, so that the null entry expected below proves a removal and not just
    // an untouched start.
    ASSERT_TRUE(partners().decodeGetHeroGetEquitList(contentOf(equipmentPage(EquipmentEnum_ResulttType_Success, {"A"}))));
    EquipmentResponse offer = equipmentPage(EquipmentEnum_ResulttType_Success, {});
    offer.set_selectrestype(EquipmentEnum_EquipmentSelectResType_BUY);
    offer.mutable_salesitem()->set_id("s1");
    offer.mutable_salesitem()->set_name("Boots");
    offer.mutable_salesitem()->set_title("For the road");
    offer.mutable_salesitem()->set_spriteid(77);
    offer.mutable_salesitem()->set_count(1);
    offer.mutable_salesitem()->mutable_current()->set_coupon(300);
    offer.mutable_salesitem()->mutable_original()->set_coupon(500);
    EXPECT_TRUE(partners().decodeGetHeroGetEquitList(contentOf(offer)));
    EXPECT_EQ(EquipmentEnum_EquipmentSelectResType_BUY, partners().getSelectResType());
    EXPECT_EQ(nullptr, partners().getHeroPartnerEquitAt(0));
    EXPECT_EQ("Boots", partners().getSalesItemData()->name);
    EXPECT_EQ(300, partners().getSalesItemData()->currentPrice.coupon);
}

} // namespace heropartnerdatamanagertest
} // namespace
