/*
 * Drives the drug recipe screen against a scripted loopback server and checks what it draws, sends
 * and remembers. Each test opens the screen from a force list decoded straight into the shared
 * data, so opening sends no synthesis request and the first one a test provokes has index 0. A
 * reply has to be scripted before the tap that asks for it, after which the test steps frames
 * until the traffic settles. Outcomes are then read from the screen's getters, its ingredient
 * nodes, the message boxes and toasts, and the requests the server recorded.
 */
#include "scene_synthesis/SynthesisFixture.h"

#include "Data/MaterialData.h"
#include "Scene/Material/MaterialSubLayer.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "MaterialService.pb.h"

#include <gtest/gtest.h>

namespace {

using synthesistest::addRecipe;
using synthesistest::Ingredient;
using synthesistest::recipePage;
using synthesistest::synthesized;

class SynthesisDrugSceneTest : public SynthesisFixture {
protected:
    // A force list whose recipe 0 needs `ingredients` ingredients, then `more` complete recipes.
    static SythesisResponse listWith(const std::vector<Ingredient>& ingredients, bool completed, int more = 1,
                                     int type = kForce)
    {
        // The list is page 1 of its type. In an ingredient pair the first number is the amount
        // needed and the second the amount owned, so {3, 5} is drawn as "5/3".
        SythesisResponse reply = synthesistest::reply(kIndex, type, 1);
        addRecipe(reply, "first", completed, ingredients);
        for (int i = 0; i < more; ++i) addRecipe(reply, "more" + std::to_string(i), true, {{1, 1}, {1, 1}});
        return reply;
    }
    SynthesisDrugScene* openDrugs(const SythesisResponse& forceList)
    {
        SynthesisScene* screen = openSynthesis(forceList);
        return screen ? screen->getDrugScene() : nullptr;
    }

    static std::vector<engine::Point> nodePlaces(SynthesisDrugScene* drugs)
    {
        std::vector<engine::Point> places;
        for (const auto& node : drugs->getMaterialNodes()) places.push_back(node->getPosition());
        return places;
    }
    // The counts label of ingredient node k.
    static engine::Label* countsOf(SynthesisDrugScene* drugs, std::size_t k)
    {
        engine::Node* node = drugs->getMaterialNodes().at(k);
        // The label is found by its type, since only the icon is looked up by tag; the first label
        // among the children wins and null means there is none.
        for (engine::Node* child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
        }
        return nullptr;
    }
    static void touchAt(SynthesisDrugScene* drugs, const engine::Point& inScreen)
    {
        testsupport::TouchInjector::tap(drugs->convertToWorldSpace(inScreen));
    }
    // Null covers two cases: the table has no cell at the index, or the cell's first child is not
    // a button, as for the eighth recipe.
    static engine::ControlButton* qualityButton(SynthesisDrugScene* drugs, unsigned int index)
    {
        CUITableViewCell* cell = drugs->getQualityTable()->cellAtIndex(index);
        return cell ? dynamic_cast<engine::ControlButton*>(cell->getFirstChild()) : nullptr;
    }
    static std::string qualityTitle(SynthesisDrugScene* drugs, unsigned int index)
    {
        engine::ControlButton* button = qualityButton(drugs, index);
        auto* title = button ? dynamic_cast<engine::Label*>(button->getTitleLabel()) : nullptr;
        return title ? title->getString() : "<no button>";
    }
    void pressBegin(SynthesisDrugScene* drugs) { tap(member<engine::ControlButton>(drugs, "m_OnBeginButton")); }
    // Finds a tab by its layout member name. m_OnForceMenu, m_OnTrickMenu and m_OnSpellMenu lead
    // to the force, skill and spell lists.
    static engine::MenuItemImage* tab(SynthesisDrugScene* drugs, const char* name)
    {
        return member<engine::MenuItemImage>(drugs, name);
    }
};

TEST_F(SynthesisDrugSceneTest, IngredientsStandInTwoThreeOrFourPlacesAndFewerThanTwoShowNone)
{
    const std::vector<engine::Point> four = {{140, 390}, {340, 390}, {140, 260}, {340, 260}};
    const std::vector<engine::Point> three = {{240, 390}, {140, 260}, {340, 260}};
    const std::vector<engine::Point> two = {{240, 260}, {240, 342}};
    struct Case {
        int ingredients;
        std::vector<engine::Point> places;
    };
    // One ingredient gets no node at all, and a fifth is left out because there are four places at
    // most.
    const Case cases[] = {{1, {}}, {2, two}, {3, three}, {4, four}, {5, four}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ingredients);
        std::vector<Ingredient> needs;
        for (int k = 0; k < c.ingredients; ++k) needs.push_back({3, k < 2 ? 5 : 1});
        SynthesisDrugScene* drugs = openDrugs(listWith(needs, true));
        ASSERT_NE(nullptr, drugs);
        EXPECT_EQ(c.places, nodePlaces(drugs));
        // The completed flag is true in each case. With three ingredients the last one reads 1/3
        // and the result is still true, so the flag decides and not the counts; with one
        // ingredient the result is false despite the flag.
        EXPECT_EQ(c.ingredients >= 2, drugs->isMaterialsEnough());
        for (std::size_t k = 0; k < c.places.size(); ++k) {
            engine::Node* node = drugs->getMaterialNodes()[k];
            EXPECT_EQ(drugs, node->getParent());
            EXPECT_EQ(engine::Size(90, 90), node->getContentSize());
            auto* icon = dynamic_cast<engine::Sprite*>(node->getChildByTag(SynthesisDrugScene::kIconTag));
            ASSERT_NE(nullptr, icon);
            // The icon carries the very ingredient object of the decoded page, so this compares
            // pointers and proves that node k belongs to ingredient k.
            EXPECT_EQ(page()->getDstAt(0)->getSrcItemAt(static_cast<int>(k)), icon->getUserObject());
            engine::Label* counts = countsOf(drugs, k);
            ASSERT_NE(nullptr, counts);
            EXPECT_EQ(k < 2 ? "5/3" : "1/3", counts->getString());
            EXPECT_EQ(k < 2 ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0), counts->getColor());
            EXPECT_EQ(engine::Point(22.5f, 22.5f), counts->getPosition());
        }
    }
}

