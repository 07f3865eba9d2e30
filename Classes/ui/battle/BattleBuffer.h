// The buff icon beside a battle unit: hidden until its picture has been
// downloaded, then shown, and its unit is told once so that it restacks.
#pragma once

#include <string>

#include "engine/sprite/Sprite.h"
#include "qor/sptMap/qorSptAniSprite.h"

namespace TOVRA {

class BattleBuffer : public engine::Sprite {
  public:
    static BattleBuffer* create();

    BattleBuffer() = default;
    ~BattleBuffer() override;

    // Keeps the flags, id and text. An icon id of 0 or more asks for the
    // picture and hides the icon until it arrives; a negative one leaves the
    // icon without a picture.
    void initData(bool addFlag, bool secondFlag, int buffId, const std::string& buffText, int iconId,
                  engine::Object* target, SEL_SptAniCallFunc selector);
    // The picture is present: shown, and the target's selector runs once.
    void downloadFinish(const char* fullPath, const char* path, int userData);
    // No callback reaches the icon any more, and the target is let go.
    void destroy();
    void onExit() override;

    virtual engine::Object* getNotifyTarget() const { return m_pNotifyTarget; }
    virtual void setNotifyTarget(engine::Object* target);
    virtual SEL_SptAniCallFunc getNotifySelector() const { return m_pNotifySelector; }
    virtual void setNotifySelector(SEL_SptAniCallFunc selector) { m_pNotifySelector = selector; }

    unsigned char getAddFlag() const { return m_cAddFlag; }
    unsigned char getSecondFlag() const { return m_cSecondFlag; }
    int getBuffId() const { return m_nBuffId; }
    const std::string& getBuffText() const { return m_strBuffText; }
    bool hasPicture() const { return m_bHasPicture; }

    BattleBuffer(const BattleBuffer&) = delete;
    BattleBuffer& operator=(const BattleBuffer&) = delete;

  private:
    unsigned char m_cAddFlag = 0;
    unsigned char m_cSecondFlag = 0;
    int m_nBuffId = 0;
    std::string m_strBuffText;
    bool m_bHasPicture = false;
    engine::Object* m_pNotifyTarget = nullptr;  // retained
    SEL_SptAniCallFunc m_pNotifySelector = nullptr;
};

}  // namespace TOVRA
