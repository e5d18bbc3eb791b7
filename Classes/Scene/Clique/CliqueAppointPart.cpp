/*
 * Shows the guild's posts with their holders and runs the action offered on each. One table,
 * kChart, ties a post's type to its layout names and text keys, and its index is also the slot in
 * the label and button arrays. A press stores the post's type in the shared guild data, and the
 * later steps read it back from there, including the confirmed requests and the pick list's rows.
 * Since replies are told apart by m_Pending alone, it is set before a request goes out and decides
 * which decoder and which screen follow.
 */
#include "Scene/Clique/CliqueAppointPart.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliquePositionData.h"
#include "Data/GameDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Clique/CliqueMemberTabScreen.h"
#include "Scene/Clique/CliqueSceneManager.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/CommonItem/YesNoBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "CliqueService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace {

// The posts of the chart in the order they are laid out and filled.
struct Post {
    CliqueEnum_CliquePositionTypeBuf type;
    const char* nameLabel;
    const char* button;
    const char* handler;
    const char* fullKey;
    const char* shortKey;
};
// The position in this table matters: layoutBindings and initScene use the same index for m_Names
// and m_Buttons. For example, index 2 is PROTECTER_L, so m_Names[2] is bound to
// "m_BranchLeaderName1" and m_Buttons[2] to "m_Branch1Button". The numbers in the layout names
// therefore run two behind the table's own index plus one. With fewer than kPosts rows the rest
// would be zero-filled with null strings; with more it does not compile.
constexpr Post kChart[CliqueAppointPart::kPosts] = {
    {CliqueEnum_CliquePositionTypeBuf_LEADER, "m_LeaderName", "m_LeaderButton", "onLeaderPressed", "clique_position1",
     "clique_short_position1"},
    {CliqueEnum_CliquePositionTypeBuf_VICE_LEADER, "m_SecondLeaderName", "m_SecondLeaderButton", "onSecondLeaderPressed",
     "clique_position2", "clique_short_position2"},
    {CliqueEnum_CliquePositionTypeBuf_PROTECTER_L, "m_BranchLeaderName1", "m_Branch1Button", "onBranch1Pressed",
     "clique_position3", "clique_short_position3"},
    {CliqueEnum_CliquePositionTypeBuf_PROTECTER_R, "m_BranchLeaderName2", "m_Branch2Button", "onBranch2Pressed",
     "clique_position4", "clique_short_position4"},
    {CliqueEnum_CliquePositionTypeBuf_ELITE, "m_BranchLeaderName3", "m_Branch3Button", "onBranch3Pressed",
     "clique_position5", "clique_short_position5"},
    {CliqueEnum_CliquePositionTypeBuf_HALL_MASTER, "m_BranchLeaderName4", "m_Branch4Button", "onBranch4Pressed",
     "clique_position6", "clique_short_position6"},
};
// A text key, not the text shown: initItem looks it up before setting the label.
constexpr const char* kNoHolder = "wu";
constexpr int kPageSize = 10;

CliqueDataManager& guild()
{
    return *GameDataManager::shareManager()->getCliqueDataManager();
}

std::string text(const char* key)
{
    return GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(key);
}

// A type outside the chart gives null, which fullNameKey and shortNameKey pass on, so their
// callers must check before looking up a text.
const Post* postOf(int positionType)
{
    for (const Post& post : kChart) {
        if (post.type == positionType) return &post;
    }
    return nullptr;
}

// The button's title in every state it can show.
void setTitle(engine::ControlButton& button, const std::string& title)
{
    for (unsigned int state : {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled}) {
        button.setTitleForState(title.c_str(), state);
    }
}

} // namespace

CliqueAppointPart* CliqueAppointPart::create()
{
    return engine::createAutoreleased<CliqueAppointPart>();
}

const char* CliqueAppointPart::fullNameKey(int positionType)
{
    const Post* post = postOf(positionType);
    return post ? post->fullKey : nullptr;
}

const char* CliqueAppointPart::shortNameKey(int positionType)
{
    const Post* post = postOf(positionType);
    return post ? post->shortKey : nullptr;
}

void CliqueAppointPart::initScene()
{
    for (std::size_t i = 0; i < kPosts; ++i) {
        // The entry may be null for a post without one; initItem then shows the post as vacant.
        initItem(guild().getCliquePositionData(kChart[i].type), m_Names[i], m_Buttons[i]);
    }
}

