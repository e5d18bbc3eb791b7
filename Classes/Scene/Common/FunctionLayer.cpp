/*
 * Turns the first function-open tip of the header queue into a box of buttons. init picks the tip
 * and prepares the button array, then onNodeLoaded walks the tip's function ids, builds a button
 * and its dimmed surround for each id that has a look, and places the buttons by their count. A
 * press sends the partner request with this object as the receiver, and an accepted reply switches
 * to the main scene. Building a button also records which guide it belongs to, and onExit hands
 * the last one recorded to the player.
 */
#include "Scene/Common/FunctionLayer.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/GameAOPTips.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"

#include "engine/base/Array.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <array>
#include <vector>

namespace {

// One row of the look table. The normal picture also serves the disabled state, and guideType is
// the value that onExit may write into the player's data. Where both paths are equal, as for
// TRAIN, a press shows no other picture.
struct FunctionLook {
    int id;
    const char* normal;
    const char* highlighted;
    int guideType;
};

// EMBATTLE, and any id not listed, makes no button.
constexpr std::array<FunctionLook, 11> kFunctionLooks = {{
    {ResponseHeader_AOPTips_FunctionOpen_MONEY_CHARM, "Texture/NEW/button_icon_ZhaoCai.png",
     "Texture/NEW/button_icon_ZhaoCai_GL.png", 2},
    {ResponseHeader_AOPTips_FunctionOpen_TRAIN, "Texture/NEW/button_PeiYang.png", "Texture/NEW/button_PeiYang.png", 5},
    {ResponseHeader_AOPTips_FunctionOpen_INVITE_HERO, "Texture/NEW/button_icon_JiuGuan.PNG",
     "Texture/NEW/button_icon_JiuGuan_GL.PNG", 6},
    {ResponseHeader_AOPTips_FunctionOpen_ARENA, "Texture/NEW/button_icon_JingJi.PNG",
     "Texture/NEW/button_icon_JingJi_GL.PNG", 7},
    {ResponseHeader_AOPTips_FunctionOpen_FRESHMAN_GIFT, "Texture/NEW/button_icon_LiBao.png",
     "Texture/NEW/button_icon_LiBao_GL.png", 8},
    {ResponseHeader_AOPTips_FunctionOpen_ARMYCOPY, "Texture/NEW/button_ZuDui.PNG", "Texture/NEW/button_ZuDui_GL.PNG", 9},
    {ResponseHeader_AOPTips_FunctionOpen_EQUIPMENT_SYNTHETIZE, "Texture/NEW/button_icon_ZhuangBei.PNG",
     "Texture/NEW/button_icon_ZhuangBei_GL.PNG", 10},
    {ResponseHeader_AOPTips_FunctionOpen_ELITE_COPY, "Texture/NEW/button_JingYing.PNG",
     "Texture/NEW/button_JingYing_GL.PNG", 11},
    {ResponseHeader_AOPTips_FunctionOpen_DRUG, "Texture/NEW/button_icon_HeCheng.png",
     "Texture/NEW/button_icon_HeCheng_GL.png", 12},
    {ResponseHeader_AOPTips_FunctionOpen_GOD_HEAD, "Texture/NEW/button_ShenGe.png", "Texture/NEW/button_ShenGe.png", 13},
    {ResponseHeader_AOPTips_FunctionOpen_BUY_POWER, "Texture/NEW/button_TiLi.png", "Texture/NEW/button_TiLi.png", 4},
}};

// Linear search by id. The result points into the constant table, so it stays valid for the whole
// run and must not be freed; null means the function gets no button.
const FunctionLook* lookOf(int id)
{
    for (const FunctionLook& look : kFunctionLooks) {
        if (look.id == id) return &look;
    }
    return nullptr;
}

constexpr float kScreenWidth = 480.0f;
constexpr float kScreenHeight = 720.0f;
// Every hole is centred here, wherever its button ends up.
const engine::Point kHoleCentre(240.0f, 320.0f);
// Added once to the width and once to the height, so a centred button keeps 25 free on each side.
constexpr float kHoleMargin = 50.0f;
// Opacity out of 255, here 0.6. The frame and the layers around it share the value so that they
// look equally dark.
constexpr std::uint8_t kShade = 153;
constexpr const char* kHoleFrame = "Texture/NEW/TP_XinShouYinDao_03.png";

// Where the buttons go, by their count; with four or more none is moved.
const std::array<std::vector<engine::Point>, 4> kButtonPlaces = {{
    {},
    {engine::Point(240, 320)},
    {engine::Point(180, 320), engine::Point(310, 320)},
    {engine::Point(120, 320), engine::Point(240, 320), engine::Point(360, 320)},
}};

// The queue's first function-open tip, or null.
GameAOPTips* firstFunctionOpenTip()
{
    // The list holds plain Ref entries, so the cast filters out other kinds by giving null. The
    // tip is returned without a retain of its own; init stores it in a retaining member.
    for (engine::Ref* entry : *GameDataManager::shareManager()->getHeaderData()->tipsList) {
        auto* tip = dynamic_cast<GameAOPTips*>(entry);
        if (tip && tip->type == ResponseHeader_AOPTips_TipsType_FUNCTION_OPEN) return tip;
    }
    return nullptr;
}

} // namespace

