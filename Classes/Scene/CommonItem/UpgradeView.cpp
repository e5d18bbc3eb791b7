#include "Scene/CommonItem/UpgradeView.h"

#include "AppShell/LayoutLoader.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kLayout = "Animation/ShengJi.ccbi";
// Half the design width, half its height plus 150.
const engine::Point kEffectPlace(480.0f / 2, 720.0f / 2 + 150);

} // namespace

UpgradeView* UpgradeView::create(int unused)
{
    return engine::createAutoreleased<UpgradeView>(unused);
}

bool UpgradeView::init(int)
{
    if (!engine::Node::init()) return false;
    // Without its layout the view stays empty and still goes after its time.
    if (engine::Node* effect = LayoutLoader::loadLayoutToNode(kLayout)) {
        effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
        effect->setPosition(kEffectPlace);
        addChild(effect);
    }
    return true;
}

void UpgradeView::showUpgradeEffect(engine::Node* parent)
{
    if (!parent) parent = engine::Director::instance().getRunningScene();
    if (!parent) return;
    UpgradeView* view = create(0);
    if (!view) return;
    parent->addChild(view, 0);
    view->scheduleOnce(engine::scheduleSelector(&UpgradeView::showUpgadeEnd), kShowSeconds);
}

void UpgradeView::showUpgadeEnd(float)
{
    removeFromParent();
}
