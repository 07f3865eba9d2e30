// A modal panel that shows an inheritance between two mercenaries before it
// is made: for the giver (the source) and the receiver (the destination)
// their name, head, potential stars after it and their first six skill
// slots with the levels after it, and the inheritance rate. It asks the
// server itself for the source's pill (60/45) and the preview (60/47),
// builds itself from its two layout files when the preview arrives and
// closes with its OK button. It takes every touch while open.
#pragma once

#include <string>

#include "DynArray.h"
#include "engine/base/Callback.h"
#include "ui/base/qorUiMenuScreenLayer.h"

namespace engine {
class Node;
class Object;
}  // namespace engine
namespace TOVRA {
class Skill;
}
class AbstractData;

class KMercenarySkillInheritPreviewPanel : public qorUiMenuScreenLayer {
  public:
    static constexpr const char* kLayoutFile = "ui/yongbing/KMercenarySkillInheritPreviewPanel.ui.json";
    static constexpr const char* kBlockFile = "ui/yongbing/KMercenarySkillInheritPanel.mercenary.ui.json";
    static constexpr const char* kStarStrip = "ui/gongyong/ui_g46.png";
    static constexpr const char* kCaptionFont = "ui/fnt_font/bmwz.fnt";
    static constexpr int kSrcHeadTag = 0x1000000;
    static constexpr int kDstHeadTag = 0x2000000;
    static constexpr int kSrcSkillKind = 3;
    static constexpr int kDstSkillKind = 4;
    static constexpr int kSkillSlots = 6;
    static constexpr int kStripFrames = 6;

    // The source's pill (60/46).
    struct PillInfo {
        signed char defaultRate = 0;
        int itemId = -1;
        int needCount = 0;
        std::string desc;  // UTF-8, as sent
    };
    // The preview (60/48).
    struct PreviewInfo {
        int veinsLevel = 0;
        int targetVeinsLevel = 0;
        DynArray<int> skillLevels{0};
        DynArray<int> targetSkillLevels{0};
    };

    // Null when the layer cannot be made; the content comes with the preview.
    static KMercenarySkillInheritPreviewPanel* create();
    ~KMercenarySkillInheritPreviewPanel() override;

    // Registers and asks for the pill and the preview.
    void onEnter() override;
    void onExit() override;
    // Nothing happens per frame.
    void update(float dt) override { (void)dt; }
    // A button may close the panel: it lives to the end of the call.
    void touchEnded(engine::Touch* touch) override;

    virtual int getSrcMercenaryId() const { return m_srcMercenaryId; }
    virtual void setSrcMercenaryId(int id) { m_srcMercenaryId = id; }
    virtual int getDstMercenaryId() const { return m_dstMercenaryId; }
    virtual void setDstMercenaryId(int id) { m_dstMercenaryId = id; }
    virtual bool getIsUsePill() const { return m_isUsePill; }
    virtual void setIsUsePill(bool use) { m_isUsePill = use; }
    // Called (with null) when the OK button closes the panel; the target is not retained.
    void setTarget(const engine::ObjectCallback& callback) { m_callback = callback; }
    template <typename T, typename C>
    void setTarget(T* target, void (C::*fn)(engine::Object*)) {
        setTarget(engine::ObjectCallback(target, fn));
    }

    // Replies for this source and pair; a time-out or a failure of the
    // preview request before the first build removes the panel. Never consumes.
    bool onReceiveRemoteData(AbstractData* message);
    // 0 when sent, else what the connection answered (1: no connection); -1 when nothing was made.
    int requestInheritInfo();
    int requestPreviewInherit();
    // Sends the operation log, closes the panel, then the callback.
    void onClickOkButton(engine::Object* sender);
    // The node of that tag in the panel shows the file.
    void onIconDownloaded(const char* fullPath, const char* path, int tag);

    // ---- building, public for the screen's own checks ----
    // -1 when the panel file could not be used (the panel is then removed).
    int initUi();
    void initMercenaryInfoUi(bool destination);
    // The label and the stars of the level in the node.
    static void initBloodStarUi(engine::Node* node, int level);
    void initSkillIconsUi(engine::Node* node, bool destination, TOVRA::Skill* const* skills,
                          const DynArray<int>& levels, int count);

    const PillInfo& getPillInfo() const { return m_pillInfo; }
    const PreviewInfo& getPreview() const { return m_preview; }
    engine::Node* getSrcNode() const { return m_srcNode; }
    engine::Node* getDstNode() const { return m_dstNode; }
    bool isBuilt() const { return m_bBuilt; }

  private:
    KMercenarySkillInheritPreviewPanel() = default;
    void initData();
    void uninitDate();
    void uninitUi() {}
    void removeSelf();

    engine::Node* m_srcNode = nullptr;  // a child
    engine::Node* m_dstNode = nullptr;  // a child
    PillInfo m_pillInfo;
    PreviewInfo m_preview;
    int m_srcMercenaryId = -1;
    int m_dstMercenaryId = -1;
    bool m_isUsePill = false;
    engine::ObjectCallback m_callback;
    bool m_bBuilt = false;
};
