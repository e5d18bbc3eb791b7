/*
 * Shows the login announcements as rows of wrapped text and turns a tap on the content area into a
 * login. The table asks this board for its rows, and both the size and the content of a row come
 * from rowLabel, which reads the announcement from GameDataManager. The three touch methods share
 * m_touchScrolled to tell a tap from a scroll, and a tap ends in startLogin. The reply to that
 * login arrives in onExecuteHttpReceiveData, where LoginUtil sorts it and the next screen is
 * chosen.
 */
#include "Scene/Login/LoginAnnounce.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "AppShell/UserData.h"
#include "Data/AnnounceInfo.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/LoginUtil.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "responseheader.pb.h"

namespace {

// The table's frame is m_BG less these, and sits this far from m_BG's centre.
constexpr float kFrameWidthInset = 4.0f;
constexpr float kFrameHeightInset = 130.0f;
constexpr float kFrameShiftX = -6.0f;
constexpr float kFrameShiftY = 20.0f;
// A row is the board's width less 5; its text wraps at the board's width less 100, 20 points
// from the row's left edge, 10 points below its top.
constexpr float kRowWidthInset = 5.0f;
constexpr float kTextWidthInset = 100.0f;
constexpr float kTextLeft = 20.0f;
constexpr float kTextGap = 10.0f;

} // namespace

LoginAnnounce* LoginAnnounce::create()
{
    return engine::createAutoreleased<LoginAnnounce>();
}

bool LoginAnnounce::init()
{
    if (!engine::Layer::init()) return false;
    // Without this the layer would get no touches, and a tap could not start the login.
    setTouchEnabled(true);
    return true;
}

unsigned int LoginAnnounce::numberOfCellsInTableView(CUITableView*)
{
    return static_cast<unsigned int>(GameDataManager::shareManager()->getAnnounceInfo()->getAnnounceListSize());
}

engine::Size LoginAnnounce::tableCellSizeForIndex(CUITableView*, unsigned int idx)
{
    // Measured again for every query: the list of one login is short.
    const engine::Label* label = rowLabel(static_cast<int>(idx));
    // On a board 480 wide the row is 475 wide and its text wraps at 380; a text 36 high gives a
    // row 46 high.
    return engine::Size(getContentSize().width - kRowWidthInset, label->getContentSize().height + kTextGap);
}

CUITableViewCell* LoginAnnounce::tableCellAtIndex(CUITableView* table, unsigned int idx)
{
    CUITableViewCell* cell = table->dequeueEmptyCell();
    // Nothing is removed from the cell first, so this relies on the dequeued cell having no
    // children; a row left in it would show through the new one.
    cell->addChild(getItemNode(static_cast<int>(idx)));
    return cell;
}

engine::Node* LoginAnnounce::getItemNode(int index)
{
    engine::Node* item = engine::Node::create();
    engine::Label* label = rowLabel(index);
    label->setAnchorPoint(engine::Point(0, 1));
    // With the anchor at the top left, a y equal to the label's height puts the text's bottom edge
    // on the row's bottom. A text 36 high fills 0 to 36 of a 46 high row, which leaves the gap
    // above it.
    label->setPosition(engine::Point(kTextLeft, label->getContentSize().height));
    item->addChild(label);
    return item;
}

void LoginAnnounce::tableCellTouched(CUITableView*, CUITableViewCell* cell)
{
    engine::log("[LoginAnnounce] tableCellTouched %u", cell->getIdx());
}

bool LoginAnnounce::touchBegan(engine::Touch* touch)
{
    // A touch that starts outside the content area is not claimed, so no move or end follows for
    // it.
    if (!ToolsUtil::isTouchInNode(touch, m_Content)) return false;
    // Cleared for each claimed touch; otherwise one scroll would block every later tap.
    m_touchScrolled = false;
    return true;
}

void LoginAnnounce::touchMoved(engine::Touch*)
{
    // The table hears the touch first and tells when it became a scroll.
    if (m_table && m_table->isTouchMoved()) m_touchScrolled = true;
}

