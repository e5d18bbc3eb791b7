/*
 * Lets the player pick a source and a target item, previews the result for one of two kinds of
 * inheritance and sends the request. The picks are indices in the shared EquipmentData, with -1
 * for none, so they outlive this layer when the pick list replaces it. Each request goes through
 * send(), which stores a pending code and raises m_RequestOut before anything goes out. The reply
 * or an error lowers that flag, and the pending code selects the reply handler. Drawing goes
 * through updateContent(), which reads the picks and the chosen kind afresh.
 */
#include "Scene/Equipment/EquipmentInheriteLayer.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/Equipment.h"
#include "Data/EquipmentData.h"
#include "Data/EquipmentEnhance.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentSuccessEffect.h"
#include "Scene/Equipment/EquipmentPropertyUpdateUtil.h"
#include "Scene/Equipment/EquipmentSelectLayer.h"
#include "Scene/Equipment/EquipmentSetNameColorUtil.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"

#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <sstream>

namespace {

constexpr int kScreenZOrder = 99;
constexpr int kTouchPriority = 0;
constexpr const char* kBusyText = "...";

HttpConnectManager* connection()
{
    return HttpConnectManager::shareConnectManager();
}

void hide(std::initializer_list<engine::Node*> nodes)
{
    for (engine::Node* node : nodes) {
        if (node) node->setVisible(false);
    }
}

// Also undoes an earlier hide(), so a side that was blank comes back once it has an item.
void showText(engine::Label* label, const std::string& text)
{
    if (!label) return;
    label->setString(text.c_str());
    label->setVisible(true);
}

// When no frame is found for the id, the sprite keeps the frame it had and is still made visible.
void showPicture(engine::Sprite* picture, int spriteId)
{
    if (!picture) return;
    if (engine::SpriteFrame* frame = EquipmentPropertyUpdateUtil().createFrameFromID(spriteId)) {
        picture->setDisplayFrame(frame);
    }
    picture->setVisible(true);
}

} // namespace

EquipmentInheriteLayer* EquipmentInheriteLayer::create()
{
    return engine::createAutoreleased<EquipmentInheriteLayer>();
}

// Without equipment data the layer is not created, which is why m_Data is used unchecked from here
// on.
bool EquipmentInheriteLayer::init()
{
    if (!engine::Layer::init()) return false;
    m_Data = GameDataManager::shareManager()->getEquipmentData();
    return m_Data != nullptr;
}

// Redraws everything from m_Data and m_Kind and sends nothing, so it can be called after any
// change. Both costs are shown whatever the kind; only the two mark pictures follow m_Kind.
void EquipmentInheriteLayer::updateContent()
{
    if (m_NormalMoney) m_NormalMoney->setString(std::to_string(m_Data->inheritByJMCost).c_str());
    if (m_AdvanceMoney) m_AdvanceMoney->setString(std::to_string(m_Data->inheritBySMCost).c_str());
    if (m_NormalInheriteImage) m_NormalInheriteImage->setVisible(m_Kind == kNormal);
    if (m_AdvanceInheriteImage) m_AdvanceInheriteImage->setVisible(m_Kind == kAdvanced);
    updateSource();
    updateTarget();
}

void EquipmentInheriteLayer::updateSource()
{
    if (m_Data->inheriteSrcIndex == -1) {
        // The picture is not in this list. onEnter hides it at the start, and after a successful
        // inherit it stays in place while the source effect is shown on it.
        hide({m_InheriteEnhanceLevelTitle, m_InheriteEnhanceLevel, m_InheriteNormalAttackTitle, m_InheriteNormalAttack,
              m_InheriteTrickAttackTitle, m_InheriteTrickAttack, m_InheriteName});
        return;
    }
    // An index other than -1 must lead to an existing item, because the result is used straight
    // away.
    Equipment* source = m_Data->getInheriteSrcEquipment();
    showPicture(m_InheriteImage, source->spriteId);
    showText(m_InheriteName, source->name);
    EquipmentSetNameColorUtil::shareManager()->setNodeColor(m_InheriteName, source->quality);
    if (m_InheriteEnhanceLevelTitle) m_InheriteEnhanceLevelTitle->setVisible(true);
    showText(m_InheriteEnhanceLevel, source->enhanceName);
    std::stringstream buffer;
    EquipmentPropertyUpdateUtil().updateAddOnProperty(source, buffer, m_InheriteNormalAttackTitle,
                                                      m_InheriteNormalAttack, m_InheriteTrickAttackTitle,
                                                      m_InheriteTrickAttack);
}

