/*
 * Checks how the EmBattleDataManager of the hub turns EmbattleResponse bytes into its two lists,
 * the heroes and the places, and what refusals, unreadable content and releases do to them.
 * indexReply() and refusal() build the messages, and heroIds() reads the heroes back in stored
 * order. Each test first decodes an accepted index reply, so that the lists are in a known state
 * before the step it is about. Both lists share one flag that can make a release keep its data, so
 * the order of decodes and releases matters.
 */
#include "AppShell/ScenesManager.h"
#include "Data/EmBattleDataManager.h"
#include "Data/EmBattleIndex.h"
#include "Data/EmBattlePlace.h"
#include "Data/GameDataManager.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "support/GameReplies.h"
#include "support/ScreenFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Label.h"

#include "EmbattleService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::contentOf;

EmBattleDataManager& formation()
{
    return *GameDataManager::shareManager()->getEmBattleDataManager();
}

struct Hero {
    std::string id;
    // -1: the entry carries no place number.
    int index = -1;
};

// Free and placed heroes go into separate fields of the reply, each in the order given. The
// numbers for level and sprites are the same for every hero, so heroes differ by id, name and
// place only.
EmbattleResponse indexReply(const std::vector<Hero>& free, const std::vector<Hero>& placed, int placeCount = 6)
{
    EmbattleResponse reply;
    reply.mutable_request()->set_requesttype(EmbattleEnum_EmbattleRequestType_Index);
    reply.set_resulttype(EmbattleEnum_EmbattleResulttType_Success);
    auto fill = [](EmbattleBuf* entry, const Hero& hero) {
        entry->set_id(hero.id);
        entry->set_name("name of " + hero.id);
        entry->set_level(10);
        entry->set_spriteid(100);
        entry->set_headspriteid(200);
        entry->set_highlightspriteid(300);
        // Place 0 is a real place, so only a negative number means that the field is left out:
        // {"p2", 0} writes a 0, {"p1"} writes nothing.
        if (hero.index >= 0) entry->set_index(hero.index);
    };
    for (const Hero& hero : free) fill(reply.add_freeembattlebuf(), hero);
    for (const Hero& hero : placed) fill(reply.add_inembattlebuf(), hero);
    for (int i = 0; i < placeCount; ++i) {
        StatusBuf* place = reply.add_statusbuf();
        place->set_index(i);
        // Places 0 to 3 are open with open level 0. With the default count, places 4 and 5 are
        // locked and open at levels 24 and 25.
        place->set_status(i < 4 ? 1 : 0);
        place->set_openlevel(i < 4 ? 0 : 20 + i);
    }
    return reply;
}

// The reason must be a real string, as it goes straight into the message. No heroes or places are
// added.
EmbattleResponse refusal(EmbattleEnum_EmbattleRequestType type, const char* reason)
{
    EmbattleResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_resulttype(EmbattleEnum_EmbattleResulttType_Fail);
    reply.set_failreason(reason);
    return reply;
}

std::vector<std::string> heroIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < formation().getEmBattleIndexSize(); ++i) ids.push_back(formation().getEmBattleIndexAt(i)->id);
    return ids;
}

// Over a running scene, so that the message box of a refusal can be seen.
class EmBattleDataManagerTest : public testsupport::ScreenFixture {
protected:
    EmBattleDataManagerTest() { ScenesManager::shareManage(); }
    ~EmBattleDataManagerTest() override { engine::AutoreleasePool::current().drain(); }

    // Returns a pointer so that null can mean that no box was shown, which differs from a box with
    // an empty text. The string belongs to the label of the box, so it has to be read before the
    // layers are removed.
    const std::string* messageBoxText() const
    {
        WindowsTips* box = lastShown<WindowsTips>();
        return box ? &box->getMessageLabel()->getString() : nullptr;
    }
};

TEST_F(EmBattleDataManagerTest, AnIndexReplyListsTheFreeHeroesFirstThenThePlacedOnes)
{
    // The place numbers are deliberately out of order. The expected ids show that the placed
    // heroes keep the order of the reply and are not sorted by place.
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(
        contentOf(indexReply({{"f1"}, {"f2"}, {"f3"}}, {{"p1", 3}, {"p2", 0}, {"p3", 5}, {"p4", 1}}))));
    EXPECT_EQ((std::vector<std::string>{"f1", "f2", "f3", "p1", "p2", "p3", "p4"}), heroIds());

    // A free hero has place -1, while p1 to p4 keep the 3, 0, 5 and 1 they were sent with. The
    // saved place starts out equal to the current one.
    const int places[] = {-1, -1, -1, 3, 0, 5, 1};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const EmBattleIndex* hero = formation().getEmBattleIndexAt(i);
        EXPECT_EQ(places[i], hero->placeIndex);
        EXPECT_EQ(places[i], hero->savedPlaceIndex);
        // The screen numbers the free heroes when it lays them out.
        EXPECT_EQ(i < 3 ? 0 : -1, hero->reserveIndex);
        EXPECT_EQ(i < 3 ? 0 : -1, hero->savedReserveIndex);
        EXPECT_EQ("name of " + hero->id, hero->name);
        EXPECT_EQ(10, hero->level);
        EXPECT_EQ(100, hero->spriteId);
        EXPECT_EQ(200, hero->headSpriteId);
        EXPECT_EQ(300, hero->highLightSpriteId);
        EXPECT_EQ(nullptr, hero->card);
    }

    ASSERT_EQ(6, formation().getEmBattlePlaceSize());
    const EmBattlePlace* locked = formation().getEmBattlePlaceAt(5);
    EXPECT_EQ(5, locked->index);
    EXPECT_TRUE(locked->isLocked());
    // Place 5 was sent with open level 20 + 5.
    EXPECT_EQ(25, locked->openLevel);
    EXPECT_FALSE(formation().getEmBattlePlaceAt(0)->isLocked());
}

