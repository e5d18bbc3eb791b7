/*
 * Drives two tables from one synthesis store: a horizontal strip of card kinds and a vertical list
 * of recipes from page 0, with this object as data source, delegate and reply receiver for both.
 * Touching another kind requests its first page, and pulling the list past its end requests the
 * next one. The reply handler tells the two apart by m_AddingPage, decodes into the store and
 * refreshes the list in place. m_Busy keeps scroll callbacks from sending while a further page is
 * awaited, while the tables are built and while the list is refreshed.
 */
#include "Scene/Synthesis/SynthesisCardScene.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "Data/GameDataManager.h"
#include "Data/SynthesisAllData.h"
#include "Data/SynthesisDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Synthesis/SynthesisCell.h"
#include "Scene/Synthesis/SynthesisCellPart.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/NineSliceSprite.h"

#include "SynthesisService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kCardCellSize(105.0f, 51.0f);
const engine::Size kRecipeCellSize(460.0f, 110.0f);
const engine::Point kRowPosition(232.0f, 50.0f);
// Corrections to the layout's frames, applied in onEnter: the strip sits higher than its frame,
// the list sits further right and is slightly taller.
constexpr float kCardTableRise = 18.0f;
constexpr float kRecipeTableShift = 7.0f;
constexpr float kRecipeTableGrowth = 5.0f;
constexpr const char* kPageLoading = "Loading......";
constexpr int kFirstPage = 1;

} // namespace

SynthesisCardScene* SynthesisCardScene::create()
{
    return engine::createAutoreleased<SynthesisCardScene>();
}

bool SynthesisCardScene::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getSynthesisDataManager();
    // The other methods use m_Data without a null check, so they rely on init having succeeded.
    return m_Data != nullptr;
}

// The recipe page in use is entry 0 of the store. It can be null, so callers check it before
// reading.
SynthesisAllData* SynthesisCardScene::page() const
{
    return m_Data->getSynthesisGoodsIndexAt(0);
}

void SynthesisCardScene::updateKeepingOffset(CUITableView* table)
{
    if (!table) return;
    // The offset has to be read before updateData and is put back without animation, so the player
    // keeps looking at the same rows.
    const engine::Point offset = table->getContentOffset();
    table->updateData();
    table->setContentOffset(offset, false);
}

unsigned int SynthesisCardScene::numberOfCellsInTableView(CUITableView* table)
{
    // One data source serves both tables; whichever table is not the strip is answered as the
    // recipe list, which is empty while there is no page.
    if (table == m_CardTable) return static_cast<unsigned int>(m_Data->getSynthesisCardsSize());
    SynthesisAllData* recipes = page();
    return recipes ? static_cast<unsigned int>(recipes->getDstCount()) : 0u;
}

engine::Size SynthesisCardScene::tableCellSizeForIndex(CUITableView* table, unsigned int)
{
    return table == m_CardTable ? kCardCellSize : kRecipeCellSize;
}

CUITableViewCell* SynthesisCardScene::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    return table == m_CardTable ? cardCellAtIndex(table, idx) : recipeCellAtIndex(table, idx);
}

CUITableViewCell* SynthesisCardScene::cardCellAtIndex(CUITableView* table, unsigned int idx)
{
    const auto make = [] {
        SynthesisCellPart* made = SynthesisCellPartLoader::load();
        if (made) made->setPosition(engine::Point(0.0f, 0.0f));
        return made;
    };
    // The fill step sets the highlight both on and off, because a reused part may still carry the
    // state of the kind it showed before.
    return table->dequeueRowCell(make, [this, idx](SynthesisCellPart* part) {
        part->updateData(static_cast<int>(idx));
        part->setHightLight(static_cast<int>(idx) == m_HighlightedCard);
    });
}

CUITableViewCell* SynthesisCardScene::recipeCellAtIndex(CUITableView* table, unsigned int idx)
{
    const auto make = [] {
        SynthesisCell* made = SynthesisCellLoader::load();
        if (made) made->setPosition(kRowPosition);
        return made;
    };
    // The chosen kind must be set before updateSynthesisCell, which looks up the card picture with
    // it.
    return table->dequeueRowCell(make, [this, idx](SynthesisCell* row) {
        row->setSelectCard(m_SelectedCard);
        row->updateSynthesisCell(static_cast<int>(idx));
        row->setSelectIndex(static_cast<int>(idx));
        row->setLayer(this);
    });
}

void SynthesisCardScene::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    if (table != m_CardTable || !cell) return;
    const int index = static_cast<int>(cell->getIdx());
    // The highlight follows every touched kind.
    const int previous = m_HighlightedCard;
    m_HighlightedCard = index;
    // Both the old and the new part are redrawn: going from kind 0 to kind 2 refreshes cells 0 and
    // 2, and cell 0 loses its highlight because m_HighlightedCard is already 2.
    m_CardTable->updateCellAtIndex(static_cast<unsigned int>(previous));
    m_CardTable->updateCellAtIndex(static_cast<unsigned int>(index));
    // Touching the kind already chosen ends here, so its list is not requested again.
    if (index == m_SelectedCard) return;
    m_SelectedCard = index;
    if (page() && index < m_Data->getSynthesisCardsSize()) sendIndexRequest(index, kFirstPage, "");
}