// Mixes two sources: picture, name and colour come from the target item itself, while the enhance
// level comes from the preview, so the player sees the level the target would have after
// inheriting.
void EquipmentInheriteLayer::updateTarget()
{
    if (m_Data->inheriteDesIndex == -1) {
        hide({m_InheritedEnhanceLevelTitle, m_InheritedEnhanceLevel, m_InheritedNormalAttackTitle,
              m_InheritedNormalAttack, m_InheritedTrickAttackTitle, m_InheritedTrickAttack});
        return;
    }
    Equipment* target = m_Data->getInheriteDesEquipment();
    // Must match the request type chosen in onNormalInheritePressed. With kAdvanced the SM preview
    // is drawn and InheritBySM is sent; with kNormal both are the JM ones.
    EquipmentEnhance* preview = m_Kind == kAdvanced ? m_Data->getEquipmentEnhanceSM() : m_Data->getEquipmentEnhanceJM();
    showPicture(m_InheritedImage, target->spriteId);
    showText(m_InheritedName, target->name);
    EquipmentSetNameColorUtil::shareManager()->setNodeColor(m_InheritedName, target->quality);
    if (m_InheritedEnhanceLevelTitle) m_InheritedEnhanceLevelTitle->setVisible(true);
    showText(m_InheritedEnhanceLevel, preview->enhanceName);
    std::stringstream buffer;
    EquipmentPropertyUpdateUtil().updateAddOnProperty(target, preview, buffer, m_InheritedNormalAttackTitle,
                                                      m_InheritedNormalAttack, m_InheritedTrickAttackTitle,
                                                      m_InheritedTrickAttack);
}

// Scheduled by handleInheriteReply, so that the target's effect starts kTargetEffectDelay after
// the source's.
void EquipmentInheriteLayer::updateInherited(float)
{
    EquipmentSuccessEffect::show(this, kTargetEffect, m_InheritedImage, kTargetEffectTag);
}

// The touch is converted to this layer's own space, so the rectangle has to be given in that space
// too, not in screen coordinates.
bool EquipmentInheriteLayer::isTouch(engine::Touch* touch, const engine::Rect& rect) const
{
    return rect.containsPoint(convertToNodeSpace(touch->getLocation()));
}

void EquipmentInheriteLayer::onReturnPressed(engine::Ref*)
{
    engine::log("[EquipmentInheriteLayer] onReturnPressed");
    MusicUtil::shareManager()->playReturnEffect();
    // A press during a running request gives its sound but is otherwise ignored.
    if (m_RequestOut) return;
    send(kReturn, kBusyText);
    connection()->sendEquipmentListRequest(this, true, EquipmentEnum_EquipmentListType_NORMAL, 1);
}

// Serves both kinds in spite of its name; m_Kind decides which request goes out. The picks are
// tested before the running request, so the tips appear even while a reply is awaited. With source
// index 3 and target index -1, the target tip is shown and nothing is sent.
void EquipmentInheriteLayer::onNormalInheritePressed(engine::Ref*, unsigned int)
{
    engine::log("[EquipmentInheriteLayer] onNormalInheritePressed");
    MusicUtil::shareManager()->playTouchEffect();
    if (m_Data->inheriteSrcIndex == -1) {
        PopTipsView::showPopMessage(this, m_InheriteNotSelected.c_str());
        return;
    }
    if (m_Data->inheriteDesIndex == -1) {
        PopTipsView::showPopMessage(this, m_InheritedNotSelected.c_str());
        return;
    }
    if (m_RequestOut) return;
    send(kInherite, kBusyText);
    // Items are named to the server by id. The indices kept in m_Data have meaning only on this
    // side.
    connection()->sendEquipmentInheriteRequest(m_Kind == kAdvanced ? EquipmentInheriteEnum_RequestType_InheritBySM
                                                                   : EquipmentInheriteEnum_RequestType_InheritByJM,
                                               m_Data->getInheriteSrcEquipment()->id,
                                               m_Data->getInheriteDesEquipment()->id, this);
}

