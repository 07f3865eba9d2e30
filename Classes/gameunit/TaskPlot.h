// The story plot of a task: dialogue sections, each a run of spoken lines
// with the condition that plays it, read from the last block of the task
// record. The plot manager decides what plays; these classes carry the data.
#pragma once

#include <string>

#include "engine/base/Object.h"

class DataOutputStream;
class DataInputStream;

namespace engine {
class Array;
}

// One spoken line: show mode, text, portrait image id and speaker.
class TaskPlotDlgData : public engine::Object {
  public:
    static TaskPlotDlgData* create();
    // True when read whole.
    bool load(DataInputStream* in);
    void write(DataOutputStream* out) const;

    virtual signed char getMode() const { return m_cMode; }
    virtual const std::string& getDlg() const { return m_strDlg; }
    virtual int getImgId() const { return m_nImgId; }
    virtual const std::string& getNpcName() const { return m_strNpcName; }

  private:
    signed char m_cMode = 0;
    std::string m_strDlg;
    int m_nImgId = 0;
    std::string m_strNpcName;
};

// When a section plays: kind 0 finish task, 1 touch NPC, 2 task progress, 3 area.
class TaskPlotCondition : public engine::Object {
  public:
    // A new condition of that kind (autoreleased), null for another kind.
    static TaskPlotCondition* createOfKind(signed char kind);

    virtual signed char getType() const { return m_cType; }
    virtual void setType(signed char type) { m_cType = type; }
    // Reads the kind's body.
    virtual void load(DataInputStream* in) = 0;
    virtual void write(DataOutputStream* out) const = 0;

  private:
    signed char m_cType = 0;
};

class TaskPlotConditionByFinishTask : public TaskPlotCondition {
  public:
    static TaskPlotConditionByFinishTask* create();
    void load(DataInputStream* in) override;
    void write(DataOutputStream* out) const override;
};

class TaskPlotConditionByTouchNpc : public TaskPlotCondition {
  public:
    static TaskPlotConditionByTouchNpc* create();
    void load(DataInputStream* in) override;
    void write(DataOutputStream* out) const override;
    virtual int getMapNpcId() const { return m_nMapNpcId; }

  private:
    int m_nMapNpcId = 0;
};

class TaskPlotConditionByTaskProgess : public TaskPlotCondition {
  public:
    static TaskPlotConditionByTaskProgess* create();
    void load(DataInputStream* in) override;
    void write(DataOutputStream* out) const override;
    virtual int getNum() const { return m_nNum; }

  private:
    int m_nNum = 0;
};

class TaskPlotConditionByArea : public TaskPlotCondition {
  public:
    static TaskPlotConditionByArea* create();
    void load(DataInputStream* in) override;
    void write(DataOutputStream* out) const override;
    virtual int getMapId() const { return m_nMapId; }
    virtual int getTx() const { return m_nTx; }
    virtual int getTy() const { return m_nTy; }
    virtual int getTw() const { return m_nTw; }
    virtual int getTh() const { return m_nTh; }

  private:
    int m_nMapId = 0;
    int m_nTx = 0;
    int m_nTy = 0;
    int m_nTw = 0;
    int m_nTh = 0;
};

// One section: plot id, played flag, its lines and its condition (neither
// when it was read as played).
class TaskPlotDlgSection : public engine::Object {
  public:
    static TaskPlotDlgSection* create();
    ~TaskPlotDlgSection() override;

    // False for a condition kind outside 0 to 3 (the rest of the block cannot
    // be read) or when it ran past the end; lines stop at the first that did.
    bool load(DataInputStream* in);
    // What load reads: a played section writes its id and flag only.
    void write(DataOutputStream* out) const;

    virtual int getPlotId() const { return m_nPlotId; }
    virtual bool getPlayed() const { return m_uPlayed != 0; }
    virtual void setPlayed(unsigned char played) { m_uPlayed = played; }
    // TaskPlotDlgData objects, or null.
    virtual engine::Array* getDlgDataArr() const { return m_pDlgDataArr; }
    virtual void setDlgDataArr(engine::Array* lines);
    virtual TaskPlotCondition* getCondition() const { return m_pCondition; }
    virtual void setCondition(TaskPlotCondition* condition);

  private:
    int m_nPlotId = 0;
    unsigned char m_uPlayed = 0;
    engine::Array* m_pDlgDataArr = nullptr;     // retained
    TaskPlotCondition* m_pCondition = nullptr;  // retained
};

class TaskPlot : public engine::Object {
  public:
    static TaskPlot* create();
    ~TaskPlot() override;

    // Reads the section count and the sections. A section that ran past the
    // end or has an unknown condition kind ends the plot there (it and the
    // later ones are dropped); false then.
    bool load(DataInputStream* in);
    // What load reads.
    void write(DataOutputStream* out) const;

    // TaskPlotDlgSection objects in record order, or null.
    virtual engine::Array* getPlotDlgSecionArr() const { return m_pSections; }
    virtual void setPlotDlgSecionArr(engine::Array* sections);

  private:
    engine::Array* m_pSections = nullptr;  // retained
};
