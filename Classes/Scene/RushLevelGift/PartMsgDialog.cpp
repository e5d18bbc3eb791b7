/*
 * Shows an activity's goods in a table and, when a button is pressed, either closes at once or
 * first fetches the activity's index. The shared flow is here, while the goods, titles, request
 * and decoding come from the virtual methods of the activity's dialog. In the refreshing case the
 * dialog stays until the reply handler decides: rebuild the activity screen, toast a refusal and
 * close, or toast and stay.
 */
#include "Scene/RushLevelGift/PartMsgDialog.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/ReasonToast.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/RushLevelGift/PartMsgLine.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

const engine::Size kLineSize(350, 100);
const engine::Point kLinePlace(10, -10);

} // namespace

void PartMsgDialog::onConfirmButtonPressed(engine::Ref*, unsigned int)
{
    pressed();
}

void PartMsgDialog::onCloseMenu(engine::Ref*)
{
    pressed();
}

// Asking for the index must leave the dialog on the stage: onExit() gives up the delegate slot,
// and the reply that closes the dialog would find no receiver.
void PartMsgDialog::pressed()
{
    if (!refreshesOnClose()) {
        ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
        return;
    }
    ScenesManager::shareManage()->showLoading("Loading...");
    sendIndexRequest();
}

void PartMsgDialog::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager* navigator = ScenesManager::shareManage();
    navigator->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService,
                                                                          header)) {
        return;
    }
    if (!decodeIndex(std::move(content))) {
        showReasonToast(this, indexReason());
        return;
    }
    if (indexAccepted()) {
        // The new screen closes every pop-up, this one too: nothing of this is touched after it.
        showActivityScreen();
        return;
    }
    // The toast is given null instead of the dialog, which leaves the stage in the next step.
    showReasonToast(nullptr, indexReason());
    navigator->removeSubLayer(this); // this lives on until the end of the frame
}

void PartMsgDialog::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

unsigned int PartMsgDialog::numberOfCellsInTableView(CUITableView*)
{
    const int count = goodsCount();
    // A negative count would turn into a huge unsigned one, -1 into 4294967295 with 32 bits, so it
    // counts as zero rows.
    return count > 0 ? static_cast<unsigned int>(count) : 0u;
}

engine::Size PartMsgDialog::cellSizeForTable(CUITableView*)
{
    return kLineSize;
}

// The first function builds and places a line, the second writes this row's goods into it. A line
// that fails to load is handed back as null, without being placed.
CUITableViewCell* PartMsgDialog::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    const int index = static_cast<int>(idx);
    const auto make = [this] {
        PartMsgLine* line = loadLine();
        if (line) line->setPosition(kLinePlace);
        return line;
    };
    return table->dequeueRowCell(make, [index](PartMsgLine* line) { line->updateItem(index); });
}

void PartMsgDialog::tableCellTouched(CUITableView*, CUITableViewCell*)
{
    MusicUtil::shareManager()->playTouchEffect();
}

void PartMsgDialog::onEnter()
{
    SubLayer::onEnter();
    // Entering again keeps the table of the first time. Its rows are loaded here, so goodsCount()
    // and loadLine() must be ready before the dialog enters the stage.
    if (!m_Table && m_ContentBG) {
        m_Table = CUITableView::create(this, m_ContentBG->getContentSize());
        if (m_Table) {
            m_Table->setDelegate(this);
            m_Table->setDirection(kCUIScrollViewDirectionVertical);
            m_Table->setVerticalFillOrder(kCUITableViewFillTopDown);
            m_Table->setPosition(m_ContentBG->getPosition());
            m_Table->reloadData();
            addChild(m_Table);
        }
    }
    showFace();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void PartMsgDialog::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    SubLayer::onExit();
}

// The buttons and the table share one priority, one less than the dialog's own: -200 gives -201.
// Parts that are null are passed over.
void PartMsgDialog::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    const int priority = getTouchPriority() - 1;
    if (m_ConfirmButton) dispatcher.setPriority(priority, m_ConfirmButton);
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    if (m_Table) dispatcher.setPriority(priority, m_Table);
}

void PartMsgDialog::showTitle(const std::string& title)
{
    if (m_GiftTitle) m_GiftTitle->setString(title.c_str());
}

// Both states get the title, or the text would change while the button is held down.
void PartMsgDialog::showAsClose()
{
    if (!m_ConfirmButton) return;
    const std::string close = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("guan_bi");
    m_ConfirmButton->setTitleForState(close.c_str(), engine::kControlStateHighlighted);
    m_ConfirmButton->setTitleForState(close.c_str(), engine::kControlStateNormal);
}

void PartMsgDialog::hideDesc()
{
    if (m_GiftDesc) m_GiftDesc->setVisible(false);
}

// Sets the text only: after hideDesc() the label stays hidden.
void PartMsgDialog::showDesc(const std::string& tips)
{
    if (m_GiftDesc) m_GiftDesc->setString(tips.c_str());
}

// Built on the first call and shared by all dialogs of this class; each string must equal the name
// used in the layout file.
const engine::LayoutBindingTable& PartMsgDialog::layoutBindings() const
{
    using T = PartMsgDialog;
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_CloseMenu", &T::m_CloseMenu)
                                  .member("m_ContentBG", &T::m_ContentBG)
                                  .member("m_GiftDesc", &T::m_GiftDesc)
                                  .member("m_GiftTitle", &T::m_GiftTitle)
                                  .member("m_ConfirmButton", &T::m_ConfirmButton)
                                  .control("onConfirmButtonPressed", &T::onConfirmButtonPressed)
                                  .menu("onCloseMenu", &T::onCloseMenu);
    return table;
}
