// One recruitable mercenary as the recruit screen knows it, and the panel
// that shows it on the right of that screen: its figure over a shadow, the
// introduction, four attribute lines, its skill, the material cost with the
// count in the bag, the recruit button and the two recruit conditions. The
// identity fields come from the screen's list; the rest from the detail
// reply, which builds the panel.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class MenuItemSprite;
class Sprite;
class TtfLabel;
}  // namespace engine
class DataInputStream;
class xpYongBingZhaoMu;

class xpYongBingZhaoMuObjDesc : public qorUiTouchLayer {
  public:
    static constexpr int kFigureTag = 65283;

    // The fields of a detail record, in wire order.
    struct Details {
        int aniId = 0;
        std::string skillName;
        std::string skillDesc;
        int skillIconId = -1;
        std::string intro;
        std::string condition1;  // behind its "1."
        std::string condition2;  // behind its "2."
        int materialItemId = 0;
        short materialCount = 0;
        std::string materialName;
        std::string attrText1;
        std::string attrText2;
        std::string attrText3;
        std::string attrText4;
    };

    // An empty panel of the screen (not retained), autoreleased; null when the layer cannot be made.
    static xpYongBingZhaoMuObjDesc* create(xpYongBingZhaoMu* owner);
    xpYongBingZhaoMuObjDesc();
    ~xpYongBingZhaoMuObjDesc() override;

    // Reads one detail record; false (the fields unchanged) when it runs past its bytes.
    static bool readRecruitDetails(DataInputStream* in, Details& out);
    // Reads the record and builds the panel; a record that is not whole changes nothing (false).
    bool loadRecruitDetails(DataInputStream* in);
    // Builds the panel from the current fields.
    void initMercenaryPannel();
    // A refreshed skill: kept, its icon asked for, shown in the second skill frame.
    void updateSkillInfo(const std::string& name, int iconId, const std::string& desc);

    void onClickZhaoMu(engine::Object* sender);
    static void rMERCENARY_RecruitMercenary(int merId);
    // Pays with the refresh type: gold is checked against the screen's price first.
    void onClickRefresh(engine::Object* sender);
    void onClickRefreshType(engine::Object* sender);

    // The material items the role carries, all stacks summed.
    int GetMerterialItemCountInBag() const;
    // The material line shows the bag's count; the button is enabled exactly while it suffices.
    void updateItemCount();
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData);

    void onEnter() override;
    void onExit() override;
    // Leaving the stage drops the pending icon downloads (the resource manager keeps their target).
    void cleanup() override;

    // The identity fields of the screen's list.
    int merId = 0;
    std::string name;
    std::string nameExtra;
    int iconId = 0;
    std::string job;
    bool marked = false;

    const Details& getDetails() const { return m_tDetails; }
    int getRefreshType() const { return m_nRefreshType; }
    const std::string& getOtherSkillName() const { return m_strOtherSkillName; }
    int getOtherSkillIconId() const { return m_nOtherSkillIconId; }
    engine::Node* getFigureHolder() const { return m_pFigureHolder; }
    engine::Sprite* getFigureFrame() const { return m_pFigureFrame; }
    engine::Sprite* getSkillFrame() const { return m_pSkillFrame; }
    engine::Sprite* getOtherSkillFrame() const { return m_pOtherSkillFrame; }
    engine::MenuItemSprite* getRecruitButton() const { return m_pRecruitButton; }
    engine::TtfLabel* getMaterialLine() const { return m_pMaterialLine; }
    // The four attribute labels in the order built: 1, 4, 3, 2.
    engine::TtfLabel* getAttributeLabel(int i) const { return i >= 0 && i < 4 ? m_arrAttributes[i] : nullptr; }

  private:
    bool initPanel(xpYongBingZhaoMu* owner);
    void requestIcon(int iconId);
    std::string materialText(int inBag) const;
    void buildFigure(engine::Node* background, float top);
    void buildAttributes(engine::Node* background, float top, float figureWidth);
    void buildConditions(engine::Node* background);

    xpYongBingZhaoMu* m_pOwner = nullptr;
    Details m_tDetails;
    std::string m_strOtherSkillName;
    int m_nOtherSkillIconId = -1;
    std::string m_strOtherSkillDesc;
    int m_nRefreshType = 0;
    engine::Node* m_pFigureHolder = nullptr;      // retained
    engine::Sprite* m_pFigureFrame = nullptr;     // a child of the holder
    engine::Sprite* m_pSkillFrame = nullptr;      // retained
    engine::Sprite* m_pOtherSkillFrame = nullptr; // retained
    engine::MenuItemSprite* m_pRecruitButton = nullptr;
    engine::TtfLabel* m_pMaterialLine = nullptr;
    engine::TtfLabel* m_arrAttributes[4] = {};
};
