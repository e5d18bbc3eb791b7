/*
 * Draws the seven-day login board from the shared activity-gift data and sends a take request when
 * a day slot is touched. Entering the stage and a take reply that decodes both end in
 * updateContent, which derives the markers, bar, star and slots afresh from continueLoginDay and
 * the gift list. The board itself stores no copy of either, so the data must be decoded before a
 * redraw. Requests name this layer as their reply delegate, and onExit withdraws it.
 */
#include "Scene/Activity/SevenDayGiftLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/ActivityGiftData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "GeneralActivityService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr int kBoardZOrder = 99;
constexpr float kTodayFontSize = 26.0f;
constexpr float kOtherDayFontSize = 20.0f;
const engine::Color3B kToday(0, 0, 0);
const engine::Color3B kPassed(255, 255, 255);
const engine::Color3B kToCome(166, 166, 166);
constexpr float kStarScale = 1.05f;

// The marker the star stands on for the consecutive login days.
std::size_t starMarkerFor(int days)
{
    // Days beyond the last marker stay on it: 7 days give index 5, the same as 6 days. The cast
    // keeps the comparison signed; against the unsigned constant a negative count would turn into
    // a huge number and land here.
    if (days > static_cast<int>(SevenDayGiftLayer::kMarkers)) return SevenDayGiftLayer::kMarkers - 1;
    // Day counts start at 1 and marker indexes at 0, so 3 days give marker 2. One day, zero or a
    // negative count all fall through to marker 0.
    if (days >= 2) return static_cast<std::size_t>(days - 1);
    return 0;
}

} // namespace

SevenDayGiftLayer* SevenDayGiftLayer::create()
{
    return engine::createAutoreleased<SevenDayGiftLayer>();
}

bool SevenDayGiftLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_GiftData = GameDataManager::shareManager()->getActivityGiftData();
    setTouchEnabled(true);
    // Without the data init fails, because the other methods use m_GiftData with no check of their
    // own.
    return m_GiftData != nullptr;
}

void SevenDayGiftLayer::updateContent()
{
    const int days = m_GiftData->continueLoginDay;
    showMarkers(days);
    if (m_Days) m_Days->setString(std::to_string(days).c_str());
    showProgress(starMarkerFor(days));
    // All seven slots are visited, including days not reached yet; showDaySlot itself decides how
    // far each one is drawn.
    for (std::size_t day = 0; day < kDays; ++day) showDaySlot(day, days);
}

void SevenDayGiftLayer::showMarkers(int days)
{
    // Index of today's marker. With 3 days it is 2: markers 0 and 1 take the passed colour, 2 the
    // today look, and 3 to 5 the to-come colour. With 0 days it is -1 and all six are to come;
    // with 7 it is 6, so all six are passed and none is today's.
    const int today = days - 1;
    for (std::size_t i = 0; i < kMarkers; ++i) {
        engine::Label* label = m_Count[i];
        engine::Sprite* sprite = m_CountSprite[i];
        const int marker = static_cast<int>(i);
        if (marker == today) {
            if (sprite) sprite->setVisible(false);
            if (label) {
                label->setFontSize(kTodayFontSize);
                label->setColor(kToday);
            }
            continue;
        }
        const engine::Color3B& colour = marker < today ? kPassed : kToCome;
        if (sprite) sprite->setColor(colour);
        if (label) {
            label->setColor(colour);
            label->setFontSize(kOtherDayFontSize);
        }
    }
}

void SevenDayGiftLayer::showProgress(std::size_t starMarker)
{
    engine::Label* first = m_Count[0];
    engine::Label* star = m_Count[starMarker];
    if (m_Stick && m_StickBG && first && star) {
        // On the first marker the bar would have no length, so it is hidden instead of being
        // resized to zero.
        if (starMarker == 0) {
            m_Stick->setVisible(false);
        } else {
            engine::Size size = m_StickBG->getPreferredSize();
            // The bar's length is its width, yet it is measured as a vertical distance, with the
            // first marker having the larger y. A first marker at y 500 and a star marker at y 300
            // give a width of 200. The height stays that of the background.
            size.width = first->getPosition().y - star->getPosition().y;
            m_Stick->setPreferredSize(size);
            m_Stick->setVisible(true);
        }
    }
    if (m_Star && star) {
        // The star copies the marker's own position, so moving the markers in the layout moves the
        // star with them.
        m_Star->setPosition(star->getPosition());
        m_Star->setScale(kStarScale);
        m_Star->setVisible(true);
    }
}

