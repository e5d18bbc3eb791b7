/*
 * Lets a new player pick gender, nickname and career, the career by turning three figures on an
 * ellipse. A drag changes m_carouselAngle and reRangRole places, scales and orders the figures
 * from it; on release initAutoBacktoFront selects the figure nearest the front and update turns
 * the carousel until it stands there. onNodeLoaded builds the edit box and the figures, which
 * onEnter then relies on. Start sends the creation request, its success schedules the partner
 * request, and the decoded partners open the main scene; m_pending tells the two replies apart.
 */
#include "Scene/Login/CareerSelectScene.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/LayoutLoader.h"
#include "AppShell/MusicUtil.h"
#include "AppShell/ScenesManager.h"
#include "AppShell/ToolsUtil.h"
#include "Data/CareerSelect.h"
#include "Data/GameDataManager.h"
#include "Data/LoginInfo.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/InviteCodeDialog.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/base/RandomSource.h"
#include "engine/layout/LayoutPropertyValue.h"
#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

#include "SelectCareerService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

#include <cmath>
#include <cstring>

namespace {

// One row of kCareers. The keys are looked up in the data info file, the image numbers go to
// createSpriteFromPng, and sent is the value the creation request carries for this career.
struct Career {
    const char* nameKey;
    const char* maleDescriptionKey;
    const char* femaleDescriptionKey;
    int maleImage;
    int femaleImage;
    SelectCareerEnum_SelectCareerTypeBuf sent;
};

// By career index, the tag of its figure.
constexpr Career kCareers[CareerSelectScene::kCareerCount] = {
    {"Role_Name_YuShen", "Role_Des_YuShen_Male", "Role_Des_YuShen_Female", 11006, 11005,
     SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG},
    {"Role_Name_JianXian", "Role_Des_JianXian_Male", "Role_Des_JianXian_Female", 11002, 11001,
     SelectCareerEnum_SelectCareerTypeBuf_JIAN_XIAN},
    {"Role_Name_WuZun", "Role_Des_WuZun_Male", "Role_Des_WuZun_Female", 11004, 11003,
     SelectCareerEnum_SelectCareerTypeBuf_WU_ZUN},
};

constexpr const char* kNickBackground = "Texture/NEW/UI_DL_ShuRuKuang.png";
constexpr const char* kEmptyNickKey = "qing_shu_ru_nick_cheng";
// The carousel ellipse: its centre and radii, the slots' spacing, and degrees to radians as the
// single-precision factor the layout was tuned with.
constexpr double kCentreX = 240.0;
constexpr double kCentreY = 330.0;
// With these radii the figures' base points run from x 35 to 445 and from y 280 to 380; the lowest
// point counts as nearest the viewer.
constexpr double kRadiusX = 205.0;
constexpr double kRadiusY = 50.0;
// Three slots spread evenly over 360 degrees.
constexpr float kSlotSpacing = 120.0f;
constexpr float kRadiansPerDegree = 0.017453292f;
// A drag turns 180 degrees over the design width; it starts beyond 2 points.
constexpr float kPointsPerDegree = 480.0f / 180.0f;
constexpr int kDragThreshold = 2;
// Degrees per update, not per second. Slots 120 degrees apart leave the nearest at most 60 from
// the front, so a turn takes up to 12 updates.
constexpr float kTurnStep = 5.0f;
// Keeps a turn across the 0/360 seam from ending early. Turning up from 350 to 10, the first step
// gives 355, which is already above 10 but 345 away, so the turn goes on through 360 and 5 and
// stops at 10.
constexpr float kTurnReach = 120.0f;
// Figures wider than this many pixels are shown at the smaller base scale.
constexpr float kWideFigure = 200.0f;
constexpr float kWideFigureScale = 0.55f;
constexpr float kDescriptionWidth = 345.0f;
constexpr float kInviteCheckDelay = 1.1f;
// Above the figures, whose orders are 1 to 3.
constexpr int kMenuZOrder = 10;

DataInfoFile& dataInfo()
{
    return *GameDataManager::shareManager()->getDataInfo();
}

// Null for an index outside the table, which the name and description getters turn into an empty
// string.
const Career* careerAt(int index)
{
    return index >= 0 && index < CareerSelectScene::kCareerCount ? &kCareers[index] : nullptr;
}

} // namespace