// Callers must test m_RequestOut first. There is a single pending code, so a second request would
// overwrite it and the first reply would go to the wrong handler. It has to be called before the
// request is sent. A null loading text leaves out the loading cover, as both list requests do.
void EquipmentInheriteLayer::send(PendingCode code, const char* loading)
{
    m_Pending = code;
    m_RequestOut = true;
    if (loading) ScenesManager::shareManage()->showLoading(loading);
}

void EquipmentInheriteLayer::registerWithTouchDispatcher()
{
    // The last argument makes the layer swallow the touches it claims. touchBegan claims those
    // inside the layer except the ones on m_Inherite, which must travel on to the button.
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

// Acts when the finger goes down, not on release. The areas are tested in order and the first hit
// wins. A touch inside the layer that hits none of them is still claimed, so it does not reach
// what lies below.
bool EquipmentInheriteLayer::touchBegan(engine::Touch* touch)
{
    const engine::Size& size = getContentSize();
    if (!isTouch(touch, engine::Rect(0.0f, 0.0f, size.width, size.height))) return false;
    auto within = [touch](engine::Node* node) { return ToolsUtil::isTouchInNode(touch, node); };
    MusicUtil* sound = MusicUtil::shareManager();
    if (within(m_InheriteContentBG)) {
        sound->playTouchEffect();
        // Claimed although nothing is sent, so the touch does not fall through to something else.
        if (m_RequestOut) return true;
        // Remembered until the reply, because both lists arrive through handleListReply, which has
        // to tell the pick list which side it fills.
        m_PickSide = EquipmentSelectLayer::kSourceSide;
        send(kSourceList, nullptr);
        connection()->sendEquipmentListRequest(this, true, EquipmentEnum_EquipmentListType_INHERITE_SOURCE, 1);
    } else if (within(m_InheritedContentBG)) {
        sound->playTouchEffect();
        // The target list is requested for a given source item, whose id goes along, so there is
        // nothing to ask for until a source is picked.
        if (m_Data->inheriteSrcIndex == -1) {
            PopTipsView::showPopMessage(this, m_SelectInheriteFirst.c_str());
        } else if (!m_RequestOut) {
            m_PickSide = EquipmentSelectLayer::kTargetSide;
            send(kTargetList, nullptr);
            connection()->sendEquipmentInheriteTargetListRequest(
                this, true, EquipmentEnum_EquipmentListType_INHERITE_TARGET, m_Data->getInheriteSrcEquipment()->id, 1);
        }
    } else if (within(m_NormalInheriteFrame)) {
        sound->playTouchEffect();
        chooseKind(kNormal);
    } else if (within(m_AdvanceInheriteFrame)) {
        sound->playTouchEffect();
        chooseKind(kAdvanced);
    } else if (within(m_Inherite)) {
        // Left to the button, which fires onNormalInheritePressed.
        sound->playTouchEffect();
        return false;
    }
    return true;
}

// Needs no request, since both costs and both previews are read from m_Data. Touching the advanced
// frame with a target picked moves the mark and switches the target's level from the JM to the SM
// preview.
void EquipmentInheriteLayer::chooseKind(InheriteKind kind)
{
    m_Kind = kind;
    updateContent();
}

void EquipmentInheriteLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    engine::log("[EquipmentInheriteLayer] onExecuteHttpReceiveData");
    ScenesManager::shareManage()->dimissLoading();
    // Lowered before the handlers run, because some of them replace this screen and no member may
    // be touched after that. It is lowered for a reply of the wrong command as well, or the screen
    // would refuse further requests.
    m_RequestOut = false;
    switch (m_Pending) {
    // Both lists share one command and one handler; m_PickSide tells them apart.
    case kSourceList:
    case kTargetList:
        if (connection()->checkCommandForHeader(RequestEnum_Command_Equipment, header)) {
            handleListReply(content); // may replace this screen
        }
        break;
    case kInherite:
        if (connection()->checkCommandForHeader(RequestEnum_Command_EquipmentInherite, header)) {
            handleInheriteReply(content);
        }
        break;
    case kReturn:
        if (connection()->checkCommandForHeader(RequestEnum_Command_Equipment, header)) {
            handleReturnReply(content); // may replace this screen
        }
        break;
    case kNoRequest: break;
    }
}

