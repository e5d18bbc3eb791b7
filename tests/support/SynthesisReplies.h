#pragma once

#include "SynthesisService.pb.h"

#include <string>
#include <vector>

namespace synthesistest {

// Builders of synthesis service replies as the server sends them.

// What one ingredient of a recipe needs and what the player owns of it.
struct Ingredient {
    int count;
    int own;
};

// A reply echoing the request type, the synthesis type and the page, with the result.
SythesisResponse reply(SythesisEnum_SythesisRequestType requestType, int synthetizeType, int pageNo,
                       SythesisEnum_SythesisResultType result = SythesisEnum_SythesisResultType_Success);
// Recipe `id` making "result <id>" (sprite 25001, count 3) with its ingredients in order:
// ingredient k is "<id> part <k>" (model "<id>-m<k>", sprite 23001, described "about <id> part <k>").
SynthesisCfgBuf* addRecipe(SythesisResponse& reply, const std::string& id, bool completed,
                           const std::vector<Ingredient>& ingredients);
// An INDEX page of `count` complete recipes "<prefix>0".., each needing two of one ingredient
// and one of another, all owned.
SythesisResponse recipePage(int synthetizeType, int pageNo, int count, const std::string& prefix = "r",
                            SythesisEnum_SythesisResultType result = SythesisEnum_SythesisResultType_Success);
// A JADE_INDEX reply: card kind i is JADE_WHITE + i (the four kinds in turn) with counts[i]
// cards, pictures 27101 + 2i and 27102 + 2i.
SythesisResponse cardKinds(const std::vector<int>& counts);
// A SYNTHESIZE reply with the result and the server's text.
SythesisResponse synthesized(int synthetizeType, SythesisEnum_SythesisResultType result, const std::string& text);

} // namespace synthesistest
