/*
 * Builds a new effect node on each call and returns its animation manager without starting it, so
 * the caller sets the completion callback and runs the timeline.
 */
#include "Scene/Equipment/EquipmentSuccessEffect.h"

#include "AppShell/LayoutLoader.h"

#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

engine::LayoutAnimationManager* EquipmentSuccessEffect::show(engine::Node* parent, const char* effectPath,
                                                             engine::Sprite* picture, int tag)
{
    parent->removeChildByTag(tag);
    engine::Node* effect = LayoutLoader::loadLayoutToNode(effectPath);
    if (!effect) return nullptr;
    if (picture) {
        if (auto* shown = dynamic_cast<engine::Sprite*>(effect->getChildByTag(kPictureTag))) {
            shown->setDisplayFrame(picture->displayFrame());
        }
        // The position is copied without conversion, so the picture must be placed in the same
        // coordinate space as the parent's children.
        effect->setAnchorPoint(picture->getAnchorPoint());
        effect->setPosition(picture->getPosition());
    }
    effect->setTag(tag);
    parent->addChild(effect);
    return dynamic_cast<engine::LayoutAnimationManager*>(effect->getUserObject());
}
