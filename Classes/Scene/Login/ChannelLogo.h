#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// A distribution channel's logo splash: the logo picture covering the whole design area (the
// larger scale factor wins, the overflow is cropped), and 2.0 s after entering the stage the
// maker-logo splash replaces it. The three channels' logos differ only in their class name.
// Main thread only.
class ChannelLogo : public engine::Node {
public:
    static constexpr const char* kLogoPath = "Texture/NEW/logo.png";
    static constexpr float kSplashDelay = 2.0f;

    // The picture and its scale; false when the picture cannot be made.
    bool init() override;

    // Shows the maker-logo splash in place of the running scene.
    void splash(float dt);

    void onEnter() override;
};

class VantorLogo : public ChannelLogo {
public:
    // Null when the logo cannot be made.
    static VantorLogo* create() { return engine::createAutoreleased<VantorLogo>(); }
};

class FalmoLogo : public ChannelLogo {
public:
    static FalmoLogo* create() { return engine::createAutoreleased<FalmoLogo>(); }
};

class RWLogo : public ChannelLogo {
public:
    static RWLogo* create() { return engine::createAutoreleased<RWLogo>(); }
};