FunctionLayer* FunctionLayer::create()
{
    return engine::createAutoreleased<FunctionLayer>();
}

bool FunctionLayer::init()
{
    if (!SubLayer::init()) return false;
    m_tip = firstFunctionOpenTip();
    // Must exist before the layout is read: onNodeLoaded asks for its count even when there is no
    // tip.
    m_functionButtons = engine::Array::create();
    return true;
}

// Besides making the button, this records the function's guide and adds the hole to the box. The
// caller has to add the button itself, store it in the array and place it.
engine::ControlButton* FunctionLayer::createButtonForFunction(ResponseHeader_AOPTips_FunctionOpen function)
{
    const FunctionLook* look = lookOf(function);
    if (!look) return nullptr;
    // Overwritten by each function that has a look, so the last one wins: TRAIN followed by ARENA
    // leaves 7.
    m_guideTypeToStart = look->guideType;
    engine::NineSliceSprite* normal = engine::NineSliceSprite::create(look->normal);
    engine::ControlButton* button = engine::ControlButton::create(nullptr, normal);
    if (!button) return nullptr;
    if (engine::NineSliceSprite* highlighted = engine::NineSliceSprite::create(look->highlighted)) {
        button->setBackgroundSpriteForState(highlighted, engine::kControlStateHighlighted);
    }
    // A second sprite of the normal picture, because each state is given a background node of its
    // own.
    if (engine::NineSliceSprite* disabled = engine::NineSliceSprite::create(look->normal)) {
        button->setBackgroundSpriteForState(disabled, engine::kControlStateDisabled);
    }
    if (normal) button->setPreferredSize(normal->getOriginalSize());
    button->addTargetWithActionForControlEvents(this, engine::controlSelector(&FunctionLayer::onButtonPressed),
                                                engine::kControlEventTouchUpInside);
    button->setTag(kFunctionButtonTag);

    // The hole follows the button's final size, so this comes after the preferred size is set. A
    // 150 by 150 button gives a 200 by 200 hole with its origin at (240 - 100, 320 - 100) = (140,
    // 220).
    const float width = button->getContentSize().width + kHoleMargin;
    const float height = button->getContentSize().height + kHoleMargin;
    SetSizeAndPosition(width, height, engine::Point(kHoleCentre.x - width / 2, kHoleCentre.y - height / 2));
    return button;
}

void FunctionLayer::SetSizeAndPosition(float width, float height, const engine::Point& origin)
{
    if (width == 0 || height == 0) return;
    if (engine::NineSliceSprite* frame = engine::NineSliceSprite::create(kHoleFrame)) {
        frame->setOpacity(kShade);
        frame->setPreferredSize(engine::Size(width, height));
        // With the lower left corner as anchor, the frame covers exactly the rectangle the four
        // layers below leave open.
        frame->setAnchorPoint(engine::Point(0, 0));
        frame->setPosition(origin);
        addChild(frame);
    }
    // The layers meet at the edges of the hole without overlapping. For a 200 by 200 hole at (140,
    // 220) the left one is 140 wide, the upper one starts at y 420 and is 300 high, the lower one
    // is 220 high, and the right one starts at x 340 and is 140 wide. The left and right ones take
    // the full height, the other two just the width of the hole.
    const float top = origin.y + height;
    const float right = origin.x + width;
    const engine::Rect shades[] = {
        engine::Rect(0, 0, origin.x, kScreenHeight),
        engine::Rect(origin.x, top, width, kScreenHeight - top),
        engine::Rect(origin.x, 0, width, origin.y),
        engine::Rect(right, 0, kScreenWidth - right, kScreenHeight),
    };
    for (const engine::Rect& shade : shades) {
        engine::ColorLayer* layer =
            engine::ColorLayer::create(engine::Color4B(0, 0, 0, kShade), shade.size.width, shade.size.height);
        layer->setPosition(shade.origin);
        addChild(layer);
    }
}

