// The mercenary gallery: a window over the recruit screen that pages through
// the cards of every mercenary kind and shows, for the card in view, its
// introduction, its special skill and the conditions to meet and recruit it.
// It asks for the gallery (60/7) as it is made and consumes only the answer
// to that request (60/8) while it is outstanding.
#pragma once

#include <string>
#include <vector>

#include "DynArray.h"
#include "ui/base/qorUiTouchLayer.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine
class AbstractData;
class qorUiScrollLayer;
class xpYongBingKaPai;

class xpYongBingTuJian : public qorUiTouchLayer {
  public:
    static constexpr int kMainType = 60;

    // The window with its request sent; null when it cannot be made.
    static xpYongBingTuJian* create();
    xpYongBingTuJian() = default;
    ~xpYongBingTuJian() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Targeted, priority -128, swallowing.
    void registerWithTouchDispatcher() override;

    // Sends 60/7, waiting for the answer.
    void getMercenaryIlluHandBook();
    bool handleSegmentFunc(AbstractData* message);
    void sendMercenaryIlluHandBook(AbstractData* message);
    // Reads a count (nothing when negative) and then whole cards into the
    // array; a card cut short is dropped with the rest. Returns how many.
    static int readCards(const DynArray<signed char>& bytes, engine::Array* out);
    void createTuJianScrollLayer(engine::Array* cards);
    void onTagChangeTuJian(int page);
    void setYongBingInfo(xpYongBingKaPai* card);
    void onReturn(engine::Object* sender);
    void onClose(engine::Object* sender);

    // The lines of a condition text, each behind its number ("1.", "2." ...).
    static std::vector<std::string> numberedLines(const std::string& text);

    engine::Sprite* getFrame() const { return m_pFrame; }
    engine::Sprite* getListPanel() const { return m_pListPanel; }
    engine::Sprite* getInfoPanel() const { return m_pInfoPanel; }
    qorUiScrollLayer* getPager() const { return m_pPager; }
    int getCardCount() const { return m_nCardCount; }
    engine::Sprite* getLeftArrow() const { return m_pLeftArrow; }
    engine::Sprite* getRightArrow() const { return m_pRightArrow; }
    bool isWaiting() const { return m_bWaiting; }

  private:
    void buildLayout();
    float addSection(float y, const char* caption, const engine::Size& boxSize, engine::Node** box);
    float addLines(engine::Node* box, const std::string& text, float y);

    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pListPanel = nullptr;
    engine::Sprite* m_pInfoPanel = nullptr;
    qorUiScrollLayer* m_pPager = nullptr;
    int m_nCardCount = 0;
    engine::Sprite* m_pLeftArrow = nullptr;
    engine::Sprite* m_pRightArrow = nullptr;
    bool m_bWaiting = false;
};