TEST_F(EmBattleDataManagerTest, APlacedEntryWithoutAPlaceNumberStandsOnTheFirstPlace)
{
    // The list an entry comes in decides what a left-out number means: here, among the placed
    // heroes, it becomes place 0, while a free hero without one gets -1.
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(contentOf(indexReply({}, {{"p1"}}))));
    ASSERT_EQ(1, formation().getEmBattleIndexSize());
    EXPECT_EQ(0, formation().getEmBattleIndexAt(0)->placeIndex);
    EXPECT_EQ(0, formation().getEmBattleIndexAt(0)->savedPlaceIndex);
    EXPECT_EQ(-1, formation().getEmBattleIndexAt(0)->reserveIndex);
}

TEST_F(EmBattleDataManagerTest, ARefusalShowsItsReasonAndKeepsTheListsOfTheLastIndex)
{
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(contentOf(indexReply({{"f1"}}, {{"p1", 2}}))));
    struct Case {
        const char* name;
        // A pointer to member function, so that both decoders run through the same checks.
        bool (EmBattleDataManager::*decode)(std::string);
        EmbattleEnum_EmbattleRequestType type;
    };
    const Case cases[] = {
        {"index", &EmBattleDataManager::decodeGetEmBattleIndex, EmbattleEnum_EmbattleRequestType_Index},
        {"change", &EmBattleDataManager::decodeGetEmBattle, EmbattleEnum_EmbattleRequestType_Embattle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the box of the previous round, so that the null check below speaks for this
        // round alone. The texts "no index" and "no change" differ for the same reason.
        ScenesManager::shareManage()->removeAllSubLayer();
        EXPECT_FALSE((formation().*c.decode)(contentOf(refusal(c.type, std::string("no ").append(c.name).c_str()))));
        ASSERT_NE(nullptr, messageBoxText());
        EXPECT_EQ(std::string("no ") + c.name, *messageBoxText());
        EXPECT_EQ((std::vector<std::string>{"f1", "p1"}), heroIds());
        EXPECT_EQ(6, formation().getEmBattlePlaceSize());
    }
}

TEST_F(EmBattleDataManagerTest, EmptyOrUnreadableRepliesChangeNothingAndShowNothing)
{
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(contentOf(indexReply({{"f1"}}, {}))));
    for (const std::string& content : {std::string(), std::string("\xff\xff\xff", 3)}) {
        EXPECT_FALSE(formation().decodeGetEmBattleIndex(content));
        EXPECT_FALSE(formation().decodeGetEmBattle(content));
    }
    // One check after the loop covers all four decodes, as nothing in this test takes a box away.
    EXPECT_EQ(nullptr, messageBoxText());
    EXPECT_EQ((std::vector<std::string>{"f1"}), heroIds());
}

TEST_F(EmBattleDataManagerTest, AnAcceptedChangeLeavesTheListsAlone)
{
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(contentOf(indexReply({{"f1"}}, {}))));
    // The accepted change carries heroes of its own. If the decoder read lists from such a reply,
    // "other" and p9 would replace f1.
    EmbattleResponse accepted = indexReply({{"other"}}, {{"p9", 4}});
    accepted.mutable_request()->set_requesttype(EmbattleEnum_EmbattleRequestType_Embattle);
    EXPECT_TRUE(formation().decodeGetEmBattle(contentOf(accepted)));
    EXPECT_EQ((std::vector<std::string>{"f1"}), heroIds());
}

TEST_F(EmBattleDataManagerTest, PositionsOutsideTheListsGiveNull)
{
    // With one hero and two places, position 1 is already past the end of the heroes but still the
    // last valid place.
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(contentOf(indexReply({{"f1"}}, {}, 2))));
    EXPECT_EQ(nullptr, formation().getEmBattleIndexAt(-1));
    EXPECT_EQ(nullptr, formation().getEmBattleIndexAt(1));
    EXPECT_EQ(nullptr, formation().getEmBattlePlaceAt(-1));
    EXPECT_EQ(nullptr, formation().getEmBattlePlaceAt(2));
    EXPECT_NE(nullptr, formation().getEmBattlePlaceAt(1));
}

// The flag both lists share: after two decodes in a row the place list was cleaned last with
// entries in it, so the first release keeps the heroes and the second empties the places.
TEST_F(EmBattleDataManagerTest, ReleasingAfterTwoDecodesKeepsTheHeroesAndEmptiesThePlaces)
{
    const std::string content = contentOf(indexReply({{"f1"}}, {{"p1", 0}}));
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(content));
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(content));
    formation().releaseEmBattleData();
    formation().releaseEmBattlePlaceData();
    EXPECT_EQ(2, formation().getEmBattleIndexSize());
    EXPECT_EQ(0, formation().getEmBattlePlaceSize());
    // The first release used up the flag when it kept the heroes, so asking once more empties
    // them.
    formation().releaseEmBattleData();
    EXPECT_EQ(0, formation().getEmBattleIndexSize());
}

TEST_F(EmBattleDataManagerTest, AfterOneDecodeTheReleasesEmptyBothLists)
{
    // This relies on both lists being empty beforehand. The clean in the decode then finds no
    // entries and leaves the flag down, so the very first release empties the heroes.
    ASSERT_TRUE(formation().decodeGetEmBattleIndex(contentOf(indexReply({{"f1"}}, {{"p1", 0}}))));
    formation().releaseEmBattleData();
    formation().releaseEmBattlePlaceData();
    EXPECT_EQ(0, formation().getEmBattleIndexSize());
    EXPECT_EQ(0, formation().getEmBattlePlaceSize());
}

} // namespace
