// One of the seven marks on the talent page: a round picture showing the
// mark's level, the icon of the talent it holds as a button, a lock while the
// mark is not unlocked, and a pulse repeating every 1.2 s while it is the mark
// the next pouring goes into. It keeps the mark's record as last read.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"
#include "engine/sprite/Sprite.h"

namespace engine {
class MenuItemSprite;
class Object;
}  // namespace engine
class DataInputStream;
class qorActionList;
class qorUiVirtualMenu;

class xpTianFuGe : public engine::Sprite {
  public:
    // A mark record, in wire order.
    struct Record {
        bool opened = false;
        int level = 0;
        std::string markName;
        std::string markAddDesc;
        int32_t talentId = 0;
        int32_t talentIconId = -1;
        std::string talentName;
        std::string talentDesc;
    };
    // Reads one record; true when it was there whole (out is then filled, else it is left as it was).
    static bool readRecord(DataInputStream* in, Record& out);
    // The column (from 1) of the 8-column level strip that shows a level:
    // L for 1..8, the last one for 0 and for any level outside 1..8.
    static int columnOf(int level);

    static constexpr int kLevelTag = 3841;
    static constexpr int kLockTag = 3842;
    static constexpr int kPulseTag = 3843;
    static constexpr int kRingTag = 3844;
    static constexpr int kColumns = 8;
    static constexpr const char* kBaseImage = "ui/renwushuxing/ui_xytf06.png";
    static constexpr const char* kLevelStrip = "ui/renwushuxing/ui_xytf03.png";
    static constexpr const char* kRingImage = "ui/renwushuxing/ui_xytf04.png";
    static constexpr const char* kLockImage = "ui/renwushuxing/tf_lock.png";

    // A mark on the image; null when the image does not load. Autoreleased.
    static xpTianFuGe* create(const char* imageFile);
    // Cancels its icon callbacks, stops the pulse and lets go of its list.
    ~xpTianFuGe() override;
    // Leaving with clean-up stops the pulse and the icon callbacks.
    void cleanup() override;

    // The button without images yet, centred, disabled, in the menu that delivers its touches.
    void createMarkButton(qorUiVirtualMenu* menu, const engine::ObjectCallback& onTap);
    // Reads a record into the mark and refreshes it; a record not there
    // whole changes nothing (logged) and false is returned.
    bool load(DataInputStream* in, bool animate);
    // A record read already into the mark, then the refresh: level, icon, lock.
    void apply(const Record& record, bool animate);
    // Shows the level (the ring and the level's column; with animate also the pulse).
    void setMarkLevel(int level, bool animate);
    // The talent fields alone; the new icon is asked for.
    void replaceTalent(int talentId, int talentIconId, const std::string& talentName,
                       const std::string& talentDesc);

    // An icon asked for an earlier talent (user data not the current talent id) is dropped.
    void downloadRes_itemIcon_CB(const char* fullPath, const char* name, int userData);
    void setMarkButton(const char* path);
    // The lock's tap: the notice that the mark is not unlocked.
    void notOpened(engine::Object* sender);
    // The pulse's end: grows again from full size.
    void qorSequenceEnd(engine::Object* sender);

    virtual int getMarkLevel() const { return m_nMarkLevel; }
    virtual void setMarkLevel(int level) { m_nMarkLevel = level; }

    bool getOpened() const { return m_bOpened; }
    int getLevel() const { return m_nLevel; }
    const std::string& getMarkName() const { return m_strMarkName; }
    const std::string& getMarkAddDesc() const { return m_strMarkAddDesc; }
    int32_t getTalentId() const { return m_nTalentId; }
    int32_t getTalentIconId() const { return m_nTalentIconId; }
    const std::string& getTalentName() const { return m_strTalentName; }
    const std::string& getTalentDesc() const { return m_strTalentDesc; }
    engine::MenuItemSprite* getMarkButton() const { return m_pMarkButton; }
    qorActionList* getPulseList() const { return m_pPulseList; }
    bool isPulsing() const;

  private:
    xpTianFuGe();
    void requestIcon();
    void startPulse();
    void stopPulse();

    bool m_bOpened = false;
    int m_nLevel = 0;
    std::string m_strMarkName;
    std::string m_strMarkAddDesc;
    int32_t m_nTalentId = 0;
    int32_t m_nTalentIconId = -1;
    std::string m_strTalentName;
    std::string m_strTalentDesc;
    engine::MenuItemSprite* m_pMarkButton = nullptr;  // a child, also in the page's menu
    int m_nMarkLevel = 0;
    qorActionList* m_pPulseList = nullptr;  // retained
};