CareerSelectScene* CareerSelectScene::create()
{
    return engine::createAutoreleased<CareerSelectScene>();
}

bool CareerSelectScene::init()
{
    if (!engine::Layer::init()) return false;
    // Served after the widgets, and every touch goes on to them.
    setTouchPriority(1);
    setTouchEnabled(true);
    return true;
}

void CareerSelectScene::onStartPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    // A missing edit box counts as an empty nickname, so no request is sent.
    const std::string nick = m_nickBox ? m_nickBox->getText() : "";
    ScenesManager* navigator = ScenesManager::shareManage();
    if (nick.empty()) {
        navigator->dimissLoading();
        showTips(dataInfo().copyChineseNameAtKey(kEmptyNickKey).c_str());
        return;
    }
    // Set before sending, so that the reply is read as the answer to the creation.
    m_pending = kPendingCreation;
    navigator->showLoading("Loading ... ");
    HttpConnectManager::shareConnectManager()->sendCareerSelectRequest(m_gender, nick, kCareers[m_selectedCareer].sent,
                                                                       this);
}

void CareerSelectScene::onMaleItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    selectGender(1);
}

void CareerSelectScene::onFemaleItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    selectGender(0);
}

// Steps through the nicknames in list order and wraps to the first; with three names the index
// runs 0, 1, 2, 0.
void CareerSelectScene::onRandItemPressed(engine::Ref*)
{
    MusicUtil::shareManager()->playTouchEffect();
    const std::vector<std::string>& nicks = GameDataManager::shareManager()->loginInfo->randomNick;
    // The empty check has to come before size() - 1, which would wrap to a huge unsigned value for
    // an empty list.
    if (nicks.empty() || !m_nickBox) return;
    m_nickIndex = m_nickIndex >= nicks.size() - 1 ? 0 : m_nickIndex + 1;
    m_nickBox->setText(nicks[m_nickIndex].c_str());
}

// Makes one sprite per slot, anchored at its bottom centre so that scaling grows it upwards from
// its base point. The distinct orders 1, 2 and 3 are what updateRoleZOrder later swaps. loadRoles
// must come before reRangRole, because it sets the base scale the placing multiplies by.
void CareerSelectScene::initRoleSelectView()
{
    for (std::size_t slot = 0; slot < m_roles.size(); ++slot) {
        engine::Sprite* figure = engine::Sprite::create();
        figure->setAnchorPoint(engine::Point(0.5f, 0.0f));
        addChild(figure, static_cast<int>(slot) + 1);
        m_roles[slot] = figure;
    }
    loadRoles(m_gender != 0);
    m_carouselAngle = 0.0f;
    m_dragStartAngle = 0.0f;
    m_dragging = false;
    m_autoTurning = false;
    m_dragStartX = 0;
    reRangRole();
}

void CareerSelectScene::loadMaleRoles()
{
    loadRoles(true);
}

void CareerSelectScene::loadFemaleRoles()
{
    loadRoles(false);
}

// Deals the careers to the slots at random, without repeats, by changing picture and tag on the
// existing sprites. A slot may hold another career afterwards, so the selection has to be worked
// out again with initAutoBacktoFront.
void CareerSelectScene::loadRoles(bool male)
{
    std::vector<int> careersLeft = {0, 1, 2};
    const bool loaded = dataInfo().loadImageInfoData();
    engine::RandomSource& random = engine::RandomSource::current();
    for (engine::Sprite* figure : m_roles) {
        if (!figure) continue;
        // The list shrinks with each figure. If the first pick is 1, career 1 is taken and {0, 2}
        // remain; a second pick of 1 then gives career 2.
        const std::size_t pick = static_cast<std::size_t>(random.next()) % careersLeft.size();
        const int career = careersLeft[pick];
        careersLeft.erase(careersLeft.begin() + static_cast<std::ptrdiff_t>(pick));
        const Career& shown = kCareers[career];
        engine::Sprite* picture = ToolsUtil::createSpriteFromPng(male ? shown.maleImage : shown.femaleImage);
        engine::SpriteFrame* frame = picture->displayFrame();
        // Zero means not yet decided. The first picture loaded settles the scale for all figures
        // and for later gender changes; a width of exactly 200, or no frame, gives 1.
        if (m_baseScale == 0.0f) {
            const float width = frame ? frame->getOriginalSize().width : 0.0f;
            m_baseScale = width > kWideFigure ? kWideFigureScale : 1.0f;
        }
        if (frame) figure->setDisplayFrame(frame);
        if (m_baseScale != 1.0f) figure->setScale(m_baseScale);
        // initAutoBacktoFront reads the tag back as the selected career.
        figure->setTag(career);
    }
    // Released only when the load succeeded, to keep the two calls paired.
    if (loaded) dataInfo().releaseImageInfoData();
}

