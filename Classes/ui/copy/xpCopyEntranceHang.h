// The sweep dialog over the instance entrance: a copy is cleared again at
// once for one to three rounds, each row showing its stamina cost, and the
// server's answer fills a results list with one block per round (reward lines
// and loot icons, a tapped icon asks for its tip) that show one after another.
#pragma once

#include <string>

#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KItemShowPtl.h"

namespace engine {
class Node;
class Object;
class Sprite;
class TtfLabel;
}  // namespace engine
class AbstractData;
class KUiMenuItems;
class KUiScrollLayer;
class xpCopyEntranceCopyDescNode;

class xpCopyEntranceHang : public qorUiTouchLayer {
  public:
    static constexpr int kRounds = 3;
    // Stamina per round of a normal and an elite copy.
    static constexpr int kNormalStamina = 5;
    static constexpr int kEliteStamina = 10;
    // Between the starts of two rounds' results.
    static constexpr float kRoundDelay = 0.6f;
    static constexpr const char* kLootName = "战利品";
    // Bytes of a reward line's name that are shown.
    static constexpr size_t kMaxNameBytes = 500;

    // The dialog for the copy node, touches on and claimed; null when init fails.
    static xpCopyEntranceHang* create(xpCopyEntranceCopyDescNode* node);
    ~xpCopyEntranceHang() override;

    void initCommon(xpCopyEntranceCopyDescNode* node);

    // Pops the panel in; the stamina text follows the role every frame.
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    // Targeted at -128, swallowing: every touch is the dialog's.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // A round button (its tag is the rounds): 108/10 for the copy.
    void onClickHang(engine::Object* sender);
    // A sweep result (108/11): the earlier blocks go, one block per round
    // shows, 0.6 s after the one before, scrolled into view.
    void gINSTANCE_ResponseWipeOut(AbstractData* message);
    void onCallBackHangResult(engine::Node* block);
    // A loot icon (its tag is the item id): its tip.
    void onClickIcon(engine::Object* sender);
    // Removes the dialog from its parent.
    virtual void onClose(engine::Object* sender);

    virtual KUiScrollLayer* getContentScrollLayer() const { return m_pContentScrollLayer; }
    virtual void setContentScrollLayer(KUiScrollLayer* layer) { m_pContentScrollLayer = layer; }
    virtual KUiMenuItems* getMenuItems() const { return m_pMenuItems; }
    virtual void setMenuItems(KUiMenuItems* items) { m_pMenuItems = items; }

    int getCopyKey() const { return m_nCopyKey; }
    int getStaminaPerRound() const { return m_nStaminaPerRound; }
    engine::TtfLabel* getStaminaLabel() const { return m_pStaminaLabel; }
    engine::Node* getPanel() const { return m_pPanel; }
    KItemShowPtl& getItemShow() { return m_tItemShow; }

  private:
    xpCopyEntranceHang() = default;
    // One round's block, its children placed from 0 down; its height.
    float fillBlock(engine::Node* block, int round, const std::string& text, float width);

    KUiScrollLayer* m_pContentScrollLayer = nullptr;  // under the panel
    KUiMenuItems* m_pMenuItems = nullptr;             // held by the scroll layer
    int m_nCopyKey = 0;
    int m_nStaminaPerRound = kNormalStamina;
    engine::TtfLabel* m_pStaminaLabel = nullptr;      // under the panel
    engine::Node* m_pPanel = nullptr;                 // a child
    KItemShowPtl m_tItemShow;
};
