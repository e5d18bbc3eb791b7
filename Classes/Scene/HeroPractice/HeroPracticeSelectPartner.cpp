/*
 * Shows the partners in a table, records the touched row as the selection and talks to the
 * practice service. Table callbacks supply the row count, size and content, while the selection is
 * kept in the shared practice data, where the mode dialog later reads it. Each request first notes
 * in m_Pending which reply it expects, and the single reply handler uses that to open the mode
 * dialog or return to the places. The partner list must outlive the table's use of it, so it is
 * released only on destruction.
 */
#include "Scene/HeroPractice/HeroPracticeSelectPartner.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Business/HeroPracticeBLL/HeroPracticeSelectPartnerBLL.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPartnerDataManager.h"
#include "Data/HeroPracticeDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/HeroPractice/HeroPracticeSceneManager.h"
#include "Scene/HeroPractice/HeroPracticeSelectItem.h"
#include "Scene/HeroPractice/HeroPracticeSelectMode.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "HeroPracticeService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// The two values work at different levels: 99 orders the picker among its siblings, while 100
// orders children inside the picker. They are not compared with each other.
constexpr int kPickerZOrder = 99;
constexpr int kRaisedZOrder = 100;

HeroPracticeDataManager* practiceData()
{
    return GameDataManager::shareManager()->getHeroPracticeDataManager();
}

} // namespace

HeroPracticeSelectPartner* HeroPracticeSelectPartner::create()
{
    return engine::createAutoreleased<HeroPracticeSelectPartner>();
}

HeroPracticeSelectPartner::~HeroPracticeSelectPartner()
{
    // Released here and not in onExit, because the mode dialog opened over this picker still looks
    // up its partner in the list by index.
    GameDataManager::shareManager()->getHeroPartnerDataManager()->releaseHeroPartnerData();
}

unsigned int HeroPracticeSelectPartner::numberOfCellsInTableView(CUITableView*)
{
    const int partners = GameDataManager::shareManager()->getHeroPartnerDataManager()->getHeroPartnerListSize();
    // Guards the cast: a size of -1 would otherwise become 4294967295 rows where unsigned int has
    // 32 bits. An empty list gives 0.
    return partners > 0 ? static_cast<unsigned int>(partners) : 0u;
}

engine::Size HeroPracticeSelectPartner::tableCellSizeForIndex(CUITableView*, unsigned int)
{
    return engine::Size(HeroPracticeSelectPartnerBLL::kRowWidth, HeroPracticeSelectPartnerBLL::kRowHeight);
}

CUITableViewCell* HeroPracticeSelectPartner::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    // Builds a row without an index; only the second function below captures it. Building and
    // filling thus stay separate, and a row is not tied to the partner it first showed. A row that
    // fails to load is returned as null.
    const auto make = [] {
        HeroPracticeSelectItem* row = HeroPracticeSelectItemLoader::load();
        if (row) row->setPosition(engine::Point(0, 0));
        return row;
    };
    return table->dequeueRowCell(make, [index](HeroPracticeSelectItem* row) { row->updateMessage(index); });
}

void HeroPracticeSelectPartner::tableCellTouched(CUITableView* table, CUITableViewCell* cell)
{
    engine::log("Touched");
    MusicUtil::shareManager()->playTouchEffect();
    // The selection changes only if the cell really holds a partner row. The cell's index is also
    // the partner's list index, so touching the third row stores 2, and the mode dialog looks up
    // partner 2.
    if (dynamic_cast<HeroPracticeSelectItem*>(cell->getFirstChild())) {
        practiceData()->setSelectHero(static_cast<int>(cell->getIdx()));
    }
    // The marks are redrawn where the rows are now.
    const engine::Point offset = table->getContentOffset();
    // The offset is read before this update and put back after it. A list scrolled by two rows of
    // 105, at -210, is at -210 again once the marks are redrawn.
    table->updateData();
    table->setContentOffset(offset, false);
}

void HeroPracticeSelectPartner::onReturnMenu(engine::Ref*)
{
    sendReturnRequest("HeroPracticeSelectPartner [onReturnMenu]");
}

void HeroPracticeSelectPartner::onCancelButton(engine::Ref*, unsigned int)
{
    sendReturnRequest("HeroPracticeSelectPartner [onCancelButton]");
}