// Corrects by one turn at most, so the input must lie between -360 and 720. For example -5 becomes
// 355 and 590 becomes 230, while exactly 0 and 360 stay as they are.
float CareerSelectScene::wrapped(float angle)
{
    if (angle < 0.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return angle;
}

void CareerSelectScene::reRangRole()
{
    for (std::size_t slot = 0; slot < m_roles.size(); ++slot) {
        engine::Sprite* figure = m_roles[slot];
        if (!figure) continue;
        // At carousel angle 0 the slots stand at 0, 120 and 240 degrees. Slot 2 at 240 gets x =
        // 240 - 102.5 and y = 330 - 43.3, cut to 137 and 286.
        const float angle = wrapped(m_carouselAngle + kSlotSpacing * static_cast<float>(slot));
        // Kept for initAutoBacktoFront, which measures each figure's distance from the front.
        m_roleAngles[slot] = angle;
        const float radians = angle * kRadiansPerDegree;
        const int x = static_cast<int>(kCentreX + kRadiusX * std::cos(static_cast<double>(radians)));
        const int y = static_cast<int>(kCentreY + kRadiusY * std::sin(static_cast<double>(radians)));
        figure->setPosition(static_cast<float>(x), static_cast<float>(y));
        // The back half keeps the scale it had.
        if (angle > 150.0f && angle < 360.0f) {
            // 1.5 times the base scale at the front angle, less 1/240 for each degree away; 30
            // degrees off gives 1.375.
            figure->setScale((1.5f - std::fabs(angle - kFrontAngle) / 240.0f) * m_baseScale);
        } else if (angle > 0.0f && angle < 30.0f) {
            // Past the seam the angle restarts at 0, so the distance is taken from -90, the same
            // direction as 270. The factor falls from 1.125 just above 0 to 1 near 30.
            figure->setScale((1.5f - std::fabs(angle + 90.0f) / 240.0f) * m_baseScale);
        }
    }
    // Comes after the placing, because it compares the new positions and bounding boxes.
    updateRoleZOrder();
}

// Looks for two overlapping figures where the one lower on screen has the smaller order, and swaps
// their orders. A figure at y 286 with order 1 over one at y 373 with order 2 ends up with 2, the
// other with 1. Swapping keeps the orders distinct; further pairs wait for the next reRangRole.
void CareerSelectScene::updateRoleZOrder()
{
    for (engine::Sprite* lower : m_roles) {
        for (engine::Sprite* upper : m_roles) {
            if (!lower || !upper || lower == upper) continue;
            if (!lower->getBoundingBox().intersectsRect(upper->getBoundingBox())) continue;
            if (lower->getPosition().y >= upper->getPosition().y || lower->getZOrder() >= upper->getZOrder()) continue;
            // The figure nearer the viewer is drawn over the other; one swap a pass.
            const int lowerZ = lower->getZOrder();
            reorderChild(lower, upper->getZOrder());
            reorderChild(upper, lowerZ);
            return;
        }
    }
}

void CareerSelectScene::angleTouchMove(int x)
{
    // Once the drag has started the threshold no longer applies, so the carousel also follows the
    // finger back to its starting point.
    if (!m_dragging && std::abs(x - m_dragStartX) > kDragThreshold) m_dragging = true;
    if (!m_dragging) return;
    angleMove(static_cast<float>(std::abs(x - m_dragStartX)), m_dragStartX < x);
}

// Turns from the angle at the start of the drag, not from the last move, so errors do not add up.
// With direction true, 80 points are 30 degrees: a start at 350 gives 380, wrapped to 20.
void CareerSelectScene::angleMove(float distance, bool direction)
{
    const float turn = distance / kPointsPerDegree;
    m_carouselAngle = wrapped(direction ? m_dragStartAngle + turn : m_dragStartAngle - turn);
    reRangRole();
}

void CareerSelectScene::angleTouchUp(int x)
{
    // A tap that never became a drag leaves selection and angle alone.
    if (!m_dragging) return;
    m_dragStartX = x;
    m_dragging = false;
    m_dragStartAngle = m_carouselAngle;
    m_autoTurning = true;
    initAutoBacktoFront();
}

// Needs the angles of the last reRangRole. A nearest figure 10 degrees past the front gives a diff
// of 10, so the carousel has to turn down and the target is its present angle less 10. This sets
// the target; scrollRoleAngle does the turning while m_autoTurning is set.
void CareerSelectScene::initAutoBacktoFront()
{
    float best = 360.0f;
    for (std::size_t slot = 0; slot < m_roles.size(); ++slot) {
        if (!m_roles[slot]) continue;
        const float diff = m_roleAngles[slot] - kFrontAngle;
        // Strictly nearer: a tie keeps the lower slot.
        if (std::fabs(diff) < best) {
            m_turnDown = diff > 0.0f;
            m_selectedCareer = m_roles[slot]->getTag();
            best = std::fabs(diff);
        }
    }
    m_targetAngle = wrapped(m_turnDown ? m_carouselAngle - best : m_carouselAngle + best);
    // The texts change at once, before the turn has finished.
    setInfo();
}

void CareerSelectScene::scrollRoleAngle()
{
    if (!m_autoTurning) return;
    if (m_turnDown) {
        m_carouselAngle -= kTurnStep;
        if (std::fabs(m_carouselAngle - m_targetAngle) < kTurnReach && m_carouselAngle <= m_targetAngle) {
            // Lands exactly on the target when a step passes it: from 20 towards 12 the steps give
            // 15, then 10, which is set to 12.
            m_carouselAngle = m_targetAngle;
            m_autoTurning = false;
        }
    } else {
        m_carouselAngle += kTurnStep;
        if (std::fabs(m_carouselAngle - m_targetAngle) < kTurnReach && m_carouselAngle >= m_targetAngle) {
            m_carouselAngle = m_targetAngle;
            m_autoTurning = false;
        }
    }
    // Wrapped after the comparison, so the next step starts within 0 to 360 again.
    m_carouselAngle = wrapped(m_carouselAngle);
    reRangRole();
}

void CareerSelectScene::setInfo()
{
    const std::string name = getNameOfCurrentRole();
    if (m_Name) m_Name->setString(name.c_str());
    if (m_HeadName) m_HeadName->setString(name.c_str());
    if (m_Description) {
        m_Description->setString(getDescriptionOfCurrentRole().c_str());
        m_Description->setDimensions(engine::Size(kDescriptionWidth, 0.0f));
    }
}

std::string CareerSelectScene::getNameOfCurrentRole()
{
    const Career* career = careerAt(m_selectedCareer);
    return career ? dataInfo().copyChineseNameAtKey(career->nameKey) : std::string();
}

std::string CareerSelectScene::getDescriptionOfCurrentRole()
{
    const Career* career = careerAt(m_selectedCareer);
    if (!career) return std::string();
    return dataInfo().copyChineseNameAtKey(m_gender != 0 ? career->maleDescriptionKey : career->femaleDescriptionKey);
}

// Runs once, shortly after each entering, and reads the flag at that moment.
void CareerSelectScene::checkVerification(float)
{
    if (GameDataManager::shareManager()->getPlayerInfo()->verified) return;
    ScenesManager::shareManage()->addSubLayer(InviteCodeDialogNodeLoader::load());
}

// Second half of the start sequence, scheduled after a successful creation. Changing m_pending
// makes the next reply count as the partner data.
void CareerSelectScene::kipStep(float)
{
    m_pending = kPendingPartners;
    ScenesManager::shareManage()->showLoading("...");
    HttpConnectManager::shareConnectManager()->sendMainScenePartnerRequest(this);
}

void CareerSelectScene::showTips(const char* text)
{
    WindowsTips::showMessageBox(text);
}

int CareerSelectScene::getRandIndex()
{
    engine::RandomSource& random = engine::RandomSource::current();
    random.seed(static_cast<long>(ToolsUtil::getCurrentTime()));
    // 60 is a multiple of 3, so this equals next() % 3; 47 gives 2. Because of the seeding, two
    // calls at the same time value return the same index.
    return static_cast<int>(random.next() % 60 % kCareerCount);
}

bool CareerSelectScene::touchBegan(engine::Touch* touch)
{
    // Start point and start angle belong together: angleTouchMove measures from the one and
    // angleMove turns from the other.
    m_dragStartX = static_cast<int>(touch->getLocation().x);
    m_dragging = false;
    m_dragStartAngle = m_carouselAngle;
    return true;
}

void CareerSelectScene::touchMoved(engine::Touch* touch)
{
    const engine::Point& at = touch->getLocation();
    const float height = getContentSize().height;
    // Moves count only in a band of the layer, from y 320 to 600 for a height of 800. A release
    // ends the drag at any height.
    if (at.y > height * 2.0f / 5.0f && at.y < height * 3.0f / 4.0f) angleTouchMove(static_cast<int>(at.x));
}

void CareerSelectScene::touchEnded(engine::Touch* touch)
{
    angleTouchUp(static_cast<int>(touch->getLocation().x));
}

void CareerSelectScene::update(float)
{
    scrollRoleAngle();
}

void CareerSelectScene::onExecuteHttpReceiveData(ResponseHeader header, std::string content)
{
    ScenesManager::shareManage()->dimissLoading();
    HttpConnectManager* connection = HttpConnectManager::shareConnectManager();
    GameDataManager* data = GameDataManager::shareManager();
    switch (m_pending) {
    case kPendingCreation:
        if (!connection->checkCommandForHeader(RequestEnum_Command_SelectCareer, header)) return;
        if (!data->decodeSelectCareerProtoData(std::move(content))) return;
        if (data->careerSelect->result == SelectCareerEnum_SelectCareerResulttType_SUCCESS) {
            scheduleOnce(engine::scheduleSelector(&CareerSelectScene::kipStep), 0.0f);
        } else {
            showTips(data->careerSelect->reason.c_str());
        }
        break;
    case kPendingPartners:
        // The content is moved into the decoder only after the command check has passed.
        if (connection->checkCommandForHeader(RequestEnum_Command_Hero, header) &&
            data->decodeMainScenePartnerData(std::move(content))) {
            ScenesManager::shareManage()->showGameMainScene(); // replaces this screen's scene
        }
        break;
    }
}

void CareerSelectScene::onExecuteHttpError(int, const char* text)
{
    WindowsTips::showFailure(text);
}

void CareerSelectScene::onEnter()
{
    engine::Layer::onEnter();
    setTouchEnabled(true);
    const std::vector<std::string>& nicks = GameDataManager::shareManager()->loginInfo->randomNick;
    // The index is checked because the list may be shorter than it was when the index was last
    // moved.
    if (!nicks.empty() && m_nickBox && m_nickIndex < nicks.size()) m_nickBox->setText(nicks[m_nickIndex].c_str());
    m_autoTurning = true;
    initAutoBacktoFront();
    if (m_NickSprite && m_nickBox) {
        const engine::Size& item = m_NickSprite->getContentSize();
        m_NickSprite->setZOrder(m_nickBox->getZOrder() + 1);
        // Half the sprite's width is added to the box's right edge: a box at 100 with width 200
        // and a sprite 40 wide give 320.
        m_NickSprite->setPosition(m_nickPosition.x + m_nickSize.width + item.width / 2.0f,
                                  m_nickPosition.y + item.height / 2.0f);
    }
    if (m_MainMenu) m_MainMenu->setZOrder(kMenuZOrder);
    scheduleOnce(engine::scheduleSelector(&CareerSelectScene::checkVerification), kInviteCheckDelay);
    // Makes update run each frame; without it the carousel would not turn to the front after a
    // release.
    scheduleUpdate();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->addHttpDelegate(this);
}

void CareerSelectScene::onExit()
{
    engine::Layer::onExit();
    HttpConnectManager::shareConnectManager()->getHttpConnector()->removeHttpDelegate(this);
}

const engine::LayoutBindingTable& CareerSelectScene::layoutBindings() const
{
    static const auto table = engine::LayoutBindings<CareerSelectScene>()
                                  .member("m_MainMenu", &CareerSelectScene::m_MainMenu)
                                  .member("m_Male", &CareerSelectScene::m_Male)
                                  .member("m_Female", &CareerSelectScene::m_Female)
                                  .member("m_NickSprite", &CareerSelectScene::m_NickSprite)
                                  .member("m_Rand", &CareerSelectScene::m_Rand)
                                  .member("m_Name", &CareerSelectScene::m_Name)
                                  .member("m_HeadName", &CareerSelectScene::m_HeadName)
                                  .member("m_Description", &CareerSelectScene::m_Description)
                                  .menu("onStartPressed", &CareerSelectScene::onStartPressed)
                                  .menu("onMaleItemPressed", &CareerSelectScene::onMaleItemPressed)
                                  .menu("onFemaleItemPressed", &CareerSelectScene::onFemaleItemPressed)
                                  .menu("onRandItemPressed", &CareerSelectScene::onRandItemPressed);
    return table;
}

// True means the property was taken. The nickname position and size must arrive before
// onNodeLoaded, which builds the edit box from them.
bool CareerSelectScene::assignCustomProperty(engine::Ref*, const char* propertyName,
                                             const engine::LayoutPropertyValue& value)
{
    using Type = engine::LayoutPropertyValue::Type;
    if (std::strcmp(propertyName, "NickHitText") == 0 && value.getType() == Type::String) {
        m_nickHint = value.stringValue();
        return true;
    }
    if (value.getType() != Type::Int) return false;
    const float number = static_cast<float>(value.intValue());
    if (std::strcmp(propertyName, "loginX") == 0) {
        m_nickPosition.x = number;
    } else if (std::strcmp(propertyName, "loginY") == 0) {
        m_nickPosition.y = number;
    } else if (std::strcmp(propertyName, "loginWidth") == 0) {
        m_nickSize.width = number;
    } else if (std::strcmp(propertyName, "loginHeight") == 0) {
        m_nickSize.height = number;
    } else if (std::strcmp(propertyName, "InputWidth") != 0) {
        return false;
    }
    // InputWidth gets here too: it is accepted, but its value is not kept.
    return true;
}

void CareerSelectScene::onNodeLoaded(engine::Node*, engine::NodeLoader*)
{
    // Seeded before initRoleSelectView, whose loadRoles draws from this source.
    engine::RandomSource::current().seed(static_cast<long>(ToolsUtil::getCurrentTime()));
    // An even time value starts with male, an odd one with female. The gender must be set before
    // the figures are loaded, as it chooses their pictures.
    selectGenderItems(ToolsUtil::getCurrentTime() % 2 == 0 ? 1 : 0);
    if (!m_nickBox) {
        m_nickBox = CUIEditBox::create(m_nickSize, engine::NineSliceSprite::create(kNickBackground));
        if (m_nickBox) {
            m_nickBox->setAnchorPoint(engine::Point(0.0f, 0.0f));
            m_nickBox->setPosition(m_nickPosition);
            m_nickBox->setPlaceHolder(m_nickHint.c_str());
            m_nickBox->setFontColor(engine::Color3B(255, 255, 255));
            m_nickBox->setInputMode(kEditBoxInputModeAny);
            addChild(m_nickBox);
        }
    }
    // Like the check on the edit box, this keeps a second call from adding the children again.
    if (m_roles[0] == nullptr) initRoleSelectView();
}

// Sets the gender and the highlighted item without touching the figures, so onNodeLoaded can use
// it before they exist.
void CareerSelectScene::selectGenderItems(int gender)
{
    m_gender = gender;
    engine::MenuItemImage* chosen = gender != 0 ? m_Male.get() : m_Female.get();
    engine::MenuItemImage* other = gender != 0 ? m_Female.get() : m_Male.get();
    if (other) other->unselected();
    if (chosen) chosen->selected();
}

// The order matters: loadRoles changes the tags, initAutoBacktoFront reads them to update career
// and texts, and reRangRole puts back the depth scaling that loadRoles may have overwritten.
void CareerSelectScene::selectGender(int gender)
{
    selectGenderItems(gender);
    loadRoles(gender != 0);
    initAutoBacktoFront();
    reRangRole();
}

CareerSelectLayerLoader* CareerSelectLayerLoader::loader()
{
    return engine::createAutoreleased<CareerSelectLayerLoader>();
}

CareerSelectScene* CareerSelectLayerLoader::load()
{
    return LayoutLoader::load<CareerSelectScene>(loader());
}
