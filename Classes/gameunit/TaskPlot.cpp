/*
 * Reads and writes a task's plot as a stream of bytes: a section count, then for each section an
 * id and a played flag, and for an unplayed one its lines and one condition. Loading goes from the
 * plot down through sections to lines and conditions, and a section that fails makes the plot's
 * load fail too. Writing walks the same tree in the same field order, so a change to a read needs
 * the same change in its write. New objects are autoreleased, and the setters retain what a
 * section or plot keeps.
 */
#include "gameunit/TaskPlot.h"

#include "DataInputStream.h"
#include "DataOutputStream.h"
#include "engine/base/Array.h"
#include "gameunit/assignRetained.h"

namespace {

template <typename T>
T* made(T* object) {
    // The creating reference goes to the autorelease pool, so a caller that keeps the result must
    // retain it or hand it to a setter that does.
    object->autorelease();
    return object;
}

}  // namespace

// ---- lines -------------------------------------------------------------------------

TaskPlotDlgData* TaskPlotDlgData::create() {
    return made(new TaskPlotDlgData());
}

bool TaskPlotDlgData::load(DataInputStream* in) {
    m_cMode = in->readByte();
    m_strDlg = in->readString();
    m_nImgId = in->readInt();
    m_strNpcName = in->readString();
    // Asked once, after the last field, so a line cut in its final string is reported as not whole
    // too.
    return !in->isOverRead();
}

void TaskPlotDlgData::write(DataOutputStream* out) const {
    out->writeByte(m_cMode);
    out->writeString(m_strDlg);
    out->writeInt(m_nImgId);
    out->writeString(m_strNpcName);
}

// ---- conditions --------------------------------------------------------------------

TaskPlotCondition* TaskPlotCondition::createOfKind(signed char kind) {
    switch (kind) {
        case 0:
            return TaskPlotConditionByFinishTask::create();
        case 1:
            return TaskPlotConditionByTouchNpc::create();
        case 2:
            return TaskPlotConditionByTaskProgess::create();
        case 3:
            return TaskPlotConditionByArea::create();
        default:
            return nullptr;
    }
}

TaskPlotConditionByFinishTask* TaskPlotConditionByFinishTask::create() {
    return made(new TaskPlotConditionByFinishTask());
}

// This kind has no body: the kind byte, which the section reads, is the whole condition.
void TaskPlotConditionByFinishTask::load(DataInputStream*) {}

void TaskPlotConditionByFinishTask::write(DataOutputStream*) const {}

TaskPlotConditionByTouchNpc* TaskPlotConditionByTouchNpc::create() {
    return made(new TaskPlotConditionByTouchNpc());
}

void TaskPlotConditionByTouchNpc::load(DataInputStream* in) {
    m_nMapNpcId = in->readInt();
}

void TaskPlotConditionByTouchNpc::write(DataOutputStream* out) const {
    out->writeInt(m_nMapNpcId);
}

TaskPlotConditionByTaskProgess* TaskPlotConditionByTaskProgess::create() {
    return made(new TaskPlotConditionByTaskProgess());
}

void TaskPlotConditionByTaskProgess::load(DataInputStream* in) {
    m_nNum = in->readInt();
}

void TaskPlotConditionByTaskProgess::write(DataOutputStream* out) const {
    out->writeInt(m_nNum);
}

TaskPlotConditionByArea* TaskPlotConditionByArea::create() {
    return made(new TaskPlotConditionByArea());
}

void TaskPlotConditionByArea::load(DataInputStream* in) {
    m_nMapId = in->readInt();
    m_nTx = in->readInt();
    m_nTy = in->readInt();
    m_nTw = in->readInt();
    m_nTh = in->readInt();
}

void TaskPlotConditionByArea::write(DataOutputStream* out) const {
    out->writeInt(m_nMapId);
    out->writeInt(m_nTx);
    out->writeInt(m_nTy);
    out->writeInt(m_nTw);
    out->writeInt(m_nTh);
}

// ---- sections ----------------------------------------------------------------------

