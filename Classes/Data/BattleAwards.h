#pragma once

class BattleResult;

namespace engine {
class Array;
}

// The hero rows of a fight result as the fight decoders of several features keep them, appended
// to the given retaining array (the goods rows are addCopyGoods). Main thread only.

// One CopyHeroIndex per hero entry of the result, with every field the entry carries.
void appendHeroRows(engine::Array* list, const BattleResult& result);
