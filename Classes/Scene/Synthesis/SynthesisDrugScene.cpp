/*
 * Runs the drug recipe screen: it requests a recipe list per tab, shows the chosen recipe's
 * ingredients and sends the synthesis request. Replies arrive in onExecuteHttpReceiveData, which
 * picks a handler from m_RequestState and m_Synthesizing, so both must be right before a request
 * goes out. A decoded list reloads the strip, and updateMetariaImage then rebuilds the ingredient
 * nodes. m_MaterialsEnough, set while those nodes are built, is what lets Begin go on. A
 * successful synthesis schedules sendRequest, which fetches the tab's list again.
 */
#include "Scene/Synthesis/SynthesisDrugScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/MaterialData.h"
#include "Data/SynthesisAllData.h"
#include "Data/SynthesisDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "SynthesisService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cstddef>

namespace {

constexpr const char* kTabLoading = "Loading ... ";
constexpr const char* kBeginLoading = "Loading";
constexpr const char* kReloadLoading = "Loading......";
constexpr const char* kShortOfMaterials = "材料不足";
constexpr const char* kFramePicture = "Texture/NEW/icon_GeZi.png";
constexpr const char* kQualityButton = "Texture/NEW/button_back_02.png";
constexpr const char* kQualityButtonLit = "Texture/NEW/button_back_02_GL.png";
constexpr const char* kFont = "Helvetica";
constexpr float kCountFontSize = 20.0f;
constexpr float kQualityFontSize = 18.0f;
// The button stands at the cell's lower left corner, so 85 by 51 inside 105 by 70 leaves 20 free
// at the right and 19 above.
const engine::Size kQualityCellSize(105.0f, 70.0f);
const engine::Size kQualityButtonSize(85.0f, 51.0f);
constexpr float kQualityTableRise = 8.0f;
// The second of two ingredients stands this far above the first.
constexpr float kTwoPlacesRise = 82.0f;
constexpr int kChosenTabZOrder = 10;
constexpr int kBeginPriority = -129;
// A list request sends page 1, while page() reads index 0 of the store; the two numbers are not
// interchangeable.
constexpr int kFirstPage = 1;
constexpr int kSynthesizePage = 0;
constexpr int kFourPlaces = 4;
// Indexed by the cell's position in the strip, so the order here is the order of the captions.
const char* const kQualityKeys[SynthesisDrugScene::kQualityButtons] = {
    "Synthesis_Quality_One",  "Synthesis_Quality_Two", "Synthesis_Quality_Three", "Synthesis_Quality_Four",
    "Synthesis_Quality_Five", "Synthesis_Quality_Six", "Synthesis_Quality_Seven",
};

// Relies on the enum's order: 0 to 2 are tabs, while kFailed (3) and kMaterialLookup (4) give
// false. A new state that is not a tab has to come after kSpell.
bool isTab(SynthesisDrugScene::RequestState state)
{
    return state <= SynthesisDrugScene::kSpell;
}

// Adds the tab's number to the force value: kForce gives DRUG_FORCE itself and kSpell the value
// two above it. The protocol's drug values must therefore be consecutive and in tab order, and the
// argument must be a tab, which callers check with isTab or know from the handler.
SythesisEnum_SynthetizeTypeBuf drugTypeOf(SynthesisDrugScene::RequestState tab)
{
    return static_cast<SythesisEnum_SynthetizeTypeBuf>(SythesisEnum_SynthetizeTypeBuf_DRUG_FORCE + tab);
}

} // namespace

SynthesisDrugScene* SynthesisDrugScene::create()
{
    return engine::createAutoreleased<SynthesisDrugScene>();
}

bool SynthesisDrugScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getSynthesisDataManager();
    setTouchEnabled(true);
    // A missing store makes init fail, which is why page() uses m_Data without a check.
    return m_Data != nullptr;
}

// Looked up again on each use instead of being kept; the result can be null, and each caller tests
// it.
SynthesisAllData* SynthesisDrugScene::page() const
{
    return m_Data->getSynthesisGoodsIndexAt(0);
}