TEST_F(SynthesisDrugSceneTest, TheSecondOfTwoStands82PointsAboveTheFirstWhereverTheFilePutsIt)
{
    SynthesisDrugScene* drugs = openDrugs(listWith({{1, 1}, {1, 1}}, true));
    ASSERT_NE(nullptr, drugs);
    // The second place gets numbers far from the expected result, so a screen that used them would
    // fail the final check.
    const std::pair<const char*, float> properties[] = {{"f_TwoForFirstPlaceX", 100.0f},
                                                        {"f_TwoForFirstPlaceY", 200.0f},
                                                        {"f_TwoForSecondPlaceX", 400.0f},
                                                        {"f_TwoForSecondPlaceY", 500.0f}};
    for (const auto& [name, value] : properties) {
        EXPECT_TRUE(drugs->assignCustomProperty(drugs, name, engine::LayoutPropertyValue::ofFloat(value, "")));
    }
    EXPECT_FALSE(drugs->assignCustomProperty(drugs, "f_FiveForFirstPlaceX", engine::LayoutPropertyValue::ofFloat(1, "")));
    drugs->updateMetariaImage(0);
    // The second place takes x = 100 from the first and y = 200 + 82 = 282; its own 400 and 500
    // have no effect.
    EXPECT_EQ((std::vector<engine::Point>{{100, 200}, {100, 282}}), nodePlaces(drugs));
}

