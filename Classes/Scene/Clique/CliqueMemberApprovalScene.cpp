/*
 * Sets up the shared paged list for applicants: the tab, the view height and the APPLYING_LIST
 * request type go in at construction, and the base then calls makeRow for the cells it shows.
 */
#include "Scene/Clique/CliqueMemberApprovalScene.h"

#include "AppShell/LayoutLoader.h"
#include "Scene/Clique/CliqueMemberApprovalItem.h"

#include "CliqueService.pb.h"

namespace {

// Shows about four and a half rows: 482 / 105 is 4.59.
constexpr float kListHeight = 482.0f;

} // namespace

CliqueMemberApprovalScene* CliqueMemberApprovalScene::create()
{
    return engine::createAutoreleased<CliqueMemberApprovalScene>();
}

CliqueMemberApprovalScene::CliqueMemberApprovalScene()
    : CliqueMemberListScreen(kApplicantsTab, kListHeight, CliqueEnum_CliqueRequestType_APPLYING_LIST)
{
}

engine::Node* CliqueMemberApprovalScene::makeRow(int index)
{
    CliqueMemberApprovalItem* row = CliqueMemberApprovalItemNodeLoader::load();
    // The row gets this tab so that a taken answer can refresh the list; a null row goes back as
    // it is.
    if (row) row->updateItemInfo(this, index);
    return row;
}

const engine::LayoutBindingTable& CliqueMemberApprovalScene::layoutBindings() const
{
    static const auto table = tabBindings<CliqueMemberApprovalScene>();
    return table;
}

CliqueMemberApprovalSceneLoader* CliqueMemberApprovalSceneLoader::loader()
{
    return engine::createAutoreleased<CliqueMemberApprovalSceneLoader>();
}

CliqueMemberApprovalScene* CliqueMemberApprovalSceneLoader::load()
{
    return LayoutLoader::load<CliqueMemberApprovalScene>(loader());
}
