/*
 * Defines the listed assertion templates once, with the engine headers completing classes the
 * list's header only forward-declares.
 */
#include "support/AssertionTemplates.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

GAME_TEST_ASSERTION_TEMPLATES()
