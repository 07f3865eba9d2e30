// The attributes tab of the role screen: the own-role card on the left and,
// on the right, the attribute table with sixteen values (green where a buff
// of the role works on them, as decided when the tab is built) and the
// experience bar with its "e／n" label. The values follow the role every
// frame while the tab is on the stage. Touching a worn item on the card
// opens the item details popup.
#pragma once

#include <functional>
#include <string>

#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class BitmapFontLabel;
class Sprite;
class TtfLabel;
}  // namespace engine
namespace TOVRA {
class GameItem;
}  // namespace TOVRA
class qorScale2Sprite;
class qorUiVirtualMenu;
class xpItemChaKan;
class xpRolePanel;

class xpRenWuShuXing : public qorUiTouchLayer {
  public:
    static constexpr const char* kTableImage = "ui/renwushuxing/n_renwushuxing05.png";
    static constexpr const char* kExpImage = "ui/renwushuxing/n_renwushuxing11.png";
    static constexpr const char* kExpFont = "ui/n_fnt_font/fubiaoti4.fnt";
    static constexpr float kExpLength = 383;
    static constexpr int kPopupZ = 500;
    static constexpr int kTableValueCount = 16;

    // One value of the attribute table (this tab's and another player's
    // mercenary popup's): its tag, its place on the table, the attribute it
    // shows and whose buff turns it green, the upper end of a range (0: none)
    // and what follows the number (GBK, or null).
    struct TableValue {
        int tag;
        float x;
        float y;
        int attribute;
        int rangeEnd;
        const char* suffix;
    };
    static const TableValue kTableValues[kTableValueCount];
    // The value's text from a fighter's attribute values by id.
    static std::string tableText(const TableValue& value, const std::function<int(int)>& valueOf);
    // The role's value of an attribute of the table; 0 for any other id.
    static int roleValue(int attribute);

    // Touch enabled and claiming nothing by itself; null when it cannot be made.
    static xpRenWuShuXing* create();
    ~xpRenWuShuXing() override;

    void initComponent();
    // The sixteen values, the experience bar and its label.
    void initPlayerDataDisplay();
    // The texts, the bar's length and the label again; the colours stay.
    void updatePlayerData();
    // The touched entry of a worn cell: the report and the item's popup.
    void onClickDown_Item(engine::Object* sender);
    // The item details popup for the item, with the role's job and level.
    void chaKanItem(TOVRA::GameItem* item);

    // The fill length of current experience e of next-level experience n:
    // 383 e / n, 0 when n is not above 0 or e is below 0, at most 383.
    static float experienceLength(int current, int next);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    // To the virtual menu; a worn item under the touch opens its popup. Always claimed.
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override { (void)touch; }

    qorUiVirtualMenu* getVirtualMenu() const { return m_pVirtualMenu; }
    xpRolePanel* getCard() const { return m_pCard; }
    engine::Sprite* getTable() const { return m_pTable; }
    // A value label of the table by its tag (16 to 21, 32 to 41), or null.
    engine::TtfLabel* getValueLabel(int tag) const;
    qorScale2Sprite* getExpBar() const { return m_pExpBar; }
    engine::BitmapFontLabel* getExpLabel() const { return m_pExpLabel; }
    // The last popup opened, while it is shown.
    xpItemChaKan* getItemPopup() const;

  private:
    xpRenWuShuXing() = default;

    qorUiVirtualMenu* m_pVirtualMenu = nullptr;      // retained
    xpRolePanel* m_pCard = nullptr;                  // a child
    engine::Sprite* m_pTable = nullptr;              // a child
    qorScale2Sprite* m_pExpBar = nullptr;            // a child of the table
    engine::BitmapFontLabel* m_pExpLabel = nullptr;  // a child of the table
};