// Returns early on an undecodable list or a pick list that fails to load, and the picks and the
// drawing stay as they were. That is why the pick list is loaded before the target is cleared.
void EquipmentInheriteLayer::handleListReply(const std::string& content)
{
    if (!m_Data->decodeEquipmentListProtoData(content)) return;
    EquipmentSelectLayer* pickList = EquipmentSelectLayerLoader::load();
    if (!pickList) return;
    pickList->setPickSide(static_cast<EquipmentSelectLayer::PickSide>(m_PickSide));
    // Choosing a new source always clears the target, even when the pick is then left.
    if (m_PickSide == EquipmentSelectLayer::kSourceSide) m_Data->inheriteDesIndex = -1;
    updateContent();
    ScenesManager::shareManage()->showEquipmentInheriteSelectLayer(pickList); // replaces this screen
}

// The server's message is shown for success and refusal alike, but not when decoding fails. A
// refusal leaves both indices alone, so the same pair can be tried again.
void EquipmentInheriteLayer::handleInheriteReply(const std::string& content)
{
    if (!m_Data->decodeEquipmentInheriteProtoData(content)) return;
    if (m_Data->inheriteResultType == EquipmentInheriteEnum_ResultType_Success) {
        // The source is used up; the target keeps showing the preview just used, now its state.
        m_Data->inheriteSrcIndex = -1;
        // With the source index at -1 this blanks the source labels. Another press on the inherit
        // button then ends at the source tip until a new source is picked.
        updateContent();
        EquipmentSuccessEffect::show(this, kSourceEffect, m_InheriteImage, kSourceEffectTag);
        // Runs once, so the two effects play one after the other and not together.
        scheduleOnce(engine::scheduleSelector(&EquipmentInheriteLayer::updateInherited), kTargetEffectDelay);
    }
    PopTipsView::showPopMessage(this, m_Data->inheriteResult.c_str());
}

// If the list does not decode, the player stays here. The request flag is already down, so return
// can be pressed again.
void EquipmentInheriteLayer::handleReturnReply(const std::string& content)
{
    if (!m_Data->decodeEquipmentListProtoData(content)) return;
    engine::log("[EquipmentInheriteLayer] decodeEquipmentListProtoData success, equipment size : %d",
                m_Data->getEquipmentListSize());
    ScenesManager::shareManage()->showEquipmentMainLayer(); // replaces this screen
}

void EquipmentInheriteLayer::onExecuteHttpError(int, const char* text)
{
    // Without this a single failed request would block return, both lists and the inherit button
    // for as long as the screen is open.
    m_RequestOut = false;
    WindowsTips::showTextAfterLoading(text);
}

void EquipmentInheriteLayer::onEnter()
{
    engine::Layer::onEnter();
    // Loaded ahead of updateContent below, which looks pictures up by id.
    GameDataManager::shareManager()->getDataInfo()->loadImageInfoData();
    setTouchEnabled(true);
    // Clears what the layout file shows by default, so a side without a pick starts empty. This
    // and the label loop must run before updateContent, or they would wipe what it has just drawn.
    hide({m_InheriteImage, m_InheritedImage});
    for (engine::Label* label :
         {m_InheriteName.get(), m_InheritedName.get(), m_InheriteEnhanceLevel.get(), m_InheritedEnhanceLevel.get(),
          m_InheriteNormalAttack.get(), m_InheritedNormalAttack.get(), m_InheriteTrickAttack.get(),
          m_InheritedTrickAttack.get(), m_NormalMoney.get(), m_AdvanceMoney.get()}) {
        if (label) label->setString("");
    }
    // Brings back picks made earlier. With source index 2 and target index -1, the source picture
    // and texts appear while the target picture stays hidden.
    updateContent();
    setZOrder(kScreenZOrder);
}