TaskPlotDlgSection* TaskPlotDlgSection::create() {
    return made(new TaskPlotDlgSection());
}

TaskPlotDlgSection::~TaskPlotDlgSection() {
    setDlgDataArr(nullptr);
    setCondition(nullptr);
}

void TaskPlotDlgSection::setDlgDataArr(engine::Array* lines) {
    TOVRA::assignRetained(m_pDlgDataArr, lines);
}

void TaskPlotDlgSection::setCondition(TaskPlotCondition* condition) {
    TOVRA::assignRetained(m_pCondition, condition);
}

bool TaskPlotDlgSection::load(DataInputStream* in) {
    m_nPlotId = in->readInt();
    m_uPlayed = in->readBoolean() ? 1 : 0;
    // The record of a played section ends here. Its lines and condition stay null, and the next
    // byte belongs to the next section.
    if (m_uPlayed != 0) return !in->isOverRead();
    const int count = in->readByte();
    engine::Array* lines = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        TaskPlotDlgData* line = TaskPlotDlgData::create();
        if (!line->load(in)) break;
        lines->addObject(line);
    }
    setDlgDataArr(lines);
    const signed char kind = in->readByte();
    TaskPlotCondition* condition = TaskPlotCondition::createOfKind(kind);
    if (condition == nullptr) return false;
    // The subclasses do not set their own kind, and write takes it from getType. Without this call
    // an area condition (kind 3) would be written as kind 0 followed by five ints, and the next
    // load would take those ints for the following section.
    condition->setType(kind);
    condition->load(in);
    setCondition(condition);
    return !in->isOverRead();
}

void TaskPlotDlgSection::write(DataOutputStream* out) const {
    out->writeInt(m_nPlotId);
    out->writeBoolean(m_uPlayed);
    // A section marked played after loading still holds its lines in memory, but they do not reach
    // the record.
    if (m_uPlayed != 0) return;
    const unsigned int count = m_pDlgDataArr != nullptr ? m_pDlgDataArr->count() : 0;
    out->writeByte(static_cast<int>(count));
    for (unsigned int i = 0; i < count; ++i) {
        static_cast<const TaskPlotDlgData*>(m_pDlgDataArr->objectAtIndex(i))->write(out);
    }
    // Without a condition the kind is written as 0, the one kind with an empty body, so the record
    // stays readable. Loading it gives a finish-task condition instead of null.
    out->writeByte(m_pCondition != nullptr ? m_pCondition->getType() : 0);
    if (m_pCondition != nullptr) m_pCondition->write(out);
}

// ---- the plot ----------------------------------------------------------------------

TaskPlot* TaskPlot::create() {
    return made(new TaskPlot());
}

TaskPlot::~TaskPlot() {
    setPlotDlgSecionArr(nullptr);
}

void TaskPlot::setPlotDlgSecionArr(engine::Array* sections) {
    TOVRA::assignRetained(m_pSections, sections);
}

bool TaskPlot::load(DataInputStream* in) {
    if (in == nullptr) return false;
    const int count = in->readByte();
    // An empty plot is a success and leaves the section array as it was, null on a new plot. Only
    // a missing count byte makes it fail.
    if (count < 1) return !in->isOverRead();
    engine::Array* sections = engine::Array::create();
    // Stored before the loop, so the sections read before a failure stay in the plot.
    setPlotDlgSecionArr(sections);
    for (int i = 0; i < count; ++i) {
        TaskPlotDlgSection* section = TaskPlotDlgSection::create();
        if (!section->load(in)) return false;
        sections->addObject(section);
    }
    return !in->isOverRead();
}

void TaskPlot::write(DataOutputStream* out) const {
    const unsigned int count = m_pSections != nullptr ? m_pSections->count() : 0;
    out->writeByte(static_cast<int>(count));
    for (unsigned int i = 0; i < count; ++i) {
        static_cast<const TaskPlotDlgSection*>(m_pSections->objectAtIndex(i))->write(out);
    }
}
