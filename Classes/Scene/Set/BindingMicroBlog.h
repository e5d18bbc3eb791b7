#pragma once

#include "Scene/Set/SetPage.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/ui/WidgetKinds.h"

// The microblog binding page: a name and a password box and a binding button that only plays the
// touch sound, for no binding of a microblog account is defined. A pop-up over the settings
// screen, opened by SetScene::intoMicroBlogBinding. Main thread only.
class BindingMicroBlog : public SetPage {
public:
    static constexpr const char* kLayoutPath = "Part/YouXiSheZhiPart_01.ccbi";
    static constexpr const char* kLayoutClass = "BindingMicroBlog";

    static BindingMicroBlog* create();

    // Binding: the touch sound only; the boxes keep what was typed.
    void onBindingPressed(engine::Ref* sender, unsigned int controlEvent);

    // Layout binding; the two boxes are made once the file is read.
    const engine::LayoutBindingTable& layoutBindings() const override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CUIEditBox* getAccountBox() const { return m_AccountBox; }
    CUIEditBox* getPasswordBox() const { return m_PasswordBox; }

protected:
    BindingMicroBlog() : SetPage(Shown::AsSubLayer) {}
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    std::vector<engine::TouchDelegate*> raisedItems() const override;

private:
    engine::Retained<engine::Label> m_MicroBlogName;
    engine::Retained<engine::Sprite> m_MicroBlogIcon;
    engine::Retained<engine::Menu> m_ReturnMenu;
    engine::Retained<engine::MenuItemImage> m_ReturnMenuItem;
    engine::Retained<engine::NineSliceSprite> m_Account;
    engine::Retained<engine::NineSliceSprite> m_Password;
    engine::Retained<engine::ControlButton> m_Binding;
    // Children of the page, made once the layout is read.
    CUIEditBox* m_AccountBox = nullptr;
    CUIEditBox* m_PasswordBox = nullptr;
};

// Reads the microblog binding page with a fresh loader registered under its class name.
class BindingMicroBlogLoader : public engine::CustomNodeLoader<BindingMicroBlog, engine::LayerLoader> {
public:
    static BindingMicroBlogLoader* loader();
    // The page; null when the file does not read as one.
    static BindingMicroBlog* load();
};
