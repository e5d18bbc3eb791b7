#pragma once

#include "Scene/Clique/CliqueMemberTabScreen.h"

#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"

class CliqueDeclarationPart;

// The guild's declaration tab: the declaration panel under the tab bar, showing the guild
// record's declaration without asking the server. Main thread only.
class CliqueDeclarationScene : public CliqueMemberTabScreen {
public:
    static CliqueDeclarationScene* create();

    CliqueDeclarationPart* getPanel() const { return m_Panel; }

    // Stage: the panel is added over the list area once.
    void onEnter() override;

    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    CliqueDeclarationScene() : CliqueMemberTabScreen(kDeclarationTab) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // A child of the screen once added.
    CliqueDeclarationPart* m_Panel = nullptr;
};

class CliqueDeclarationSceneLoader : public engine::CustomNodeLoader<CliqueDeclarationScene, engine::LayerLoader> {
public:
    static CliqueDeclarationSceneLoader* loader();
    // The tab; null when the file does not read as one.
    static CliqueDeclarationScene* load();
};
