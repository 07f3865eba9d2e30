// The large card of one mercenary kind, read from a data stream: its full
// picture with the name on a plate, and the texts the gallery shows beside it
// (introduction, special skill, the conditions to meet and to recruit it). In
// its recruit form it carries a recruit button and a mark once recruited.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine
class DataInputStream;

class xpYongBingKaPai : public engine::Layer {
  public:
    static constexpr float kWidth = 347;
    static constexpr float kHeight = 514;
    // The user data of the two downloads.
    static constexpr int kPicture = 0;
    static constexpr int kSpecialIcon = 1;

    // An empty card, autoreleased; null when the layer cannot be initialised.
    static xpYongBingKaPai* create();
    xpYongBingKaPai();
    ~xpYongBingKaPai() override;
    // Leaving the stage drops the pending downloads (the resource manager keeps their target).
    void cleanup() override;

    // Reads the gallery form, asks for the picture and the special icon and
    // builds the card; false (nothing asked for) when the record runs past its bytes.
    bool createYongBingKaInTuJian(DataInputStream* in);
    // Reads the recruit form, asks for the picture, builds the card and its
    // recruit button calling the target's recruit handler; false when the record is cut.
    bool createYongBingKaInZhaoMu(DataInputStream* in, engine::Object* target);
    void downloadRes_itemIcon_CB(const char* fullPath, const char* path, int userData);

    void setZhaoMuAnNiuDisenabled();
    void setAlreadyZhaoMu();
    bool setMyYongBing(bool mine) { return mine; }
    void onClickZhaoMu(engine::Object* sender) { (void)sender; }

    int cardId = 0;
    int pictureId = 0;
    std::string cardName;
    std::string cardJob;
    std::string specialName;
    std::string specialDesc;
    int specialIconId = 0;
    std::string intro;
    std::string meetConditions;
    std::string recruitConditions;

    engine::Sprite* getIconFrame() const { return m_pIconFrame; }
    engine::Node* getPortraitHolder() const { return m_pPortraitHolder; }
    engine::MenuItemSprite* getRecruitButton() const { return m_pRecruitButton; }
    bool isInRecruit() const { return m_bInRecruit; }
    bool isRecruited() const { return m_bRecruited; }
    bool isRecruitDisabled() const { return m_bRecruitDisabled; }

  private:
    void requestFile(int id, int userData);
    void initYongBingInTuJian();
    void initYongBingInZhaoMu();
    void setZhaoMuAnNiu(engine::Object* target);

    engine::Sprite* m_pIconFrame = nullptr;   // retained
    engine::Node* m_pPortraitHolder = nullptr;  // a child
    engine::Sprite* m_pBackground = nullptr;    // the recruit form's, a child
    engine::MenuItemSprite* m_pRecruitButton = nullptr;
    bool m_bInRecruit = false;
    bool m_bRecruited = false;
    bool m_bRecruitDisabled = false;
};
