/*
 * Runs the normal checkpoint's side of the auto-raid screen by supplying the steps the base class
 * calls. On entering, a raid still running starts the countdown and a finished one starts the
 * reveal, then the results list is built. The poll reply makes the same choice again from freshly
 * decoded data, so the screen moves between counting and showing results without being rebuilt.
 * Begin and return both end by replacing the screen.
 */
#include "Scene/Copy/CopyModeResult.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "Data/CopyDataManager.h"
#include "Scene/Copy/CopySceneManager.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "MapService.pb.h"

namespace {

constexpr float kResultCellWidth = 240.0f;

} // namespace

CopyModeResult* CopyModeResult::create()
{
    return engine::createAutoreleased<CopyModeResult>();
}

void CopyModeResult::onBeginButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    CopySceneManager::shareManager()->showCopyModeScene(); // replaces this screen
}

void CopyModeResult::onReturnMenu(engine::Ref*)
{
    send(kReturn, MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, m_CopyData->getNodeMapId(), "");
}

void CopyModeResult::enterRaidState()
{
    if (m_CopyData->getEndTime() > 0) {
        startCountdown();
    } else if (revealsByTime() && m_CopyData->getCopyMapResultSize() > 0) {
        startReveal();
    }
    initResultList();
}

// Reached through the kReturn kind that onReturnMenu hands to send. A reply that does not decode
// leaves the screen up, so the player can press return again.
void CopyModeResult::handleReturnReply(const std::string& content)
{
    if (m_CopyData->decodeGetCopyMapNormalIndex(content)) {
        CopySceneManager::shareManager()->showCopyScene(); // replaces this screen
    } else {
        toast(m_CopyData->getErrorMessage());
    }
}

void CopyModeResult::handlePollReply(const std::string& content)
{
    if (!m_CopyData->decodeGetCopyMapOnHook(content)) {
        toast(m_CopyData->getErrorMessage());
        return;
    }
    // The old table goes first on both paths, so a raid still running counts down without a list
    // and a finished one never gets a second table.
    removeResultTable();
    if (m_CopyData->getEndTime() > 0) {
        startCountdown();
        return;
    }
    initResultList();
    if (revealsByTime()) startReveal();
}

YesNoBox::YesNoBoxEnum CopyModeResult::finishRequestCode() const
{
    return YesNoBox::kCopyResultOver;
}

void CopyModeResult::initResultList()
{
    if (!hasRaidResults() || !m_ShowMessageBG) return;
    if (m_Tips[0]) m_Tips[0]->setVisible(false);
    if (m_Tips[1]) m_Tips[1]->setVisible(false);
    const engine::Size frame = m_ShowMessageBG->getContentSize();
    const engine::Point corner = m_ShowMessageBG->getPosition();
    // The frame's position is taken as its top left corner, which leaves 5 points free above and
    // below. A frame 300 high at y 600 gives a table 290 high from y 305 to y 595.
    addResultTable(engine::Size(frame.width, frame.height - 10),
                   engine::Point(corner.x, corner.y - frame.height + 5));
}

float CopyModeResult::resultCellWidth() const
{
    return kResultCellWidth;
}

bool CopyModeResult::showsAttributes() const
{
    return true;
}

const engine::LayoutBindingTable& CopyModeResult::layoutBindings() const
{
    static const auto table = progressBindings<CopyModeResult>()
                                  .menu("onReturnMenu", &CopyModeResult::onReturnMenu)
                                  .control("onBeginButton", &CopyModeResult::onBeginButton);
    return table;
}

CopyModeResultLoader* CopyModeResultLoader::loader()
{
    return engine::createAutoreleased<CopyModeResultLoader>();
}

CopyModeResult* CopyModeResultLoader::load()
{
    return LayoutLoader::load<CopyModeResult>(loader());
}
