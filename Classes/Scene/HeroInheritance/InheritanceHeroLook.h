#pragma once

#include <string>

namespace engine {
class Sprite;
}

// How every inheritance view shows a hero: the head takes the picture of the hero's sprite id
// and the level reads "LV." and the number. Main thread only.
namespace InheritanceHeroLook {

void showHead(engine::Sprite* head, int spriteId);
std::string levelText(int level);

} // namespace InheritanceHeroLook