void HeroPracticeSelectPartner::onSureButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    engine::log("HeroPracticeSelectPartner [onSureButton]");
    ScenesManager::shareManage()->showLoading("");
    // Set before sending, since both kinds of request are answered through the same handler.
    m_Pending = kModeReply;
    HeroPracticeSceneManager::sendPracticeRequest(this, HeroPracticeEnum_HeroPracticeRequestType_SHOW_MODE);
}

void HeroPracticeSelectPartner::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_HeroPracticeService,
                                                                          header)) {
        return;
    }
    // Any value other than kModeReply is handled as a places list, including the initial one.
    if (m_Pending == kModeReply) {
        onModeReply(content);
        return;
    }
    if (practiceData()->decodeGetHeroPracticeIndexList(content)) {
        CopySceneManager::shareManager()->showHeroPracticeScene(); // replaces this picker
        return;
    }
    // The picker stays in place with its selection kept when the places cannot be decoded.
    PopTipsView::showPopMessage(this, practiceData()->getErrorMessage().c_str());
}

void HeroPracticeSelectPartner::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void HeroPracticeSelectPartner::onEnter()
{
    setZOrder(kPickerZOrder);
    if (m_RightUp) reorderChild(m_RightUp, kRaisedZOrder);
    if (m_OnReturnMenu) reorderChild(m_OnReturnMenu, kRaisedZOrder);
    // -1 stands for no selection, as 0 is the first row. It is cleared before a new table is
    // filled below, so no row is drawn with a mark left from an earlier visit.
    practiceData()->setSelectHero(-1);
    // A later entry finds the pointer set and keeps the existing table, so no second one is
    // stacked over it.
    if (!m_HeroTable) {
        HeroPracticeSelectPartnerBLL* logic = HeroPracticeSceneManager::shareManager()->getHeroPracticeSelectPartnerBLL();
        m_HeroTable = logic->createHeroListTableView(this, this, m_ContentBG);
        if (m_HeroTable) {
            // The member is a plain pointer; being a child of the picker is what keeps the table
            // alive.
            addChild(m_HeroTable);
            m_HeroTable->setVerticalShowInAnimation(true);
            m_HeroTable->enableScrollBar();
            m_HeroTable->reloadData();
        }
    }
    engine::Layer::onEnter();
}

void HeroPracticeSelectPartner::onExit()
{
    HeroPracticeSceneManager::shareManager()->setHeroPracticeSelectPartnerNULL();
    // Without this, a reply arriving later would be delivered to a picker that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& HeroPracticeSelectPartner::layoutBindings() const
{
    using P = HeroPracticeSelectPartner;
    static const auto table = engine::LayoutBindings<P>()
                                  .member("m_RightUp", &P::m_RightUp)
                                  .member("m_OnReturnMenu", &P::m_OnReturnMenu)
                                  .member("m_ContentBG", &P::m_ContentBG)
                                  .menu("onReturnMenu", &P::onReturnMenu)
                                  .control("onCancelButton", &P::onCancelButton)
                                  .control("onSureButton", &P::onSureButton);
    return table;
}

// Shared by return and cancel, which differ only in the line they log.
void HeroPracticeSelectPartner::sendReturnRequest(const char* logLine)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("");
    m_Pending = kIndexReply;
    HeroPracticeSceneManager::sendPracticeRequest(this, HeroPracticeEnum_HeroPracticeRequestType_INDEX);
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    engine::log("%s", logLine);
}

void HeroPracticeSelectPartner::onModeReply(const std::string& content)
{
    HeroPracticeDataManager* practice = practiceData();
    if (!practice->decodeGetHeroPracticeMode(content)) {
        PopTipsView::showPopMessage(this, practice->getErrorMessage().c_str());
        return;
    }
    // Sure sends its request without looking at the selection, so the check falls here: -1 ends
    // quietly with no dialog, while 0, the first partner, goes on.
    if (practice->getSelectHero() < 0) return;
    // Nothing is passed to the dialog; it reads the selection and the cost from the shared
    // practice data. If the layout fails to load, the picker simply stays.
    if (HeroPracticeSelectMode* dialog = HeroPracticeSelectModeLoader::load()) {
        ScenesManager::shareManage()->addSubLayer(dialog);
    }
}

HeroPracticeSelectPartnerLoader* HeroPracticeSelectPartnerLoader::loader()
{
    return engine::createAutoreleased<HeroPracticeSelectPartnerLoader>();
}

HeroPracticeSelectPartner* HeroPracticeSelectPartnerLoader::load()
{
    return LayoutLoader::load<HeroPracticeSelectPartner>(loader());
}