void CliqueAppointPart::initItem(CliquePositionData* entry, engine::Label* label, engine::ControlButton* button)
{
    if (!entry) {
        if (label) label->setString(text(kNoHolder).c_str());
        if (button) button->setVisible(false);
        return;
    }
    // Label and button are checked separately, so a layout that lacks one of them still gets the
    // other filled.
    if (label) label->setString(entry->nick.c_str());
    if (!button) return;
    const char* titleKey = nullptr;
    switch (entry->CliqueOperate) {
    case CliquePositionDetailBuf_CliqueOperateType_APPOINT: titleKey = "ren_ming"; break;
    case CliquePositionDetailBuf_CliqueOperateType_DISMISS: titleKey = "che_zhi"; break;
    case CliquePositionDetailBuf_CliqueOperateType_TRANSFER_POSITION: titleKey = "zhuan_rang"; break;
    // NONE and values not listed above leave the key null, which hides the button below.
    // Visibility is set in both directions, so filling the chart again also brings back a button
    // hidden earlier.
    default: break;
    }
    button->setVisible(titleKey != nullptr);
    if (titleKey) setTitle(*button, text(titleKey));
}

void CliqueAppointPart::onPostPressed(engine::Ref* sender, unsigned int)
{
    for (std::size_t i = 0; i < kPosts; ++i) {
        // The six buttons share this handler, so the pressed post is found by comparing the sender
        // with the bound buttons. A press on m_Buttons[1], for instance, stops at i = 1 and
        // selects VICE_LEADER.
        if (m_Buttons[i].get() != sender) continue;
        // Must be stored before positionButtonPressed, which takes the post from the guild data
        // and not from an argument.
        guild().selectedPositionType = kChart[i].type;
        MusicUtil::shareManager()->playTouchEffect();
        positionButtonPressed();
        return;
    }
}

void CliqueAppointPart::positionButtonPressed()
{
    CliqueDataManager& data = guild();
    const char* postKey = fullNameKey(data.selectedPositionType);
    if (!postKey) return;
    const std::string post = text(postKey);
    const CliquePositionData* entry =
        data.getCliquePositionData(static_cast<CliqueEnum_CliquePositionTypeBuf>(data.selectedPositionType));
    if (!entry) return;
    // The action follows the entry's current operate type, not the button's title. Dismiss and
    // transfer change the guild and ask first; appoint merely fetches members, so it sends at
    // once.
    switch (entry->CliqueOperate) {
    case CliquePositionDetailBuf_CliqueOperateType_DISMISS:
        // The holder's nick is followed by the post's name in brackets: nick "Ann" and a post text
        // "P" give "Ann[P]" in the middle of the sentence.
        askConfirm(text("que_ding") + text("dui") + entry->nick + "[" + post + "]" + text("che_zhi"),
                   YesNoBox::kCliqueDismiss, &CliqueAppointPart::sendDismissRequest);
        break;
    case CliquePositionDetailBuf_CliqueOperateType_TRANSFER_POSITION:
        // The question names the vice leader's post whichever post was pressed.
        askConfirm(text("que_ding") + text("zhuan_rang") + text("yu") + text("clique_position2"),
                   YesNoBox::kCliqueTransfer, &CliqueAppointPart::sendTransferRequest);
        break;
    case CliquePositionDetailBuf_CliqueOperateType_APPOINT:
        m_Pending = kMemberPage;
        ScenesManager::shareManage()->showLoading("Loading...");
        // The paging state is reset before memberPageCount is read for the request. With a count
        // of 0 the call asks for page 1, with a page size of 10.
        data.resetPageData();
        CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, "", "",
                                              data.memberPageCount + 1, kPageSize);
        break;
    default: break;
    }
}

// Nothing is sent here: the operation is handed to the box as a selector and runs when the player
// confirms. If the box fails to load, the press has no further effect.
void CliqueAppointPart::askConfirm(const std::string& question, int code, void (CliqueAppointPart::*operation)())
{
    YesNoBox* box = YesNoBoxNodeLoader::load();
    if (!box) return;
    box->setQuestion(question);
    box->setRequestCmd(static_cast<YesNoBox::YesNoBoxEnum>(code));
    box->setAskingObject(this, engine::callFuncSelector(operation));
    ScenesManager::shareManage()->addSubLayer(box);
}

// Reads the entry afresh at the moment of confirming. Had the position list changed so that the
// post now offers something else, the confirmed action would no longer match, and null stops the
// request.
CliquePositionData* CliqueAppointPart::selectedOffering(int operate) const
{
    CliqueDataManager& data = guild();
    CliquePositionData* entry =
        data.getCliquePositionData(static_cast<CliqueEnum_CliquePositionTypeBuf>(data.selectedPositionType));
    return entry && entry->CliqueOperate == operate ? entry : nullptr;
}

