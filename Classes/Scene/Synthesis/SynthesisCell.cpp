/*
 * Shows one recipe of page 0 and runs its exchange in two requests. The button opens a confirm
 * box, which calls sendChangeRequest; a successful exchange reply schedules a second request for
 * the card kinds, and that reply updates the owned count and the screen's strip. Both replies
 * arrive at the same handler, which uses m_RequestKind to tell them apart. The row keeps indices
 * and looks the records up in the shared store on each use, so setSelectCard has to come before
 * updateSynthesisCell.
 */
#include "Scene/Synthesis/SynthesisCell.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameDataManager.h"
#include "Data/SynthesisAllData.h"
#include "Data/SynthesisDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Synthesis/SynthesisCardScene.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "SynthesisService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

constexpr const char* kShortOfCards = "材料不足";
constexpr const char* kExchangeQuestion = "是否兑换";
constexpr const char* kExchangeLoading = "Loading";
// Used in onEnter to put the exchange button ahead of the list in touch handling, so that a press
// on it is not taken as a scroll.
constexpr int kRowButtonPriority = -129;
// Page argument of an exchange, which names its recipe by id; the card kinds are asked for from
// kFirstPage instead.
constexpr int kSynthesizePage = 0;
constexpr int kFirstPage = 1;

void showText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

void showPicture(engine::Sprite* sprite, int spriteId)
{
    // The new sprite serves as a source for its frame and is never added to the scene. If there is
    // no sprite or frame, the target keeps its current picture.
    engine::Sprite* made = ToolsUtil::createSpriteFromPng(spriteId);
    if (sprite && made && made->displayFrame()) sprite->setDisplayFrame(made->displayFrame());
}

} // namespace

SynthesisCell* SynthesisCell::create()
{
    return engine::createAutoreleased<SynthesisCell>();
}

bool SynthesisCell::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getSynthesisDataManager();
    return m_Data != nullptr;
}

void SynthesisCell::setLayer(SynthesisCardScene* screen)
{
    // Held weakly: the screen owns the table that holds this row, so a strong reference back would
    // keep both alive in a cycle.
    m_Layer.reset(screen);
}

void SynthesisCell::updateSynthesisCell(int index)
{
    // Stored before the lookup, so the index changes even when there is no such recipe and the
    // labels stay as they were. sendChangeRequest repeats the lookup and sends nothing in that
    // case.
    m_SelectIndex = index;
    SynthesisAllData* page = m_Data->getSynthesisGoodsIndexAt(0);
    SynthesisDstList* recipe = page ? page->getDstAt(index) : nullptr;
    if (!recipe) return;
    // A card recipe consumes the cards of its first ingredient; the row shows no other.
    SynthesisSrcItem* cards = recipe->getSrcItemAt(0);
    showText(m_DstMessage, cards ? cards->description : std::string());
    showPicture(m_DstMetaria, recipe->goodsSpriteId);
    showText(m_DstName, recipe->goodsModelName);
    showText(m_DstCount, std::to_string(recipe->count));
    // Holding exactly enough is allowed: with 3 cards needed, owning 3 leaves the text empty and
    // owning 2 sets it. A recipe without a first ingredient gets no block text.
    m_BlockMessage = cards && page->ownCount < cards->count ? kShortOfCards : "";
    // The picture comes from the chosen card kind, while the number beside it is what the recipe
    // needs, not what the player owns.
    SynthesisCellPartData* kind = m_Data->getSynthesisCardsIndexAt(m_SelectCard);
    if (kind && cards) {
        showPicture(m_ItemCardType, kind->spriteId);
        showText(m_ItemCardCount, std::to_string(cards->count));
    }
}

void SynthesisCell::onExchangeButton(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(kExchangeQuestion);
    box->setRequestCmd(YesNoBox::kSynthesisExchange);
    // Nothing is sent yet; the request and its checks wait for the box to call back.
    box->setAskingObject(this, engine::callFuncSelector(&SynthesisCell::sendChangeRequest));
    ScenesManager::shareManage()->addSubLayer(box);
}

void SynthesisCell::sendChangeRequest()
{
    // -1 means no recipe was assigned to the row. m_Exchanging stops a second confirmation from
    // sending another exchange while the first is unanswered.
    if (m_SelectIndex == -1 || m_Exchanging) return;
    // A non-empty text doubles as the refusal flag, so the server is not asked when the row was
    // drawn with too few cards.
    if (!m_BlockMessage.empty()) {
        PopTipsView::showPopMessage(m_Layer.get(), m_BlockMessage.c_str());
        return;
    }
    // Looked up again because the page or the kinds may have changed while the box was open.
    SynthesisAllData* page = m_Data->getSynthesisGoodsIndexAt(0);
    SynthesisDstList* recipe = page ? page->getDstAt(m_SelectIndex) : nullptr;
    SynthesisCellPartData* kind = m_Data->getSynthesisCardsIndexAt(m_SelectCard);
    if (!recipe || !kind) return;
    m_Exchanging = true;
    // Must be set before sending, as the reply handler chooses its decoder by it.
    m_RequestKind = kExchange;
    ScenesManager::shareManage()->showLoading(kExchangeLoading);
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(
        this, SythesisEnum_SythesisRequestType_SYNTHESIZE, static_cast<SythesisEnum_SynthetizeTypeBuf>(kind->type),
        recipe->id, kSynthesizePage);
}

