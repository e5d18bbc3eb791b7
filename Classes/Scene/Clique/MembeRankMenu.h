#pragma once

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

// The header strip above the guild's member list: the column captions as laid out, nothing
// more. Added by the member tab; main thread only.
class MembeRankMenu : public engine::Layer, public engine::LayoutBound {
public:
    static constexpr const char* kLayoutPath = "Part/BangPaiPart_02";
    static constexpr const char* kLayoutClass = "MembeRankMenu";

    static MembeRankMenu* create();

    // Binds nothing.
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    MembeRankMenu() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

class MembeRankMenuLoader : public engine::CustomNodeLoader<MembeRankMenu, engine::LayerLoader> {
public:
    static MembeRankMenuLoader* loader();
    // The strip; null when the file does not read as one.
    static MembeRankMenu* load();
};