void SynthesisDrugScene::updateMetariaImage(int index)
{
    // Stored before the page is looked up, so the choice holds even when there is no page; the
    // nodes and m_MaterialsEnough then stay as they were.
    m_SelectedRecipe = index;
    SynthesisAllData* recipes = page();
    if (!recipes) return;
    SynthesisDstList* recipe = recipes->getDstAt(index);
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    // Cleared before the count is examined, so no recipe, or one with fewer than two ingredients,
    // leaves Begin blocked. Only showArrangement sets it again.
    m_MaterialsEnough = false;
    const int ingredients = recipe ? recipe->getSrcItemCount() : 0;
    if (ingredients == 2) {
        showSynthesisByTwo(recipe);
    } else if (ingredients == 3) {
        showSynthesisByThree(recipe);
    } else if (ingredients >= kFourPlaces) {
        // A recipe with more than four ingredients also comes here and shows its first four, as
        // there are four places.
        showSynthesisByFour(recipe);
    } else {
        removeMaterialNodes();
    }
}

void SynthesisDrugScene::showSynthesisByTwo(SynthesisDstList* recipe)
{
    const engine::Point first = m_TwoPlaces[0];
    // With the first place at (50, 100) the second is at (50, 182).
    const engine::Point places[] = {first, engine::Point(first.x, first.y + kTwoPlacesRise)};
    showArrangement(recipe, places, 2);
}

void SynthesisDrugScene::showSynthesisByThree(SynthesisDstList* recipe)
{
    showArrangement(recipe, m_ThreePlaces.data(), static_cast<int>(m_ThreePlaces.size()));
}

void SynthesisDrugScene::showSynthesisByFour(SynthesisDstList* recipe)
{
    showArrangement(recipe, m_FourPlaces.data(), static_cast<int>(m_FourPlaces.size()));
}

void SynthesisDrugScene::showArrangement(SynthesisDstList* recipe, const engine::Point* places, int count)
{
    // The previous recipe's nodes go first, so the list holds one recipe's ingredients at a time.
    removeMaterialNodes();
    for (int k = 0; k < count; ++k) {
        SynthesisSrcItem* ingredient = recipe->getSrcItemAt(k);
        // A missing ingredient ends the row; the nodes placed before it stay.
        if (!ingredient) break;
        engine::Node* node = createSynthesisForSrcNode(ingredient);
        node->setPosition(places[k]);
        addChild(node);
        m_MaterialNodes.push_back(node);
    }
    // Taken from the recipe's own flag, not worked out from the owned and needed counts on the
    // labels.
    m_MaterialsEnough = recipe->completed;
}

// Frame and icon are centred on the node's origin, so the node's position is the middle of the
// picture. ingredientAt depends on this and on the node having the frame's size; changing either
// moves the touch area away from the picture.
engine::Node* SynthesisDrugScene::createSynthesisForSrcNode(SynthesisSrcItem* ingredient)
{
    const engine::Point centre(0.5f, 0.5f);
    engine::Node* node = engine::Node::create();
    node->setAnchorPoint(engine::Point(0.0f, 0.0f));
    engine::Sprite* frame = ToolsUtil::createSpriteFromPath(kFramePicture);
    frame->setAnchorPoint(centre);
    node->addChild(frame);
    engine::Sprite* icon = ToolsUtil::createSpriteFromPng(ingredient->goodsSpriteId);
    icon->setAnchorPoint(centre);
    icon->setTag(kIconTag);
    // Ties the picture to its data: ingredientAt finds the icon by tag and reads the ingredient
    // back from here.
    icon->setUserObject(ingredient);
    node->addChild(icon);
    const std::string counts = std::to_string(ingredient->own) + "/" + std::to_string(ingredient->count);
    engine::Label* label = engine::Label::create(counts.c_str(), kFont, kCountFontSize);
    label->setAnchorPoint(centre);
    const engine::Size frameSize = frame->getContentSize();
    // Measured from the frame's centre: on a frame of 80 by 80 the label is centred at (20, 20),
    // in the upper right quarter.
    label->setPosition(engine::Point(frameSize.width / 4, frameSize.height / 4));
    // Owning 3 of 5 shows "3/5" in red; 5 of 5 is green, since only a smaller number counts as
    // short.
    label->setColor(ingredient->own < ingredient->count ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 255, 0));
    node->addChild(label);
    node->setContentSize(frameSize);
    return node;
}