void LoginAnnounce::touchEnded(engine::Touch* touch)
{
    // The finger must also lift inside the area. Since the flag is not cleared during a touch,
    // scrolling away and coming back does not count as a tap.
    if (m_touchScrolled || !ToolsUtil::isTouchInNode(touch, m_Content)) return;
    startLogin();
}

void LoginAnnounce::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // The content is handed over to LoginUtil and is not usable below. An ignored reply changes
    // nothing here beyond the loading display already taken down.
    switch (LoginUtil::readLoginReply(header, std::move(content))) {
    case LoginUtil::LoginAnswer::Confirmed:
        ScenesManager::shareManage()->showAutoLoginLayer(); // replaces this board's scene
        break;
    case LoginUtil::LoginAnswer::Refused:
        LoginUtil::toManualLoginLayer();
        break;
    case LoginUtil::LoginAnswer::Ignored:
        break;
    }
}

void LoginAnnounce::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showFailure(text);
}

void LoginAnnounce::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

void LoginAnnounce::onEnter()
{
    // The table is missing when the layout gave no m_BG to build it in.
    if (m_table) reorderChild(m_table, 1);
    engine::Layer::onEnter();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

// Pairs with the registration in onEnter, so that the connector does not call a board that is off
// the stage.
void LoginAnnounce::onExit()
{
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& LoginAnnounce::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<LoginAnnounce>()
                                  .member("m_BG", &LoginAnnounce::m_BG)
                                  .member("m_Content", &LoginAnnounce::m_Content);
    return table;
}

void LoginAnnounce::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Keeps a second call from adding another table; without m_BG there is no frame to measure.
    if (m_table || !m_BG) return;
    const engine::Size background = m_BG->getContentSize();
    const engine::Size frame(background.width - kFrameWidthInset, background.height - kFrameHeightInset);
    const engine::Point centre = m_BG->getPosition();
    m_table = CUITableView::create(this, frame);
    m_table->setDelegate(this);
    m_table->setDirection(kCUIScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCUITableViewFillTopDown);
    m_table->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Goes from the centre to the frame's lower left corner, then applies the shift. With m_BG at
    // (300, 400) and 404 by 530 in size, the frame is 400 by 400 and the position (94, 220).
    m_table->setPosition(engine::Point(centre.x - frame.width / 2 + kFrameShiftX,
                                       centre.y - frame.height / 2 + kFrameShiftY));
    // Comes after the direction and fill order, which the rows are laid out by. Nothing else in
    // this board reloads the table, so the announcements must be in GameDataManager before the
    // layout is read.
    m_table->reloadData();
    addChild(m_table);
}

void LoginAnnounce::startLogin()
{
    MusicUtil::shareManager()->playTouchEffect();
    std::string account, token, userId, oid, sid;
    UserData::loadAccountData(account, token, userId, oid, sid);
    // The account alone decides; an empty token or id still goes on to the token login.
    if (account.empty()) {
        LoginUtil::toLoginLayer();
        return;
    }
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    // The shared player record takes the stored values before the request is sent, and a refused
    // login does not reset them here.
    player->account = account;
    player->userId = userId;
    player->token = token;
    player->oid = oid;
    player->sid = sid;
    ScenesManager::shareManage()->showLoading("Loading...");
    // The pointers belong to this function's local strings and are valid only until it returns.
    LoginUtil::tokenLogin(account.c_str(), userId.c_str(), token.c_str(), oid.c_str(), sid.c_str(), this);
}

engine::Label* LoginAnnounce::rowLabel(int index) const
{
    const Announce* announce = GameDataManager::shareManager()->getAnnounceInfo()->getAnnounceAtIndex(index);
    // An index without an announcement gives an empty label, never null, so callers can measure it
    // untested. The height of 0 sets no limit, and the label grows with its wrapped lines.
    return engine::Label::create(announce ? announce->content.c_str() : "", kRowFont, kRowFontSize,
                                 engine::Size(getContentSize().width - kTextWidthInset, 0),
                                 engine::TextAlignment::Left);
}

LoginAnnounceLoader* LoginAnnounceLoader::loader()
{
    return engine::createAutoreleased<LoginAnnounceLoader>();
}

LoginAnnounce* LoginAnnounceLoader::load()
{
    return LayoutLoader::load<LoginAnnounce>(loader());
}