void FunctionLayer::onButtonPressed(engine::Ref*, unsigned int)
{
    MusicUtil::shareManager()->playTouchEffect();
    ScenesManager::shareManage()->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendMainScenePartnerRequest(this);
}

void FunctionLayer::onClosePressed(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void FunctionLayer::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    // Done before any check, so the loading overlay goes away even when the reply is refused or
    // does not decode.
    ScenesManager::shareManage()->dimissLoading();
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Hero, header)) return;
    if (!GameDataManager::shareManager()->decodeMainScenePartnerData(std::move(content))) return;
    ScenesManager::shareManage()->showGameMainScene(); // closes every pop-up, this box too
}

void FunctionLayer::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showTextAfterLoading(text);
}

void FunctionLayer::onEnter()
{
    SubLayer::onEnter();
    if (m_Desc) {
        // Anchored at the middle of its upper edge, so the text starts at y 250 and grows
        // downwards however many lines it takes.
        m_Desc->setAnchorPoint(engine::Point(0.5f, 1.0f));
        m_Desc->setPosition(engine::Point(240, 250));
        m_Desc->setDimensions(engine::Size(340, 0));
        if (m_tip && m_tip->functionOpen) m_Desc->setString(m_tip->functionOpen->desc.c_str());
    }
    ToolsUtil::setScaleAction(this, 0.0f, true, true);
}

void FunctionLayer::onExit()
{
    SubLayer::onExit();
    m_functionButtons->removeAllObjects();
    UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    // -1 stands for no running guide, and a guide already under way is left alone. If no button
    // was built, the value written is -1 again and nothing starts.
    if (player->guideType == -1) player->guideType = m_guideTypeToStart;
    // The partner request was sent with this object as its receiver; dropping it here keeps a late
    // reply from reaching a box that is gone.
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

void FunctionLayer::onSubItemsPriorityUpdate(float)
{
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // One less than the box's own value, so -10 gives -11, and derived anew at each update so that
    // the children follow when the box's priority changes.
    const int priority = getTouchPriority() - 1;
    if (m_CloseMenu) dispatcher.setPriority(priority, m_CloseMenu);
    for (engine::Ref* button : *m_functionButtons) {
        dispatcher.setPriority(priority, static_cast<engine::ControlButton*>(button));
    }
}

const engine::LayoutBindingTable& FunctionLayer::layoutBindings() const
{
    // Built on the first call and shared by all boxes. The strings are the names used in the
    // layout file and need not match the code: "onCloseMenu" leads to onClosePressed.
    static const auto table = engine::LayoutBindings<FunctionLayer>()
                                  .member("m_CloseMenu", &FunctionLayer::m_CloseMenu)
                                  .member("m_Desc", &FunctionLayer::m_Desc)
                                  .menu("onCloseMenu", &FunctionLayer::onClosePressed);
    return table;
}

void FunctionLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    if (m_tip && m_tip->functionOpen) {
        for (const std::int32_t id : m_tip->functionOpen->functionOpen) {
            // The enum has int as its underlying type, so casting an unknown id is well defined;
            // it simply finds no look and is skipped.
            engine::ControlButton* button = createButtonForFunction(static_cast<ResponseHeader_AOPTips_FunctionOpen>(id));
            if (!button) continue;
            m_functionButtons->addObject(button);
            addChild(button);
        }
    }
    const std::size_t count = m_functionButtons->count();
    // Only built buttons count: three ids of which one has no look use the row for two, x 180 and
    // 310. The test also guards the index, as the table ends at row 3.
    if (count >= kButtonPlaces.size()) return;
    for (std::size_t i = 0; i < count; ++i) {
        static_cast<engine::ControlButton*>(m_functionButtons->objectAtIndex(i))->setPosition(kButtonPlaces[count][i]);
    }
}

FunctionLayerLoader* FunctionLayerLoader::loader()
{
    return engine::createAutoreleased<FunctionLayerLoader>();
}

FunctionLayer* FunctionLayerLoader::load()
{
    return LayoutLoader::load<FunctionLayer>(loader());
}