void CliqueAppointPart::sendDismissRequest()
{
    if (const CliquePositionData* entry = selectedOffering(CliquePositionDetailBuf_CliqueOperateType_DISMISS)) {
        sendPositionRequest(kDismiss, CliqueEnum_CliqueRequestType_DISMISS, *entry);
    }
}

void CliqueAppointPart::sendTransferRequest()
{
    if (const CliquePositionData* entry = selectedOffering(CliquePositionDetailBuf_CliqueOperateType_TRANSFER_POSITION)) {
        sendPositionRequest(kTransfer, CliqueEnum_CliqueRequestType_TRANSFER_POSITION, *entry);
    }
}

void CliqueAppointPart::sendPositionRequest(PendingRequest pending, CliqueEnum_CliqueRequestType type,
                                            const CliquePositionData& entry)
{
    // Set ahead of the send, because the reply handler picks its decoder by this value.
    m_Pending = pending;
    ScenesManager::shareManage()->showLoading("Loading...");
    // The user sent is the post's present holder, taken from the entry. This differs from an
    // appointment, where the pick list's row sends the chosen member instead.
    HttpConnectManager::shareConnectManager()->sendCliquePositionRequest(
        this, type, static_cast<CliqueEnum_CliquePositionTypeBuf>(entry.cliquePositionTypeBuf), entry.userId);
}

void CliqueAppointPart::sendIndexRequest(float)
{
    m_Pending = kGuildIndex;
    ScenesManager::shareManage()->showLoading("");
    CliqueSceneManager::sendCliqueRequest(this, CliqueEnum_CliqueRequestType_INDEX);
}

void CliqueAppointPart::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    // A late reply meant for another screen is not read as this chart's.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_CliqueService, header)) {
        return;
    }
    CliqueDataManager& data = guild();
    data.errorMessage.clear();
    ScenesManager& navigator = *ScenesManager::shareManage();
    // A chart reply that decodes replaced the position list, whether it says SUCCESS or NO_MORE.
    switch (m_Pending) {
    case kMemberPage:
        if (!data.decodeCliqueMemberFirstPage(content)) break;
        navigator.showCliqueAppointSelectScene(); // replaces this chart's tab
        return;
    case kDismiss:
        if (!data.decodeCliquePosition(content)) break;
        navigator.showCliqueAppointScene(); // replaces this chart's tab
        return;
    case kTransfer:
        if (!data.decodeCliquePosition(content)) break;
        // The index request is scheduled with zero delay instead of being called here, so it
        // starts from the scheduler after this reply handler has returned. It then sets m_Pending
        // to kGuildIndex, and its own reply opens the next screen.
        scheduleOnce(engine::scheduleSelector(&CliqueAppointPart::sendIndexRequest), 0.0f);
        return;
    case kGuildIndex:
        if (!data.decodeCliqueIndex(content)) break;
        navigator.showCliqueIndexScene(); // replaces this chart's tab
        return;
    }
    CliqueMemberTabScreen::toastReason(this);
}

void CliqueAppointPart::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showRequestError(text);
}

void CliqueAppointPart::onEnter()
{
    engine::Layer::onEnter();
    // Filled on entering, when the layout's labels and buttons are already bound. Entering again
    // rereads the guild data.
    initScene();
}

void CliqueAppointPart::onExit()
{
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
    engine::Layer::onExit();
}

const engine::LayoutBindingTable& CliqueAppointPart::layoutBindings() const
{
    using T = CliqueAppointPart;
    // The lambda runs once, on the first call, and the finished table serves later charts as well.
    // Index i binds a label and a button into their array slots, while the six handler names all
    // lead to onPostPressed.
    static const auto table = [] {
        engine::LayoutBindings<T> bindings;
        for (std::size_t i = 0; i < kPosts; ++i) {
            bindings.member(kChart[i].nameLabel, &T::m_Names, i)
                .member(kChart[i].button, &T::m_Buttons, i)
                .control(kChart[i].handler, &T::onPostPressed);
        }
        return bindings;
    }();
    return table;
}

CliqueAppointPartLoader* CliqueAppointPartLoader::loader()
{
    return engine::createAutoreleased<CliqueAppointPartLoader>();
}

CliqueAppointPart* CliqueAppointPartLoader::load()
{
    return LayoutLoader::load<CliqueAppointPart>(loader());
}
