/*
 * Shows a freshly recruited hero in a pop-up that grows in while a summon animation plays.
 * showSummoned drives it all: it loads the pop-up, fills it from the card, starts the animation on
 * the running scene, and then hands the pop-up to ScenesManager. The animation belongs to the
 * scene, not to the pop-up, and removes itself, so closing the pop-up early does not cut it short.
 * The dark backdrop is built in code on the first entry.
 */
#include "Scene/HeroPartner/HeroCardMsg.h"

#include "AppShell/LayoutLoader.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/HeroSoulDataList.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ColorLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <string>

namespace {

// The middle of the 480 by 720 area that the backdrop covers: 480 / 2 = 240 and 720 / 2 = 360.
const engine::Point kSummonPlace(240.0f, 360.0f);
const engine::Size kBackdropSize(480.0f, 720.0f);
// Out of 255, so about 59 percent opaque: the scene stays dimly visible behind the pop-up.
constexpr std::uint8_t kBackdropOpacity = 150;

// Lets updateMessage skip labels that the layout did not bind.
void setText(engine::Label* label, const std::string& text)
{
    if (label) label->setString(text.c_str());
}

// The summon animation leaves the scene once its first timeline has played.
void playSummonAnimation(engine::Scene* scene)
{
    engine::Node* animation = LayoutLoader::loadLayoutToNode(HeroCardMsg::kSummonAnimation);
    if (!animation) return;
    animation->setAnchorPoint(engine::Point(0.5f, 0.5f));
    animation->setPosition(kSummonPlace);
    scene->addChild(animation);
    // The timelines are expected in the root node's user object. If there are none, or none plays
    // by itself, the duration is 0 and the node is removed as soon as its action runs, instead of
    // staying on the scene for good.
    auto* timelines = dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject());
    const int played = timelines ? timelines->getAutoPlaySequenceId() : -1;
    const float duration = played >= 0 ? timelines->getSequences()[static_cast<std::size_t>(played)].duration : 0.0f;
    animation->runAction(engine::Sequence::create({engine::DelayTime::create(duration), engine::RemoveSelf::create()}));
}

} // namespace

HeroCardMsg* HeroCardMsg::create()
{
    return engine::createAutoreleased<HeroCardMsg>();
}

HeroCardMsg* HeroCardMsg::showSummoned(HeroSoulPartnerIndex* card)
{
    HeroCardMsg* shown = HeroCardMsgLoader::load();
    // Tested before the animation starts, so a failed load never leaves an animation playing with
    // no pop-up to follow.
    if (!shown) return nullptr;
    shown->updateMessage(card);
    // Without a running scene only the animation is left out; the pop-up is still filled and
    // added.
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) playSummonAnimation(scene);
    // The scale must be 0 before the delay begins, or the full pop-up would cover the animation.
    // It stays at 0 for 1.7 seconds, then grows for 0.1, reaching full size after 1.8.
    shown->setScale(0.0f);
    shown->runAction(engine::Sequence::create({engine::DelayTime::create(kGrowDelay), engine::ScaleTo::create(kGrowTime, 1.0f)}));
    ScenesManager::shareManage()->addSubLayer(shown);
    return shown;
}

void HeroCardMsg::updateMessage(HeroSoulPartnerIndex* card)
{
    if (!card) return;
    if (m_Image) m_Image->setDisplayFrame(ToolsUtil::createSpriteFromPng(card->spriteId)->displayFrame());
    setText(m_Name, card->name);
    setText(m_Life, std::to_string(card->life));
    setText(m_Force, std::to_string(card->force));
    setText(m_Spell, std::to_string(card->spell));
    setText(m_Trick, std::to_string(card->trick));
}

void HeroCardMsg::onCloseMenu(engine::Ref*)
{
    ScenesManager::shareManage()->removeSubLayer(this); // this lives on until the end of the frame
}

void HeroCardMsg::onEnter()
{
    // The layer can enter more than once, and the flag keeps a second backdrop from darkening the
    // first. Adding it before SubLayer::onEnter makes it one of the children by the time the layer
    // enters.
    if (!m_BackdropAdded) {
        engine::ColorLayer* backdrop = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kBackdropOpacity),
                                                                  kBackdropSize.width, kBackdropSize.height);
        backdrop->setAnchorPoint(engine::Point(0.5f, 0.5f));
        backdrop->setPosition(engine::Point(0, 0));
        // The order of -1 draws it behind children with order 0 or higher.
        addChild(backdrop, -1);
        m_BackdropAdded = true;
    }
    SubLayer::onEnter();
}

void HeroCardMsg::onSubItemsPriorityUpdate(float)
{
    // One less than the layer's own value ranks the close menu above the layer, as a layer at -10
    // gives it -11.
    if (m_OnCloseMenu) engine::TouchDispatcher::instance().setPriority(getTouchPriority() - 1, m_OnCloseMenu);
}

const engine::LayoutBindingTable& HeroCardMsg::layoutBindings() const
{
    using M = HeroCardMsg;
    // One table, made at the first call, serves all pop-ups of this class, since it holds member
    // pointers and no object.
    static const auto table = engine::LayoutBindings<M>()
                                  .member("m_Image", &M::m_Image)
                                  .member("m_Name", &M::m_Name)
                                  .member("m_Life", &M::m_Life)
                                  .member("m_Force", &M::m_Force)
                                  .member("m_Spell", &M::m_Spell)
                                  .member("m_Trick", &M::m_Trick)
                                  .member("m_OnCloseMenu", &M::m_OnCloseMenu)
                                  .menu("onCloseMenu", &M::onCloseMenu);
    return table;
}

HeroCardMsgLoader* HeroCardMsgLoader::loader()
{
    return engine::createAutoreleased<HeroCardMsgLoader>();
}

HeroCardMsg* HeroCardMsgLoader::load()
{
    return LayoutLoader::load<HeroCardMsg>(loader());
}