void SynthesisCardScene::scrollViewDidScroll(CUIScrollView* view)
{
    SynthesisAllData* recipes = page();
    // Without the m_Busy test, the callbacks of one continuing pull would each send a request for
    // the same page.
    if (m_Busy || !recipes || recipes->isLastPage) return;
    // The list is past its end once the vertical offset rises above zero; at zero or below it is
    // still within its rows or pulled at the top.
    if (view->getContentOffset().y <= 0.0f) return;
    if (m_SelectedCard >= m_Data->getSynthesisCardsSize()) return;
    // Both flags are set before sending: m_AddingPage makes the reply handler add to the list
    // instead of replacing it, and m_Busy holds back further pulls.
    m_AddingPage = true;
    m_Busy = true;
    // With pageNo at 2 this asks for page 3. The stored number stays 2 until that reply has been
    // decoded.
    sendIndexRequest(m_SelectedCard, recipes->pageNo + 1, kPageLoading);
}

void SynthesisCardScene::sendIndexRequest(int cardIndex, int pageNo, const char* loadingText)
{
    // The card index is turned into the kind's type here, since the server is asked by type and
    // not by position in the strip.
    SynthesisCellPartData* card = m_Data->getSynthesisCardsIndexAt(cardIndex);
    if (!card) return;
    ScenesManager::shareManage()->showLoading(loadingText);
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(
        this, SythesisEnum_SythesisRequestType_INDEX, static_cast<SythesisEnum_SynthetizeTypeBuf>(card->type),
        std::string(), pageNo);
}

void SynthesisCardScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // The overlay goes before the command is checked, so a reply for another service also takes it
    // down.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SynthesisService, header)) {
        return;
    }
    if (m_AddingPage) {
        if (m_Data->decodeGetSynthesisAddData(content)) {
            updateKeepingOffset(m_RecipeTable);
            // Counted up after a successful decode, so if page 3 could not be read the number
            // stays 2 and the next pull asks for page 3 again.
            if (SynthesisAllData* recipes = page()) recipes->pageNo += 1;
        }
        // Released after the refresh, so scroll callbacks during updateKeepingOffset cannot ask
        // for yet another page.
        m_Busy = false;
        m_AddingPage = false;
        return;
    }
    if (!m_Data->decodeGetSynthesisListData(content)) return;
    // A first-page request does not set m_Busy when it is sent, so it is raised here around the
    // refresh for the same reason.
    m_Busy = true;
    updateKeepingOffset(m_RecipeTable);
    m_Busy = false;
    // Paging starts over for the new kind, and its first pull asks for page 2.
    if (SynthesisAllData* recipes = page()) recipes->pageNo = kFirstPage;
}

void SynthesisCardScene::onExecuteHttpError(int, const char* text)
{
    // Clearing both flags lets the player pull again; pageNo was not changed, so the same page is
    // requested.
    m_Busy = false;
    m_AddingPage = false;
    WindowsTips::showRequestError(text);
}

void SynthesisCardScene::onEnter()
{
    // Building and positioning the tables may scroll them, and no page request should come from
    // that.
    m_Busy = true;
    // The tables are built once and stay children of this screen, so entering again keeps their
    // rows and offsets. A frame the layout did not bind leaves its table unbuilt.
    if (!m_CardTable && m_CardQualitySelect) {
        m_CardTable = CUITableView::create(this, m_CardQualitySelect->getContentSize());
        if (m_CardTable) {
            m_CardTable->setAnchorPoint(engine::Point(0.0f, 0.0f));
            const engine::Point frame = m_CardQualitySelect->getPosition();
            m_CardTable->setPosition(engine::Point(frame.x, frame.y + kCardTableRise));
            m_CardTable->setDelegate(this);
            m_CardTable->setDirection(kCUIScrollViewDirectionHorizontal);
            // m_CardTable is assigned before this call because the data source methods recognise
            // the strip by comparing against it.
            m_CardTable->reloadData();
            addChild(m_CardTable);
        }
    }
    if (!m_RecipeTable && m_ContentBG) {
        const engine::Size frameSize = m_ContentBG->getContentSize();
        m_RecipeTable =
            CUITableView::create(this, engine::Size(frameSize.width, frameSize.height + kRecipeTableGrowth));
        if (m_RecipeTable) {
            m_RecipeTable->setAnchorPoint(m_ContentBG->getAnchorPoint());
            const engine::Point frame = m_ContentBG->getPosition();
            m_RecipeTable->setPosition(engine::Point(frame.x + kRecipeTableShift, frame.y));
            m_RecipeTable->setDelegate(this);
            m_RecipeTable->setDirection(kCUIScrollViewDirectionVertical);
            // The recipes read in the server's order from the top, and a further page comes in
            // below them, where the list was pulled.
            m_RecipeTable->setVerticalFillOrder(kCUITableViewFillTopDown);
            m_RecipeTable->reloadData();
            addChild(m_RecipeTable);
        }
    }
    m_Busy = false;
    engine::Layer::onEnter();
}

void SynthesisCardScene::onExit()
{
    // Gives up the reply slot, so a reply arriving later is not delivered to a screen that has
    // left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& SynthesisCardScene::layoutBindings() const
{
    using T = SynthesisCardScene;
    // The strings must match the member names used in the layout file; the table is built on the
    // first call and shared by all instances.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_CardQualitySelect", &T::m_CardQualitySelect);
    return table;
}

SynthesisCardSceneLoader* SynthesisCardSceneLoader::loader()
{
    return engine::createAutoreleased<SynthesisCardSceneLoader>();
}

SynthesisCardScene* SynthesisCardSceneLoader::load()
{
    return LayoutLoader::load<SynthesisCardScene>(loader());
}