TEST_F(SynthesisDrugSceneTest, ATouchStrictlyInsideAnIngredientAsksWhereItIsObtained)
{
    SynthesisDrugScene* drugs = openDrugs(listWith({{3, 1}, {2, 2}}, false));
    ASSERT_NE(nullptr, drugs);
    const engine::Point second(240, 342);
    // A node is 90 points wide and high around its centre, so 45 points away is exactly on its
    // edge, which does not count as inside. The 44 used below does.
    for (const engine::Point& border : {engine::Point(second.x + 45, second.y), engine::Point(second.x, second.y + 45)}) {
        touchAt(drugs, border);
        m_engine.stepFrame();
    }
    EXPECT_TRUE(nothingSentSince(kMaterial, 0));
    EXPECT_EQ(SynthesisDrugScene::kForce, drugs->getRequestState());

    MaterialResponse places;
    places.mutable_request()->set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
    places.set_result(MaterialEnum_MaterialResultType_Success);
    PlaceToObtain* place = places.add_placetoobtain();
    place->set_desc("the hills");
    place->set_copytype(MaterialEnum_MaterialCopyType_NORMAL_COPY);
    place->set_mapid("map1");
    place->set_checkpointid("cp1");
    place->set_cango(true);
    answerCommand(kMaterial, places);
    // (284, 386) lies inside the second node only, as the first one reaches up to y = 260 + 45 =
    // 305.
    touchAt(drugs, engine::Point(second.x + 44, second.y + 44));
    EXPECT_EQ(SynthesisDrugScene::kMaterialLookup, drugs->getRequestState());
    EXPECT_TRUE(loadingShown());
    const MaterialRequest asked = requestOf<MaterialRequest>(kMaterial, 0);
    EXPECT_EQ("first-m1", asked.goodmodelid());
    // The reply carries only places, so the name, sprite id and description must come from the
    // touched ingredient.
    const MaterialData& material = *GameDataManager::shareManager()->getMaterialData();
    EXPECT_EQ("first part 1", material.materialName);
    EXPECT_EQ(23001, material.materialSpriteId);
    EXPECT_EQ("about first part 1", material.materialDescription);
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<MaterialSubLayer>() != nullptr; }));
    // The state does not fall back to the force tab once the reply is handled, and Begin stays
    // without effect until a tab is tapped.
    EXPECT_EQ(SynthesisDrugScene::kMaterialLookup, drugs->getRequestState());

    // Takes the first popup away, so that finding none at the end proves the failure opened none.
    ScenesManager::shareManage()->removeAllSubLayer();
    places.set_result(MaterialEnum_MaterialResultType_Fail);
    places.set_failreason("nowhere to be found");
    answerCommand(kMaterial, places);
    touchAt(drugs, engine::Point(240, 260));
    ASSERT_TRUE(stepUntil([&] { return !toasts(drugs).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"nowhere to be found"}, toasts(drugs));
    EXPECT_EQ("first-m0", requestOf<MaterialRequest>(kMaterial, 1).goodmodelid());
    EXPECT_EQ(nullptr, newestOnRunningScene<MaterialSubLayer>());
}

TEST_F(SynthesisDrugSceneTest, BeginNeedsACompleteRecipeOneSynthesisAtATimeAndATab)
{
    SynthesisDrugScene* drugs = openDrugs(listWith({{3, 1}, {2, 2}}, false));
    ASSERT_NE(nullptr, drugs);
    pressBegin(drugs);
    EXPECT_EQ(std::vector<std::string>{"材料不足"}, toasts(drugs));
    EXPECT_TRUE(nothingSentSince(kSynthesis, 0));

    // The second recipe is complete; its synthesis is held at the server.
    answer(kSynthesize, kForce, 0, synthesized(kForce, SythesisEnum_SythesisResultType_Success, "made"), true);
    tapRow(drugs->getQualityTable(), 1);
    ASSERT_TRUE(drugs->isMaterialsEnough());
    pressBegin(drugs);
    EXPECT_TRUE(drugs->isSynthesizing());
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSynthesis) == 1; }));
    // Calls the handler directly, so the refusal is shown to come from the handler and not from
    // something above the button that swallows the touch.
    drugs->onBeginButton(nullptr, 0);
    EXPECT_TRUE(nothingSentSince(kSynthesis, 1)) << "one synthesis at a time";
    const SythesisRequest sent = synthesisRequest(0);
    EXPECT_EQ(kSynthesize, sent.requesttype());
    EXPECT_EQ(kForce, sent.synthetizetype());
    EXPECT_EQ("more0", sent.synthesisid());
    // Zero is also the default, so has_pageno() is what proves that the field was sent.
    EXPECT_TRUE(sent.has_pageno());
    EXPECT_EQ(0, sent.pageno());
    // Must come before the wait, which cannot finish while a reply is held. The two requests are
    // the synthesis and the list reload it triggers.
    server().releaseHeldReplies();
    ASSERT_TRUE(awaitSynthesisReplies(2));
    ScenesManager::shareManage()->removeAllSubLayer();

    // After a material lookup Begin waits for a tab.
    answerCommand(kMaterial, MaterialResponse());
    touchAt(drugs, engine::Point(240, 260));
    // The empty reply still ends the lookup and takes the overlay down, so only the state can hold
    // Begin back.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kMaterial) == 1 && !loadingShown(); }));
    EXPECT_EQ(SynthesisDrugScene::kMaterialLookup, drugs->getRequestState());
    pressBegin(drugs);
    EXPECT_TRUE(nothingSentSince(kSynthesis, 2));
    EXPECT_FALSE(drugs->isSynthesizing());
}