// The vector holds plain pointers, so it is emptied together with the removal; otherwise
// ingredientAt would still walk nodes that have left the screen.
void SynthesisDrugScene::removeMaterialNodes()
{
    for (engine::Node* node : m_MaterialNodes) node->removeFromParent();
    m_MaterialNodes.clear();
}

void SynthesisDrugScene::clearButton()
{
    for (RequestState tab : {kForce, kSkill, kSpell}) {
        if (engine::MenuItemImage* item = tabItem(tab)) item->unselected();
    }
}

engine::MenuItemImage* SynthesisDrugScene::tabItem(RequestState tab) const
{
    switch (tab) {
    case kForce: return m_OnForceMenu;
    case kSkill: return m_OnTrickMenu;
    case kSpell: return m_OnSpellMenu;
    // States that are not tabs have no item. A tab's item can be null as well when the layout did
    // not bind it, so callers test the result.
    default: return nullptr;
    }
}

void SynthesisDrugScene::showTabChosen(RequestState tab)
{
    engine::MenuItemImage* item = tabItem(tab);
    if (!item) return;
    item->selected();
    item->setZOrder(kChosenTabZOrder);
}

void SynthesisDrugScene::onForceMenu(engine::Ref*)
{
    onTab(kForce);
}

void SynthesisDrugScene::onTrickMenu(engine::Ref*)
{
    onTab(kSkill);
}

void SynthesisDrugScene::onSpellMenu(engine::Ref*)
{
    onTab(kSpell);
}

void SynthesisDrugScene::onTab(RequestState tab)
{
    MusicUtil::shareManager()->playTouchEffect();
    clearButton();
    showTabChosen(tab);
    // The look is refreshed even for the current tab, but no request is sent. After a failure or a
    // material lookup the state equals no tab, so pressing the same tab asks for its list again.
    if (m_RequestState == tab) return;
    // Another tab's list comes: nothing of this one stays chosen, so Begin cannot reach it.
    m_SelectedRecipe = 0;
    m_HighlightedCell = 0;
    m_MaterialsEnough = false;
    removeMaterialNodes();
    // Must name the new tab before the reply comes, because the state decides which handler reads
    // it.
    m_RequestState = tab;
    ScenesManager::shareManage()->showLoading(kTabLoading);
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(this, SythesisEnum_SythesisRequestType_INDEX,
                                                                    drugTypeOf(tab), std::string(), kFirstPage);
}

void SynthesisDrugScene::onBeginButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    // Ignores further presses while a synthesis is waiting for its reply.
    if (m_Synthesizing) return;
    if (!m_MaterialsEnough) {
        PopTipsView::showPopMessage(this, kShortOfMaterials);
        return;
    }
    // The recipe is read from the page as it is now, so the id sent belongs to the list currently
    // in the store.
    SynthesisAllData* recipes = page();
    SynthesisDstList* recipe = recipes ? recipes->getDstAt(m_SelectedRecipe) : nullptr;
    if (!recipe || !isTab(m_RequestState)) return;
    // Set before sending: on a tab, this flag is all that tells a synthesis reply from a list
    // reply.
    m_Synthesizing = true;
    ScenesManager::shareManage()->showLoading(kBeginLoading);
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(this, SythesisEnum_SythesisRequestType_SYNTHESIZE,
                                                                    drugTypeOf(m_RequestState), recipe->id,
                                                                    kSynthesizePage);
}

void SynthesisDrugScene::sendRequest(float)
{
    // The state can leave the tabs between scheduling and this call. There is then no drug type to
    // ask for, so only the loading display is closed.
    if (!isTab(m_RequestState)) {
        ScenesManager::shareManage()->dimissLoading();
        return;
    }
    ScenesManager::shareManage()->showLoading(kReloadLoading);
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(this, SythesisEnum_SythesisRequestType_INDEX,
                                                                    drugTypeOf(m_RequestState), std::string(),
                                                                    kFirstPage);
}

void SynthesisDrugScene::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
}