void SevenDayGiftLayer::showDaySlot(std::size_t day, int days)
{
    // A day the list lacks stays blank.
    const ActivityGiftItem* gift = m_GiftData->getSevenDayGiftAt(static_cast<int>(day));
    engine::Sprite* picture = m_Sprite[day];
    if (m_Name[day]) m_Name[day]->setString(gift ? gift->giftName.c_str() : "");
    if (m_GotSprite[day]) m_GotSprite[day]->setVisible(gift && gift->giftTaken);
    if (picture) {
        picture->setVisible(gift != nullptr);
        // The sprite is created only to borrow its frame; the bound picture node stays in place
        // and keeps its position.
        if (gift) picture->setDisplayFrame(ToolsUtil::createSpriteFromPng(gift->giftSpriteId)->displayFrame());
    }
    // Slots count from 0, so with 3 login days slots 0 to 2 go on to the hint and slot 3 stops
    // here, after its name, picture and taken mark are set.
    if (static_cast<int>(day) >= days) return;
    const int hintTag = kHintTag + static_cast<int>(day);
    if (picture) picture->removeAllChildren();
    // The old hint goes before the checks below. Otherwise repeated redraws would stack hints, and
    // a gift just taken would keep the one it had.
    removeChildByTag(hintTag);
    if (!gift || gift->giftTaken || !picture) return;
    if (engine::Node* hint = LayoutLoader::loadLayoutToNode(kHintAnimation)) {
        hint->setPosition(picture->getPosition());
        hint->setAnchorPoint(picture->getAnchorPoint());
        hint->setTag(hintTag);
        addChild(hint);
    }
}

void SevenDayGiftLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Dismissed before the command check, so the loading display also goes away when the reply is
    // then ignored.
    ScenesManager::shareManage()->dimissLoading();
    // The single slot may hold a late reply of another service.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_GeneralActivityService,
                                                                          header)) {
        return;
    }
    if (!m_GiftData->decodeActivityGiftProtoData(std::move(content))) return;
    ScenesManager::shareManage()->showActivityGiftSubLayer();
    updateContent();
}

void SevenDayGiftLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void SevenDayGiftLayer::registerWithTouchDispatcher()
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
}

bool SevenDayGiftLayer::touchBegan(engine::Touch* touch)
{
    // The touch is tested in two spaces: the board's bounding box is in its parent's coordinates,
    // while the slot boxes are compared in the board's own.
    const engine::Point where = touch->getLocation();
    engine::Node* parent = getParent();
    if (!parent || !getBoundingBox().containsPoint(parent->convertToNodeSpace(where))) return false;
    const engine::Point inBoard = convertToNodeSpace(where);
    for (std::size_t day = 0; day < kDays; ++day) {
        if (!m_BG[day] || !m_BG[day]->getBoundingBox().containsPoint(inBoard)) continue;
        const ActivityGiftItem* gift = m_GiftData->getSevenDayGiftAt(static_cast<int>(day));
        // Leaving the loop still reaches the final return, so a touch on a slot without a gift, or
        // between slots, is claimed but sends nothing.
        if (!gift) break;
        MusicUtil::shareManager()->playTouchEffect();
        ScenesManager::shareManage()->showLoading("...");
        HttpConnectManager::shareConnectManager()->sendActivityGiftRequest(
            GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_TAKE_GIFT, gift->generalActivityCfgId, this);
        break;
    }
    return true;
}

void SevenDayGiftLayer::onEnter()
{
    engine::Layer::onEnter();
    // The layer can enter the stage more than once; the check keeps it from adding a second bar.
    if (!m_TopMenu) m_TopMenu = TopMenuView::addTo(this);
    setZOrder(kBoardZOrder);
    updateContent();
}

void SevenDayGiftLayer::onExit()
{
    engine::Layer::onExit();
    // Gives up the delegate registration so that a reply arriving later is not delivered to a
    // board that has left the stage.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& SevenDayGiftLayer::layoutBindings() const
{
    using T = SevenDayGiftLayer;
    // Built on the first call and shared by all boards, since it holds member pointers and not
    // node addresses. The quoted names have to match the layout's; row takes the array members and
    // member the single ones.
    static const auto table = engine::LayoutBindings<T>()
                                  .row("m_Name", &T::m_Name)
                                  .row("m_GotSprite", &T::m_GotSprite)
                                  .row("m_Count", &T::m_Count)
                                  .row("m_SpriteBG", &T::m_SpriteBG)
                                  .row("m_Sprite", &T::m_Sprite)
                                  .member("m_Days", &T::m_Days)
                                  .member("m_Stick", &T::m_Stick)
                                  .member("m_StickBG", &T::m_StickBG)
                                  .member("m_Star", &T::m_Star)
                                  .row("m_CountSprite", &T::m_CountSprite)
                                  .row("m_BG", &T::m_BG);
    return table;
}

SevenDayGiftLayerLoader* SevenDayGiftLayerLoader::loader()
{
    return engine::createAutoreleased<SevenDayGiftLayerLoader>();
}

SevenDayGiftLayer* SevenDayGiftLayerLoader::load()
{
    return LayoutLoader::load<SevenDayGiftLayer>(loader());
}