TEST_F(SynthesisDrugSceneTest, ASkillSynthesisReloadsTheSkillListKeepsTheRecipeAndShowsTheServersText)
{
    SynthesisDrugScene* drugs = openDrugs(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, drugs);
    answerList(kSkill, recipePage(kSkill, 1, 3, "s"));
    // A synthesis is scripted under page 0 and a list under page 1, matching the page number each
    // request sends.
    answer(kSynthesize, kSkill, 0, synthesized(kSkill, SythesisEnum_SythesisResultType_Success, "炼成 result s2"));
    tap(tab(drugs, "m_OnTrickMenu"));
    ASSERT_TRUE(awaitSynthesisReplies(1));
    EXPECT_EQ(SynthesisDrugScene::kSkill, drugs->getRequestState());
    EXPECT_TRUE(tab(drugs, "m_OnTrickMenu")->isSelected());
    EXPECT_FALSE(tab(drugs, "m_OnForceMenu")->isSelected());
    tapRow(drugs->getQualityTable(), 2);
    pressBegin(drugs);
    // Three requests in all: the skill list, the synthesis and the reload.
    ASSERT_TRUE(awaitSynthesisReplies(3));
    EXPECT_EQ(kSynthesize, synthesisRequest(1).requesttype());
    EXPECT_EQ(kSkill, synthesisRequest(1).synthetizetype());
    EXPECT_EQ("s2", synthesisRequest(1).synthesisid());
    const SythesisRequest reload = synthesisRequest(2);
    EXPECT_EQ(kIndex, reload.requesttype());
    EXPECT_EQ(kSkill, reload.synthetizetype());
    EXPECT_EQ(1, reload.pageno());
    EXPECT_EQ("炼成 result s2", messageBoxText());
    EXPECT_EQ(2, drugs->getSelectedRecipe());
    EXPECT_EQ(2, drugs->getHighlightedCell());
    EXPECT_FALSE(drugs->isSynthesizing());
    ASSERT_FALSE(drugs->getMaterialNodes().empty());
    auto* icon = dynamic_cast<engine::Sprite*>(drugs->getMaterialNodes()[0]->getChildByTag(SynthesisDrugScene::kIconTag));
    EXPECT_EQ(page()->getDstAt(2)->getSrcItemAt(0), icon->getUserObject());
}

TEST_F(SynthesisDrugSceneTest, ARefusedSynthesisShowsTheReasonOnceAndReloadsNothing)
{
    SynthesisDrugScene* drugs = openDrugs(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, drugs);
    answer(kSynthesize, kForce, 0, synthesized(kForce, SythesisEnum_SythesisResultType_Fail, "the furnace is cold"));
    pressBegin(drugs);
    ASSERT_TRUE(awaitSynthesisReplies(1));
    EXPECT_TRUE(nothingSentSince(kSynthesis, 1));
    EXPECT_EQ("the furnace is cold", messageBoxText());
    EXPECT_FALSE(drugs->isSynthesizing());
    // Closing the box first means that any box found at the end is a new one. The spell list then
    // gives a leftover text another reply to appear with.
    ScenesManager::shareManage()->removeAllSubLayer();

    answerList(kSpell, recipePage(kSpell, 1, 2, "p"));
    tap(tab(drugs, "m_OnSpellMenu"));
    ASSERT_TRUE(awaitSynthesisReplies(2));
    EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>()) << "the refusal is not shown again";
}

