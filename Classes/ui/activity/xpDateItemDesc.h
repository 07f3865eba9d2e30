// One day cell of the sign-in calendar: the date's number (grey for a day
// of another month, given negative) and, once signed, the stamp.
#pragma once

#include "engine/scene/Node.h"

class xpDateItemDesc : public engine::Node {
  public:
    static constexpr float kWidth = 38;
    static constexpr float kHeight = 33;
    static constexpr int kStampTag = 1;
    static constexpr const char* kDateFont = "ui/n_fnt_font/fubiaoti3.fnt";
    static constexpr const char* kOtherMonthFont = "ui/n_fnt_font/fubiaoti4.fnt";
    static constexpr const char* kStampImage = "ui/checkin/n_qiandao1.png";

    // Autoreleased; its 1-based place in the grid.
    static xpDateItemDesc* create(int id);

    void setId(int id) { m_nId = id; }
    int getId() const { return m_nId; }
    // The label and the stamp go; the date's magnitude shows, in the grey
    // font when it is negative.
    void setDate(int date);
    int getDate() const { return m_nDate; }
    // A non-zero state shows the stamp (one at most).
    void checkInState(unsigned char state);
    unsigned char getCheckInState() const { return m_cCheckInState; }
    void addCheckInSprite();
    engine::Node* getDateLabel() const { return m_pDateLabel; }

  private:
    xpDateItemDesc() = default;

    int m_nId = 0;
    int m_nDate = 0;
    engine::Node* m_pDateLabel = nullptr;  // a child
    unsigned char m_cCheckInState = 0;
    engine::Node* m_pStamp = nullptr;  // a child
};
