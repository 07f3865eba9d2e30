// The inheritance tab "传承" of the mercenary screen: the player picks the
// giving mercenary ("传承者") and the receiving one ("被传承者"), may tick the
// pill for the full rate, previews both after the inheritance and then asks
// for it. Its choices live in the shared mercenary skill data; the server
// names the pill, the rate and the result (60/45 to 60/50). While a request
// is under way the tab's buttons wait for 5 seconds or for the answer.
#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "qor/sptMap/qorFontSetting.h"
#include "ui/base/qorUiTouchLayer.h"
#include "ui/klib/KTOVRATouch.h"

namespace engine {
class Node;
class Object;
}  // namespace engine
namespace TOVRA {
class GameItem;
}
class AbstractData;
class KListPopMenu;
class KMercenarySkillData;

class KMercenaryInheritLayer : public qorUiTouchLayer {
  public:
    static constexpr int kContentTag = 0x5000000;
    static constexpr int kGiverColumnTag = 0x1000000;
    static constexpr int kReceiverColumnTag = 0x2000000;
    static constexpr int kPillAreaTag = 0x3000000;
    static constexpr int kBuyAreaTag = 0x4000000;
    static constexpr int kListTag = 0x6000000;
    static constexpr int kCheckMarkTag = 0x7000000;
    static constexpr int kGiverSide = 1;
    static constexpr int kReceiverSide = 2;
    static constexpr float kLockSeconds = 5;

    // The tab for the giving mercenary; the parent node receives the buy dialog. Null when init fails.
    static KMercenaryInheritLayer* create(engine::Node* parentNode, int mercenaryId);
    ~KMercenaryInheritLayer() override;
    // The background, the content node and the normal view; false when a background picture is missing.
    bool init() override;
    // Registers, asks for the giver's pill detail and starts the per-frame check.
    void onEnter() override;
    void onExit() override;
    // Counts the lock down; a changed bag count of the pill rebuilds the buy area.
    void update(float dt) override;

    void setMercenaryId(int id);
    void setCallback(const engine::ObjectCallback& callback) { m_backCallback = callback; }
    template <typename T, typename C>
    void setCallback(T* target, void (C::*fn)(engine::Object*)) {
        setCallback(engine::ObjectCallback(target, fn));
    }

    // Main types 60 and -127; consumes 60/39, 46, 48 and 50.
    bool onReceiveData(AbstractData* message);

    void onClickPreviewButton(engine::Object* sender);
    void onClickInheritButton(engine::Object* sender);
    void onClickMercenaryIcon(engine::Object* sender);
    void onClickMercenaryItem(engine::Object* sender);
    void onClickUsePillButton(engine::Object* sender);
    void onClickBuyButton(engine::Object* sender);
    void onClickPreviewOkButton(engine::Object* sender);
    void onResumeFromInquireBuy(TOVRA::GameItem* item);
    // Closes the tab and queues the screen's closing, showing the heads-up layer again.
    void onClickExitButton(engine::Object* sender);
    // Closes the tab, then the back callback (with null) when one is set.
    void onClickBackButton(engine::Object* sender);

    // ---- views, rebuilt in place ----
    void initUiNormal();
    void initUiPreview();
    void initUiMercenary(int side, bool preview);
    void initUiPillInfo();
    void initUiBuyPill();

    KMercenarySkillData* getData() const { return m_data; }
    engine::Node* getContent() const;
    bool isLocked() const { return m_touch.isDisable(); }
    bool isPreviewShown() const { return m_bPreview; }
    int getPickSide() const { return m_pickSide; }

  private:
    KMercenaryInheritLayer(engine::Node* parentNode, int mercenaryId);
    // Empties the content node (the receiver cleared when it is the giver) and builds both columns.
    engine::Node* buildColumns(bool preview);
    KListPopMenu* createMercenaryList();
    // The preview's level for the slot on that side: 0 when neither list gives one.
    int previewLevel(int side, int slot) const;
    // The checks before a preview or an inheritance; false when nothing may be sent.
    bool mayAsk() const;

    KMercenarySkillData* m_data;  // one hold
    qorFontSetting m_fontSetting;
    KTOVRA::DisableTouch m_touch;
    int m_pillCount = 0;
    int m_pickSide = 0;
    engine::Node* m_parentNode;  // not retained: the screen that holds the tab
    engine::ObjectCallback m_backCallback;
    bool m_bPreview = false;
};
