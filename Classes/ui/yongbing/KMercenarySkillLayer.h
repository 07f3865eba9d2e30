// One mercenary's skill slots in two areas, the active skills (slots 0 to 2)
// and the passive ones (3 to 5), with the skill-learning cool-down and the
// button that clears it for diamonds. A slot opens the learning window for
// it beside this layer. Its state is the shared mercenary skill data.
#pragma once

#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class Node;
class Object;
}  // namespace engine
class AbstractData;
class KMercenarySkillData;

class KMercenarySkillLayer : public qorUiTouchLayer {
  public:
    static constexpr int kMainType = 60;
    static constexpr int kSkillButtonTag = 0x1000000;
    static constexpr int kActiveAreaTag = 0x2000000;
    static constexpr int kPassiveAreaTag = 0x3000000;
    static constexpr int kTimeLabelTag = 0x4000000;
    static constexpr int kResetButtonTag = 0x5000000;
    static constexpr int kLearnLayerZ = 127997;
    static constexpr float kLockSeconds = 5;

    KMercenarySkillLayer();
    ~KMercenarySkillLayer() override;
    // False when a picture, menu, node or label cannot be made.
    bool init() override;
    // Listens to main type 60 and asks for the cool-down.
    void onEnter() override;
    void onExit() override;
    // Counts the lock down, then the cool-down line.
    void update(float dt) override;

    // The mercenary shown; both areas are rebuilt.
    void setMercenaryId(int id);
    void setNetProtocolCallback(bool on);
    // Hands every message to the shared data; never consumes one.
    bool netProtocolCallback(AbstractData* message);
    void gMERCENARY_SendMercenarySkillCd(AbstractData* message);

    void onClickSkillButton(engine::Object* sender);
    void onClickResetCDButton(engine::Object* sender);
    void onInquireResetCD(int answer);
    // Back from the learning window: both areas again and the cool-down asked for.
    void onReaumeFromLearnLayer(engine::Object* sender);

    void initUiActiveArea();
    void initUiPassiveArea();
    void updateUiCD();

    KMercenarySkillData* getData() const { return m_data; }
    bool isLocked() const { return m_touch.isDisable(); }
    engine::Node* getBackground() const { return m_background; }
    engine::Node* findNode(int tag) const;

  private:
    void initUiArea(int tag, int firstSlot, int lastSlot);

    qorFontSetting m_fontSetting;
    KTOVRA::DisableTouch m_touch;
    KMercenarySkillData* m_data;  // one hold
    int m_shownCdTime = -1;
    engine::Node* m_background = nullptr;  // a child
};