// The layer is the delegate of its own requests, so leaving with one still running must cut the
// link before the base class winds down.
void EquipmentInheriteLayer::onExit()
{
    connection()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

// The return button is bound as a menu handler, which takes only the sender, and the inherit
// button as a control handler, which also takes an event value. The two kind frames have no
// handler here, because touchBegan tests them by position. Each name has to agree with the layout.
const engine::LayoutBindingTable& EquipmentInheriteLayer::layoutBindings() const
{
    using L = EquipmentInheriteLayer;
    static const auto table = engine::LayoutBindings<L>()
                                  .member("m_ReturnMenu", &L::m_ReturnMenu)
                                  .member("m_Return", &L::m_Return)
                                  .member("m_Inherite", &L::m_Inherite)
                                  .member("m_InheriteContentBG", &L::m_InheriteContentBG)
                                  .member("m_InheritedContentBG", &L::m_InheritedContentBG)
                                  .member("m_InheriteImage", &L::m_InheriteImage)
                                  .member("m_InheritedImage", &L::m_InheritedImage)
                                  .member("m_InheriteName", &L::m_InheriteName)
                                  .member("m_InheritedName", &L::m_InheritedName)
                                  .member("m_InheriteEnhanceLevelTitle", &L::m_InheriteEnhanceLevelTitle)
                                  .member("m_InheritedEnhanceLevelTitle", &L::m_InheritedEnhanceLevelTitle)
                                  .member("m_InheriteEnhanceLevel", &L::m_InheriteEnhanceLevel)
                                  .member("m_InheritedEnhanceLevel", &L::m_InheritedEnhanceLevel)
                                  .member("m_InheriteNormalAttackTitle", &L::m_InheriteNormalAttackTitle)
                                  .member("m_InheriteNormalAttack", &L::m_InheriteNormalAttack)
                                  .member("m_InheriteTrickAttackTitle", &L::m_InheriteTrickAttackTitle)
                                  .member("m_InheriteTrickAttack", &L::m_InheriteTrickAttack)
                                  .member("m_InheritedNormalAttackTitle", &L::m_InheritedNormalAttackTitle)
                                  .member("m_InheritedNormalAttack", &L::m_InheritedNormalAttack)
                                  .member("m_InheritedTrickAttackTitle", &L::m_InheritedTrickAttackTitle)
                                  .member("m_InheritedTrickAttack", &L::m_InheritedTrickAttack)
                                  .member("m_NormalMoney", &L::m_NormalMoney)
                                  .member("m_AdvanceMoney", &L::m_AdvanceMoney)
                                  .member("m_NormalInheriteFrame", &L::m_NormalInheriteFrame)
                                  .member("m_AdvanceInheriteFrame", &L::m_AdvanceInheriteFrame)
                                  .member("m_NormalInheriteImage", &L::m_NormalInheriteImage)
                                  .member("m_AdvanceInheriteImage", &L::m_AdvanceInheriteImage)
                                  .menu("onReturnPressed", &L::onReturnPressed)
                                  .control("onNormalInheritePressed", &L::onNormalInheritePressed);
    return table;
}

// The tip texts come from the layout and not from the code. SelectInheriteFirst, for instance,
// fills the tip shown when the target side is touched without a source. Returning false reports
// that the property is not one of this layer's.
bool EquipmentInheriteLayer::assignCustomProperty(engine::Ref*, const char* propertyName,
                                                  const engine::LayoutPropertyValue& value)
{
    const std::string name = propertyName;
    if (name == "InheriteNotSelected") {
        m_InheriteNotSelected = value.stringValue();
    } else if (name == "InheritedNotSelected") {
        m_InheritedNotSelected = value.stringValue();
    } else if (name == "SelectInheriteFirst") {
        m_SelectInheriteFirst = value.stringValue();
    } else {
        return false;
    }
    return true;
}

EquipmentInheriteLayerLoader* EquipmentInheriteLayerLoader::loader()
{
    return engine::createAutoreleased<EquipmentInheriteLayerLoader>();
}

// Makes a new loader for each load and keeps no hold on it. The result can be null, so callers
// should test it before use.
EquipmentInheriteLayer* EquipmentInheriteLayerLoader::load()
{
    return LayoutLoader::load<EquipmentInheriteLayer>(loader());
}
