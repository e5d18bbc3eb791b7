/*
 * Runs the entering, ticking and leaving of an activity screen, with the content supplied by
 * overrides. Entering makes the tier table if there is none, calls showActivity and starts the
 * timer; replies and touched tiers are passed on to handleReply and onTierTouched.
 */
#include "Scene/ChargeActivity/ActivityScreen.h"

#include "AppShell/MusicUtil.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "responseheader.pb.h"

#include <utility>

namespace {

// Must agree with kTickStep: one tick each 1.0 second takes off 1000 milliseconds.
constexpr float kTickSeconds = 1.0f;

} // namespace

void ActivityScreen::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    handleReply(header, std::move(content));
}

void ActivityScreen::onExecuteHttpError(int, const char* text)
{
    PopTipsView::showFailure(this, text);
}

void ActivityScreen::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    MusicUtil::shareManager()->playTouchEffect();
    if (cell) onTierTouched(static_cast<int>(cell->getIdx()));
}

void ActivityScreen::onEnter()
{
    engine::Layer::onEnter();
    if (!m_Table) {
        m_Table = makeTierTable();
        if (m_Table) addChild(m_Table);
    }
    showActivity();
    schedule(engine::scheduleSelector(&ActivityScreen::changeTime), kTickSeconds);
}

void ActivityScreen::onExit()
{
    // Stopped first, so no tick can reach the screen after leaveActivity has let its data go.
    unschedule(engine::scheduleSelector(&ActivityScreen::changeTime));
    leaveActivity();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}
