/*
 * Builds synthesis replies on one base: reply fills the echoed request and the result, and
 * recipePage, cardKinds and synthesized start from it and add their own part. addRecipe appends to
 * a reply the caller holds, and recipePage calls it once per recipe. Recipe fields not derived
 * from the arguments have fixed values.
 */
#include "support/SynthesisReplies.h"

namespace synthesistest {

SythesisResponse reply(SythesisEnum_SythesisRequestType requestType, int synthetizeType, int pageNo,
                       SythesisEnum_SythesisResultType result)
{
    SythesisResponse made;
    SythesisRequest* request = made.mutable_request();
    request->set_requesttype(requestType);
    // The cast checks nothing, so the caller must pass a number that the enum defines.
    request->set_synthetizetype(static_cast<SythesisEnum_SynthetizeTypeBuf>(synthetizeType));
    request->set_pageno(pageNo);
    made.set_result(result);
    return made;
}

SynthesisCfgBuf* addRecipe(SythesisResponse& reply, const std::string& id, bool completed,
                           const std::vector<Ingredient>& ingredients)
{
    SynthesisCfgBuf* recipe = reply.add_synthesiscfgbuf();
    recipe->set_id(id);
    recipe->set_goodstype(1);
    recipe->set_goodsspriteid(25001);
    recipe->set_goodsmodelname("result " + id);
    recipe->set_count(3);
    recipe->set_minlevel(1);
    recipe->set_maxlevel(99);
    // The flag is stored as passed and not worked out from the ingredients, so a recipe can be
    // marked complete while `own` is below `count`.
    recipe->set_completed(completed);
    recipe->set_goodsquality(2);
    for (std::size_t k = 0; k < ingredients.size(); ++k) {
        const std::string name = id + " part " + std::to_string(k);
        SynthesisNeedItemsCfgBuf* need = recipe->add_needitem();
        need->set_goodstype(2);
        need->set_goodsspriteid(23001);
        need->set_goodsmodelname(name);
        need->set_count(ingredients[k].count);
        need->set_own(ingredients[k].own);
        need->set_descripion("about " + name);
        need->set_goodsmodelid(id + "-m" + std::to_string(k));
    }
    return recipe;
}

SythesisResponse recipePage(int synthetizeType, int pageNo, int count, const std::string& prefix,
                            SythesisEnum_SythesisResultType result)
{
    SythesisResponse made = reply(SythesisEnum_SythesisRequestType_INDEX, synthetizeType, pageNo, result);
    // Each pair is count, then own: both ingredients are exactly covered, which agrees with the
    // `true` passed as completed. A count of 0 gives a page without recipes.
    for (int i = 0; i < count; ++i) addRecipe(made, prefix + std::to_string(i), true, {{2, 2}, {1, 1}});
    return made;
}

SythesisResponse cardKinds(const std::vector<int>& counts)
{
    SythesisResponse made =
        reply(SythesisEnum_SythesisRequestType_JADE_INDEX, SythesisEnum_SynthetizeTypeBuf_JADE_WHITE, 1);
    for (std::size_t i = 0; i < counts.size(); ++i) {
        SynthetizeJade* card = made.add_jadelist();
        // The kind wraps after four but the pictures do not: index 5 is JADE_WHITE + 1 again, with
        // sprites 27111 and 27112. This relies on the four kinds having consecutive enum values.
        card->set_type(static_cast<SythesisEnum_SynthetizeTypeBuf>(SythesisEnum_SynthetizeTypeBuf_JADE_WHITE + i % 4));
        card->set_count(counts[i]);
        card->set_spriteid(27101 + 2 * static_cast<int>(i));
        card->set_hightlisghtspriteid(27102 + 2 * static_cast<int>(i));
    }
    return made;
}

SythesisResponse synthesized(int synthetizeType, SythesisEnum_SythesisResultType result, const std::string& text)
{
    SythesisResponse made = reply(SythesisEnum_SythesisRequestType_SYNTHESIZE, synthetizeType, 0, result);
    // The text is set whatever the result, so a successful reply carries it as well.
    made.set_failreason(text);
    return made;
}

} // namespace synthesistest
