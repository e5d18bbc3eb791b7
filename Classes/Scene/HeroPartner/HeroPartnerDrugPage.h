#pragma once

#include "Net/HttpDelegate.h"

#include "engine/base/Retained.h"
#include "engine/layout/CustomNodeLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>

class HeroDrug;
class HeroPartnerDataManager;

namespace engine {
class ControlButton;
class Label;
class NineSliceSprite;
} // namespace engine

// What sets one page of the drug family apart: its drug kind and the lit icons of its rows.
struct DrugPageKind {
    // A HeroDrugEnum_HeroDrugType.
    int drugType;
    // The lit icon of row i is this with the two-digit row number i + 1 and ".png".
    const char* litIconPrefix;
};

// One page of the drug screen: the seven quality rows of one drug kind for the selected partner,
// each a bar and a text of drugs used of the most allowed, and a button that feeds one more.
// Owns the drug record of the last list reply, which the drug screen forwards; sends its own use
// requests under the screen's one busy flag. Child of `HeroPartnerDrug`. Main thread only.
class HeroPartnerDrugPage : public engine::Layer,
                            public engine::LayoutBound,
                            public HttpDelegate {
public:
    static constexpr int kRowCount = 7;
    static constexpr const char* kLoadingText = "......";
    static constexpr const char* kDarkIconPrefix = "Texture/NEW/icon_DanYao_AN_";
    static constexpr const char* kUseSuccessKey = "HeroPartner_Drug_Use_Success_Message";

    bool init() override;

    // The partner shown, as an index into the partner list.
    void setSelectHero(int index) { m_SelectHero = index; }
    int getSelectHero() const { return m_SelectHero; }
    // 1: the next reply answers a use; anything else: it is a drug list.
    void setSelectType(int type);
    int getDrugType() const { return m_Kind.drugType; }
    HeroDrug* getHeroDrug() const { return m_HeroDrug; }

    // Use buttons of quality levels One to Seven; they play no sound.
    void onDrugButton1(engine::Ref* sender, unsigned int controlEvent);
    void onDrugButton2(engine::Ref* sender, unsigned int controlEvent);
    void onDrugButton3(engine::Ref* sender, unsigned int controlEvent);
    void onDrugButton4(engine::Ref* sender, unsigned int controlEvent);
    void onDrugButton5(engine::Ref* sender, unsigned int controlEvent);
    void onDrugButton6(engine::Ref* sender, unsigned int controlEvent);
    void onDrugButton7(engine::Ref* sender, unsigned int controlEvent);
    // One use of `quality` for the partner at `partnerIndex`; nothing while the drug screen
    // waits for a reply or outside it.
    void sendRequestType(int partnerIndex, int quality);

    // A drug list rebuilds the record and the rows; a use counts one on its row and toasts.
    void onExecuteHttpReceiveData(ResponseHeader header, std::string content) override;
    void onExecuteHttpError(int code, const char* text) override;
    void showHeroDrugForceMessage(const std::string& content);
    // The rows from the record, in reply order; rows past its list keep what they showed.
    void setMessage();

    // Stage: leaving forgets this page in the reply slot.
    void onExit() override;

    // Layout binding
    const engine::LayoutBindingTable& layoutBindings() const override;

protected:
    explicit HeroPartnerDrugPage(const DrugPageKind& kind) : m_Kind(kind) {}
    ~HeroPartnerDrugPage() override;

private:
    void readUseReply(const std::string& content);
    // The lit or dark icon as the button's normal and highlighted background.
    void setButtonHight(int row, bool lit);
    // The screen whose busy flag the page shares; null outside it.
    class HeroPartnerDrug* drugScreen() const;
    // A row's widgets, through the members below in row order; null when the file had none.
    engine::Label* drugProgress(int row) const;
    engine::NineSliceSprite* drugTar(int row) const;
    engine::ControlButton* drugButton(int row) const;

    const DrugPageKind& m_Kind;
    // The rows, bound as m_DrugProgress1 to m_DrugProgress7 and so on.
    std::array<engine::Retained<engine::Label>, kRowCount> m_DrugProgress;
    // Bound for the layout's sake; the page shows no total.
    engine::Retained<engine::Label> m_forceAdd;
    std::array<engine::Retained<engine::NineSliceSprite>, kRowCount> m_ProgressTar;
    std::array<engine::Retained<engine::ControlButton>, kRowCount> m_OnDrugButton;
    engine::Retained<HeroDrug> m_HeroDrug;
    HeroPartnerDataManager* m_PartnerData = nullptr;
    int m_SelectHero = 0;
    int m_SelectType = 0;
    // The HeroDrugEnum_QualityLevel of the use in flight.
    int m_UseQuality = 0;
};

// The force page (kind Force 0).
class HeroPartnerDrugForce : public HeroPartnerDrugPage {
public:
    static constexpr const char* kLayoutPath = "Part/HuoBanPart01.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerDrugForce";
    static HeroPartnerDrugForce* create();

protected:
    HeroPartnerDrugForce();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The trick page (kind Trick 1).
class HeroPartnerDrugTrick : public HeroPartnerDrugPage {
public:
    static constexpr const char* kLayoutPath = "Part/HuoBanPart02.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerDrugTrick";
    static HeroPartnerDrugTrick* create();

protected:
    HeroPartnerDrugTrick();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The spell page (kind Spell 2).
class HeroPartnerDrugSpell : public HeroPartnerDrugPage {
public:
    static constexpr const char* kLayoutPath = "Part/HuoBanPart03.ccbi";
    static constexpr const char* kLayoutClass = "HeroPartnerDrugSpell";
    static HeroPartnerDrugSpell* create();

protected:
    HeroPartnerDrugSpell();
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// Each page's loader reads its file with a fresh loader registered under its class name.
class HeroPartnerDrugForceLoader : public engine::CustomNodeLoader<HeroPartnerDrugForce, engine::LayerLoader> {
public:
    static HeroPartnerDrugForceLoader* loader();
    static HeroPartnerDrugForce* load();
};

class HeroPartnerDrugTrickLoader : public engine::CustomNodeLoader<HeroPartnerDrugTrick, engine::LayerLoader> {
public:
    static HeroPartnerDrugTrickLoader* loader();
    static HeroPartnerDrugTrick* load();
};

class HeroPartnerDrugSpellLoader : public engine::CustomNodeLoader<HeroPartnerDrugSpell, engine::LayerLoader> {
public:
    static HeroPartnerDrugSpellLoader* loader();
    static HeroPartnerDrugSpell* load();
};
