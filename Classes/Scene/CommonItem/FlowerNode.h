#pragma once

#include "engine/layout/CustomNodeLoader.h"
#include "engine/scene/Node.h"

// The root of the loading spinner animation: a plain node with nothing of its own, made
// wherever a layout names the class "showLoading". Main thread only.
class FlowerNode : public engine::Node {
public:
    // The file it is read from, and the class name that file records.
    static constexpr const char* kLayoutPath = "Animation/JuHua.ccbi";
    static constexpr const char* kLayoutClass = "showLoading";

    static FlowerNode* create();

protected:
    FlowerNode() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Reads the spinner with itself registered under the class name its file records.
class FlowerNodeLoader : public engine::CustomNodeLoader<FlowerNode> {
public:
    static FlowerNodeLoader* loader();
    // The spinner; null when the file does not read or its root is not a FlowerNode.
    static FlowerNode* load();
};
