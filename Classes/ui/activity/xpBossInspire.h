// The world boss fight's inspire popup: the player buys a team attribute
// bonus with gold or with diamonds. It shows the inspire level and bonus, a
// price button per currency and the gold inspire's cool-down, all from the
// last player status the shared world boss data keeps, and rebuilds its
// content on every new one. A touch outside its frame closes it.
#pragma once

#include <string>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class MenuItemSprite;
class NineSliceSprite;
class Node;
class Object;
class TtfLabel;
class Touch;
}  // namespace engine
class AbstractData;
class xpCCMenuItemSprite;

class xpBossInspire : public qorUiScreenLayer {
  public:
    static constexpr const char* kName = "xpBossInspire";
    static constexpr int kBossMainType = 109;
    static constexpr int kGoldTag = 0;
    static constexpr int kDiamondTag = 1;

    // Autoreleased; null when the layer cannot be made.
    static xpBossInspire* create();
    xpBossInspire() = default;
    ~xpBossInspire() override;

    bool init() override;
    // Registers the BOSS handler and lays the dark mask behind the popup.
    void onEnter() override;
    void onExit() override;
    // The gold inspire's cool-down: the gold button enabled once it is over.
    void update(float dt) override;
    // A touch that begins outside the frame closes the popup; every touch is taken.
    bool touchBegan(engine::Touch* touch) override;

    // Builds the content anew from the world boss data's player status.
    void initComponent();
    // Rebuilds on a new player status (109/3); never consumes a message.
    bool handleSegmentFunc(AbstractData* message);
    void onClickDownItem(engine::Object* sender);
    // BOSS 109/10 with the currency (0 gold, 1 diamonds), waiting for the reply.
    static void rBOSS_RequestInspire(int type);

    engine::Node* getContent() const { return m_pContent; }
    engine::NineSliceSprite* getBackground() const { return m_pBackground; }
    engine::TtfLabel* getCoolDownLabel() const { return m_pCoolDownLabel; }
    xpCCMenuItemSprite* getGoldButton() const { return m_pGoldButton; }
    engine::MenuItemSprite* getDiamondButton() const { return m_pDiamondButton; }
    // The headline's text as laid out (UTF-8).
    const std::string& getHeadline() const { return m_strHeadline; }

  private:
    // One price button on the two button pictures, with its two pictures and price line.
    engine::Node* createButtonFace(const char* topPicture, const char* middlePicture,
                                   const std::string& price);

    engine::Node* m_pContent = nullptr;  // a child; everything but the mask
    engine::NineSliceSprite* m_pBackground = nullptr;
    engine::TtfLabel* m_pCoolDownLabel = nullptr;
    xpCCMenuItemSprite* m_pGoldButton = nullptr;
    engine::MenuItemSprite* m_pDiamondButton = nullptr;
    std::string m_strHeadline;
    // The gold inspire's cool-down of the status shown, and when that status arrived (ms).
    int m_nFreezeInspire = 0;
    double m_dArrival = 0;
};