TEST_F(SynthesisDrugSceneTest, EveryListGetsItsOwnButtonsAndATabSwitchSelectsItsFirstRecipe)
{
    SynthesisDrugScene* drugs = openDrugs(recipePage(kForce, 1, 8, "f"));
    ASSERT_NE(nullptr, drugs);
    CUITableView* table = drugs->getQualityTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(8u, drugs->numberOfCellsInTableView(table));
    EXPECT_EQ(engine::Size(105, 70), drugs->tableCellSizeForIndex(table, 3));
    EXPECT_EQ("一品", qualityTitle(drugs, 0));
    EXPECT_EQ("四品", qualityTitle(drugs, 3));
    EXPECT_TRUE(qualityButton(drugs, 0)->isHighlighted());
    EXPECT_FALSE(qualityButton(drugs, 1)->isHighlighted());
    EXPECT_EQ(engine::Size(85, 51), qualityButton(drugs, 1)->getPreferredSize());

    // Rows are 105 points wide, so row 6 starts at x = 630 and row 7 at 735. Moving the content
    // 400 to the left brings them to 230 and 335, and the frame lets the table make their cells.
    table->setContentOffset(engine::Point(-400.0f, 0), false);
    m_engine.stepFrame();
    EXPECT_EQ("七品", qualityTitle(drugs, 6));
    ASSERT_NE(nullptr, table->cellAtIndex(7));
    EXPECT_EQ(nullptr, qualityButton(drugs, 7)) << "only seven recipes have a button";
    // A row without a button can still be chosen. Leaving it again has to cope with there being no
    // button to reset.
    tapRow(table, 7);
    EXPECT_EQ(7, drugs->getSelectedRecipe());
    EXPECT_EQ(7, drugs->getHighlightedCell());
    tapRow(table, 6);
    EXPECT_EQ(6, drugs->getSelectedRecipe());
    EXPECT_EQ(6, drugs->getHighlightedCell()) << "the highlight moves past the seventh";
    EXPECT_TRUE(qualityButton(drugs, 6)->isHighlighted());
    tapRow(table, 6);
    EXPECT_EQ(6, drugs->getSelectedRecipe());

    answerList(kSkill, recipePage(kSkill, 1, 3, "s"));
    tap(tab(drugs, "m_OnTrickMenu"));
    // The old nodes go as soon as the tab is tapped, before the new list is waited for, and Begin
    // has no complete recipe to work on meanwhile.
    EXPECT_TRUE(drugs->getMaterialNodes().empty());
    EXPECT_FALSE(drugs->isMaterialsEnough());
    ASSERT_TRUE(awaitSynthesisReplies(1));
    EXPECT_EQ(3u, drugs->numberOfCellsInTableView(table));
    // Recipe 6 was chosen before and the new list has only three, so keeping the old index would
    // point past its end.
    EXPECT_EQ(0, drugs->getSelectedRecipe());
    EXPECT_EQ(0, drugs->getHighlightedCell());
    EXPECT_TRUE(qualityButton(drugs, 0)->isHighlighted());
    EXPECT_EQ(nullptr, table->cellAtIndex(5));
    ASSERT_EQ(2u, drugs->getMaterialNodes().size());
    auto* icon = dynamic_cast<engine::Sprite*>(drugs->getMaterialNodes()[0]->getChildByTag(SynthesisDrugScene::kIconTag));
    EXPECT_EQ(page()->getDstAt(0)->getSrcItemAt(0), icon->getUserObject());
    answer(kSynthesize, kSkill, 0, synthesized(kSkill, SythesisEnum_SythesisResultType_Success, "ok"));
    pressBegin(drugs);
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kSynthesis) >= 2; }));
    EXPECT_EQ("s0", synthesisRequest(1).synthesisid());
}

TEST_F(SynthesisDrugSceneTest, AFailureKeepsTheTabShownAndItAsksAgainWhilstBeginWaits)
{
    SynthesisDrugScene* drugs = openDrugs(recipePage(kForce, 1, 2, "f"));
    ASSERT_NE(nullptr, drugs);
    // An error for the whole reply, unlike a refusal, which is a regular reply with a fail result.
    answerBytes(kSynthesize, kForce, 0, serverError());
    pressBegin(drugs);
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(drugs->isSynthesizing());
    EXPECT_EQ(SynthesisDrugScene::kFailed, drugs->getRequestState());
    EXPECT_TRUE(tab(drugs, "m_OnForceMenu")->isSelected());
    ScenesManager::shareManage()->removeAllSubLayer();
    pressBegin(drugs);
    EXPECT_TRUE(nothingSentSince(kSynthesis, 1));

    answerList(kForce, recipePage(kForce, 1, 2, "f"));
    // The tab is already selected, yet the failed state makes a tap on it send the list request
    // again.
    tap(tab(drugs, "m_OnForceMenu"));
    ASSERT_TRUE(awaitSynthesisReplies(2));
    EXPECT_EQ(kIndex, synthesisRequest(1).requesttype());
    EXPECT_EQ(SynthesisDrugScene::kForce, drugs->getRequestState());
}

} // namespace