bool SynthesisDrugScene::touchBegan(engine::Touch* touch)
{
    engine::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to the parent's
    // space; without a parent the touch is refused.
    return parent && getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

void SynthesisDrugScene::touchEnded(engine::Touch* touch)
{
    // The ingredient nodes are children of this screen, so their positions compare with a point in
    // its own space.
    SynthesisSrcItem* ingredient = ingredientAt(convertToNodeSpace(touch->getLocation()));
    if (!ingredient) return;
    MaterialData* material = GameDataManager::shareManager()->getMaterialData();
    // Filled in before the request, so these fields are in place when the reply opens the material
    // pop-up.
    material->materialName = ingredient->goodsModelName;
    material->materialSpriteId = ingredient->goodsSpriteId;
    material->materialDescription = ingredient->description;
    // Routes the reply to handleMaterialLookup. While this state lasts, Begin sends nothing.
    m_RequestState = kMaterialLookup;
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendMaterialIndexRequest(ingredient->goodsModelId, this);
}

SynthesisSrcItem* SynthesisDrugScene::ingredientAt(const engine::Point& point) const
{
    for (engine::Node* node : m_MaterialNodes) {
        auto* icon = dynamic_cast<engine::Sprite*>(node->getChildByTag(kIconTag));
        auto* ingredient = icon ? dynamic_cast<SynthesisSrcItem*>(icon->getUserObject()) : nullptr;
        if (!ingredient) return nullptr;
        // The position is the picture's centre, so half the size reaches each way: a node 80 wide
        // at x = 100 takes touches with x between 60 and 140, and neither 60 nor 140 itself.
        const engine::Point centre = node->getPosition();
        const engine::Size size = node->getContentSize();
        // The border itself is outside.
        if (point.x > centre.x - size.width / 2 && point.x < centre.x + size.width / 2 &&
            point.y > centre.y - size.height / 2 && point.y < centre.y + size.height / 2) {
            return ingredient;
        }
    }
    return nullptr;
}

// Counts all recipes of the page, even past the seventh; cells without a button are dealt with in
// tableCellAtIndex.
unsigned int SynthesisDrugScene::numberOfCellsInTableView(CUITableView*)
{
    SynthesisAllData* recipes = page();
    return recipes ? static_cast<unsigned int>(recipes->getDstCount()) : 0u;
}

engine::Size SynthesisDrugScene::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return kQualityCellSize;
}

CUITableViewCell* SynthesisDrugScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    // Index 7 and above has no entry in kQualityKeys, so the cell goes back without a button
    // instead of reading past the array.
    if (!cell || idx >= static_cast<unsigned int>(kQualityButtons)) return cell;
    const std::string title = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(kQualityKeys[idx]);
    engine::Label* caption = engine::Label::create(title.c_str(), kFont, kQualityFontSize);
    engine::ControlButton* button = engine::ControlButton::create(caption, engine::NineSliceSprite::create(kQualityButton));
    if (!button) return cell;
    if (engine::NineSliceSprite* lit = engine::NineSliceSprite::create(kQualityButtonLit)) {
        button->setBackgroundSpriteForState(lit, engine::kControlStateHighlighted);
    }
    button->setPreferredSize(kQualityButtonSize);
    button->setAnchorPoint(engine::Point(0.0f, 0.0f));
    // The cell takes the touch; the button only shows which recipe is chosen.
    button->setTouchEnabled(false);
    // The lit look is fixed while the cell is built, so a change of m_HighlightedCell shows only
    // after the cell is updated.
    button->setHighlighted(static_cast<int>(idx) == m_HighlightedCell);
    cell->addChild(button);
    return cell;
}

void SynthesisDrugScene::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    if (!cell) return;
    const int index = static_cast<int>(cell->getIdx());
    // Touching the lit cell again only redraws it; the ingredients and the selection stay.
    if (index == m_HighlightedCell) {
        table->updateCellAtIndex(static_cast<unsigned int>(index));
        return;
    }
    SynthesisAllData* recipes = page();
    if (!recipes) return;
    if (index < recipes->getDstCount()) {
        updateMetariaImage(index);
    } else {
        removeMaterialNodes();
        // Stands for no recipe: handleRecipeList skips a negative selection, and with
        // m_MaterialsEnough false Begin only shows the shortage message.
        m_SelectedRecipe = -1;
        m_MaterialsEnough = false;
    }
    const int previous = m_HighlightedCell;
    // Stored before either cell is updated, because tableCellAtIndex compares with it. Going from
    // cell 0 to cell 2, cell 0 is rebuilt plain and cell 2 lit.
    m_HighlightedCell = index;
    table->updateCellAtIndex(static_cast<unsigned int>(previous));
    table->updateCellAtIndex(static_cast<unsigned int>(index));
}

void SynthesisDrugScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Closed for every reply, including one that comes in the kFailed state and is otherwise
    // ignored.
    ScenesManager::shareManage()->dimissLoading();
    if (isTab(m_RequestState)) {
        m_Synthesizing ? handleSynthesis(header, content) : handleRecipeList(header, content);
    } else if (m_RequestState == kMaterialLookup) {
        handleMaterialLookup(header, content);
    }
}

void SynthesisDrugScene::handleSynthesis(const ResponseHeader& header, const std::string& content)
{
    // Drops any text left from an earlier synthesis, so the next list can show only this one's
    // message.
    m_ResultMessage.clear();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SynthesisService, header)) {
        return;
    }
    // On success the message is not shown here; it waits in m_ResultMessage until handleRecipeList
    // has decoded the new list.
    if (m_Data->decodeGetSynthesisData(content, m_ResultMessage)) {
        // Scheduled instead of called directly, so m_Synthesizing is false again by the time the
        // list is requested and its reply goes to handleRecipeList.
        scheduleOnce(engine::scheduleSelector(&SynthesisDrugScene::sendRequest), 0.0f);
    } else {
        // The store has shown the refusal; no later list shows it again.
        m_ResultMessage.clear();
    }
    m_Synthesizing = false;
}

void SynthesisDrugScene::handleRecipeList(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SynthesisService, header)) {
        return;
    }
    // A list that does not decode leaves the strip, the ingredients and a waiting message
    // untouched.
    if (!m_Data->decodeGetSynthesisListData(content)) return;
    // Text is here only after a successful synthesis; a plain tab change finds it empty. Clearing
    // it once shown keeps it from appearing again with the next list.
    if (!m_ResultMessage.empty()) {
        WindowsTips::showMessageBox(m_ResultMessage.c_str());
        m_ResultMessage.clear();
    }
    // The strip follows the list it shows.
    if (m_QualityTable) m_QualityTable->reloadData();
    SynthesisAllData* recipes = page();
    // The same recipe is drawn again, so its counts and m_MaterialsEnough follow the new list.
    // After a tab change the selection is 0, which shows the first recipe.
    if (recipes && m_SelectedRecipe >= 0 && m_SelectedRecipe < recipes->getDstCount()) {
        updateMetariaImage(m_SelectedRecipe);
    }
}

void SynthesisDrugScene::handleMaterialLookup(const ResponseHeader& header, const std::string& content)
{
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_MaterialService, header)) {
        return;
    }
    std::string reason;
    // On failure the decoder's reason is shown as a tip, and the pop-up is not opened.
    if (GameDataManager::shareManager()->getMaterialData()->decodeMaterialProtoData(content, &reason)) {
        ScenesManager::shareManage()->showMaterialSubLayer();
    } else {
        PopTipsView::showPopMessage(this, reason.c_str());
    }
}

void SynthesisDrugScene::onExecuteHttpError(int, const char* text)
{
    ScenesManager::shareManage()->dimissLoading();
    // Lets Begin work again after a failed synthesis, once a tab has been chosen.
    m_Synthesizing = false;
    clearButton();
    // Has to read the state before it becomes kFailed, which has no tab item.
    showTabChosen(m_RequestState);
    // Matches no tab, so pressing any tab, the failed one included, sends a new request.
    m_RequestState = kFailed;
    WindowsTips::showErrorBox(text);
}

