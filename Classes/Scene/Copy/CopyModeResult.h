#pragma once

#include "Scene/Copy/CopyModeProgress.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

// The auto-raid progress of a normal checkpoint: the countdown and finish-now of the running
// raid, then its results; begin goes back to the setup, return to the checkpoint's map. Shown by
// the setup and the enter dialog; main thread only.
class CopyModeResult : public CopyModeProgress {
public:
    static constexpr const char* kLayoutPath = "Layer/FuBen_04";
    static constexpr const char* kLayoutClass = "CopyModeResult";

    static CopyModeResult* create();

    // Handlers; each replaces this screen (begin at once, return on its reply).
    void onBeginButton(engine::Ref* sender, unsigned int controlEvent);
    void onReturnMenu(engine::Ref* sender);

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CopyModeResult() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    void enterRaidState() override;
    void handleReturnReply(const std::string& content) override;
    void handlePollReply(const std::string& content) override;
    YesNoBox::YesNoBoxEnum finishRequestCode() const override;
    void initResultList() override;
    float resultCellWidth() const override;
    bool showsAttributes() const override;
};

class CopyModeResultLoader : public engine::CustomNodeLoader<CopyModeResult, engine::LayerLoader> {
public:
    static CopyModeResultLoader* loader();
    // The screen; null when the file does not read as one.
    static CopyModeResult* load();
};
