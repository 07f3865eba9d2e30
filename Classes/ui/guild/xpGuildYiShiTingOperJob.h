// The guild hall's position popup for one member of the position list:
// promote and demote (sent at once), expel and, for the president, hand the
// presidency over (each asked first in a message box). An elder may only
// expel; the other positions may do nothing. The rights are those of the
// role's position at each press and answer. The member is taken from the page
// when the popup is made and kept, so an answer that comes after the list
// changed still goes for that member. It closes with the hall, and a question
// still open then forgets it. While open it takes every touch.
#pragma once

#include <string>
#include <vector>

#include "ui/base/qorUiScreenLayer.h"

namespace engine {
class MenuItemSprite;
class NineSliceSprite;
class Object;
}  // namespace engine
class xpGuildYiShiTingContent;

class xpGuildYiShiTingOperJob : public qorUiScreenLayer {
  public:
    static constexpr const char* kButtonImage = "ui/guild/n_gonghui10_02.png";
    static constexpr const char* kButtonSelectedImage = "ui/guild/n_gonghui10_01.png";
    static constexpr const char* kButtonFont = "ui/n_fnt_font/zhubiaoti.fnt";

    // Autoreleased, at the centre of the design window; null when the layer cannot be made.
    static xpGuildYiShiTingOperJob* create(xpGuildYiShiTingContent* content);
    xpGuildYiShiTingOperJob();
    // A question still queued or shown forgets the popup.
    ~xpGuildYiShiTingOperJob() override;

    void initCommon(xpGuildYiShiTingContent* content);
    void onExit() override;

    void onClickUp(engine::Object* sender);
    void onClickDown(engine::Object* sender);
    // Ask first; the popup stays open.
    void onClickOut(engine::Object* sender);
    void onClickZhanRang(engine::Object* sender);
    // 2 (OK) sends and closes; any other answer leaves the popup as it is.
    void onConfirmedFire(int button);
    void onConfirmedZhuanRang(int button);
    void onClose(engine::Object* sender);

    int getPlayerId() const { return m_nPlayerId; }
    const std::string& getPlayerName() const { return m_strPlayerName; }
    engine::NineSliceSprite* getBg() const { return m_pBg; }
    // The operation buttons from the top, the hand-over last when there is one.
    const std::vector<engine::MenuItemSprite*>& getButtons() const { return m_vButtons; }

  private:
    void close();

    engine::NineSliceSprite* m_pBg = nullptr;  // a child
    int m_nPlayerId = -1;
    std::string m_strPlayerName;                      // UTF-8, as the page received it
    std::vector<engine::MenuItemSprite*> m_vButtons;  // descendants
};