void SynthesisDrugScene::onEnter()
{
    m_RequestState = kForce;
    clearButton();
    showTabChosen(kForce);
    removeMaterialNodes();
    // The table is made on the first entry and kept for later ones. It takes its size and position
    // from the bound frame, so without that frame there is no strip.
    if (!m_QualityTable && m_DrugQualitySelect) {
        m_QualityTable = CUITableView::create(this, m_DrugQualitySelect->getContentSize());
        if (m_QualityTable) {
            m_QualityTable->setDelegate(this);
            m_QualityTable->setDirection(kCUIScrollViewDirectionHorizontal);
            m_QualityTable->setTouchEnabled(true);
            m_QualityTable->reloadData();
            m_QualityTable->setAnchorPoint(engine::Point(0.0f, 0.0f));
            const engine::Point frame = m_DrugQualitySelect->getPosition();
            m_QualityTable->setPosition(engine::Point(frame.x, frame.y + kQualityTableRise));
            addChild(m_QualityTable);
        }
    }
    SynthesisAllData* recipes = page();
    // Shows what the store already holds; entering sends no list request of its own.
    if (recipes && recipes->getDstCount() > 0) updateMetariaImage(0);
    if (m_OnForceMenu) {
        // The force item's size centres the selected pictures of all three tabs, which takes the
        // items to be equally large: for 100 by 40 each picture is centred at (50, 20).
        const engine::Size size = m_OnForceMenu->getContentSize();
        for (RequestState tab : {kForce, kSkill, kSpell}) {
            engine::MenuItemImage* item = tabItem(tab);
            engine::Node* selected = item ? item->getSelectedImage() : nullptr;
            if (!selected) continue;
            selected->setAnchorPoint(engine::Point(0.5f, 0.5f));
            selected->setPosition(engine::Point(size.width / 2, size.height / 2));
        }
    }
    engine::Layer::onEnter();
    if (m_OnBeginButton) m_OnBeginButton->setTouchPriority(kBeginPriority);
}

void SynthesisDrugScene::onExit()
{
    removeMaterialNodes();
    // Drops a sendRequest still waiting, so no list is requested after the screen has left.
    unscheduleAllSelectors();
    // Keeps a late reply from being delivered to a screen that is no longer shown.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& SynthesisDrugScene::layoutBindings() const
{
    using T = SynthesisDrugScene;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_OnForceMenu", &T::m_OnForceMenu)
                                  .member("m_OnTrickMenu", &T::m_OnTrickMenu)
                                  .member("m_OnSpellMenu", &T::m_OnSpellMenu)
                                  .member("m_OnBeginButton", &T::m_OnBeginButton)
                                  .member("m_DrugQualitySelect", &T::m_DrugQualitySelect)
                                  .menu("onForceMenu", &T::onForceMenu)
                                  .menu("onTrickMenu", &T::onTrickMenu)
                                  .menu("onSpellMenu", &T::onSpellMenu)
                                  .control("onBeginButton", &T::onBeginButton);
    return table;
}

bool SynthesisDrugScene::assignCustomProperty(engine::Ref* target, const char* name, const engine::LayoutPropertyValue& value)
{
    // Only properties set on the screen itself can name a place; for any other target or name,
    // false reports that nothing was assigned.
    float* coordinate = target == this ? placeCoordinate(name) : nullptr;
    if (!coordinate) return false;
    *coordinate = value.floatValue();
    return true;
}

// Rebuilds each possible name and compares it: "f_FourForThirdPlaceX" leads to the x of
// m_FourPlaces[2]. The pointer leads into this object's own arrays, so the caller writes the place
// directly.
float* SynthesisDrugScene::placeCoordinate(const std::string& name)
{
    // Needs at least as many words as the largest array has places, which is four.
    static const char* const kOrdinals[] = {"First", "Second", "Third", "Fourth"};
    struct Arrangement {
        const char* word;
        engine::Point* places;
        std::size_t count;
    };
    const Arrangement arrangements[] = {{"Four", m_FourPlaces.data(), m_FourPlaces.size()},
                                        {"Three", m_ThreePlaces.data(), m_ThreePlaces.size()},
                                        {"Two", m_TwoPlaces.data(), m_TwoPlaces.size()}};
    for (const Arrangement& arrangement : arrangements) {
        // The array's size bounds the ordinals, so "f_TwoForThirdPlaceX" matches nothing and gives
        // null.
        for (std::size_t k = 0; k < arrangement.count; ++k) {
            const std::string place = std::string("f_") + arrangement.word + "For" + kOrdinals[k] + "Place";
            if (name == place + "X") return &arrangement.places[k].x;
            if (name == place + "Y") return &arrangement.places[k].y;
        }
    }
    return nullptr;
}

SynthesisDrugSceneLoader* SynthesisDrugSceneLoader::loader()
{
    return engine::createAutoreleased<SynthesisDrugSceneLoader>();
}

SynthesisDrugScene* SynthesisDrugSceneLoader::load()
{
    return LayoutLoader::load<SynthesisDrugScene>(loader());
}