void SynthesisCell::sendSynthesisCardPartRequest(float)
{
    // Switches the handler to the second step, so the next reply is read as a card list and not as
    // an exchange result.
    m_RequestKind = kCardKinds;
    // The type is fixed here and does not follow the chosen kind; the reply is decoded as the list
    // of card kinds.
    HttpConnectManager::shareConnectManager()->sendSynthesisRequest(this, SythesisEnum_SythesisRequestType_JADE_INDEX,
                                                                    SythesisEnum_SynthetizeTypeBuf_JADE_WHITE,
                                                                    std::string(), kFirstPage);
}

void SynthesisCell::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Cleared for every reply, including one for another command, so the row can exchange again.
    m_Exchanging = false;
    ScenesManager* navigator = ScenesManager::shareManage();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_SynthesisService, header)) {
        navigator->dimissLoading();
        return;
    }
    if (m_RequestKind == kExchange) {
        // The server's text is kept in m_ResultMessage and shown after the second reply, when the
        // counts are up to date.
        if (m_Data->decodeGetSynthesisData(content, m_ResultMessage)) {
            // The overlay stays up for the card kinds.
            scheduleOnce(engine::scheduleSelector(&SynthesisCell::sendSynthesisCardPartRequest), 0.0f);
        } else {
            navigator->dimissLoading();
        }
        return;
    }
    // Ends the overlay raised in sendChangeRequest, whether or not the card list can be read.
    navigator->dimissLoading();
    if (m_Data->decodeGetSynthesisCardListData(content)) showCardKinds();
}

void SynthesisCell::showCardKinds()
{
    SynthesisAllData* page = m_Data->getSynthesisGoodsIndexAt(0);
    // The list may have been replaced while the request was out; without this row's recipe there
    // is nothing to update or announce.
    if (!page || !page->getDstAt(m_SelectIndex)) return;
    // The page holds what the refreshed kinds say the player has left of the row's cards.
    if (SynthesisCellPartData* kind = m_Data->getSynthesisCardsIndexAt(m_SelectCard)) page->ownCount = kind->count;
    SynthesisCardScene* screen = m_Layer.get();
    // With the card screen gone there is no strip to refresh, so the player is taken to the main
    // scene.
    if (!screen) {
        ScenesManager::shareManage()->showGameMainScene();
        return;
    }
    WindowsTips::showMessageBox(m_ResultMessage.c_str());
    // Redraws the strip with the new counts. For example, if 5 cards were owned and the exchange
    // used 3, the kind and page->ownCount now both say 2, and a row needing 3 gets its block text
    // when it is next drawn.
    SynthesisCardScene::updateKeepingOffset(screen->getCardTable());
}

void SynthesisCell::onExecuteHttpError(int, const char* text)
{
    // Lets the player try again after a failed request.
    m_Exchanging = false;
    WindowsTips::showRequestError(text);
}

void SynthesisCell::onEnter()
{
    engine::Layer::onEnter();
    if (m_OnExchangeButton) m_OnExchangeButton->setTouchPriority(kRowButtonPriority);
}

void SynthesisCell::onExit()
{
    // Drops a card kinds request still waiting for its frame, so a row that has left the stage
    // does not send it.
    unscheduleAllSelectors();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& SynthesisCell::layoutBindings() const
{
    using T = SynthesisCell;
    // Besides the members, this connects the layout's button event to onExchangeButton; the
    // strings must match the names in the layout file.
    static const auto table = engine::LayoutBindings<T>()
                                  .member("m_DstMetaria", &T::m_DstMetaria)
                                  .member("m_ItemCardType", &T::m_ItemCardType)
                                  .member("m_DstName", &T::m_DstName)
                                  .member("m_DstMessage", &T::m_DstMessage)
                                  .member("m_DstCount", &T::m_DstCount)
                                  .member("m_ItemCardCount", &T::m_ItemCardCount)
                                  .member("m_OnExchangeButton", &T::m_OnExchangeButton)
                                  .control("onExchangeButton", &T::onExchangeButton);
    return table;
}

SynthesisCellLoader* SynthesisCellLoader::loader()
{
    return engine::createAutoreleased<SynthesisCellLoader>();
}

SynthesisCell* SynthesisCellLoader::load()
{
    return LayoutLoader::load<SynthesisCell>(loader());
}
