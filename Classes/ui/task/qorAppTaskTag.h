// The packed tag of a task list button: the task id in bits 0-23 (read back
// sign-extended), the list kind in bits 24-25 (0 held, 1 acceptable) and the
// button index in bits 26-27 (0 automatic travel, 1 abandon).
#pragma once

#include <cstdint>

class qorAppTaskTag {
  public:
    qorAppTaskTag(int taskId, int kind, int field)
        : m_uValue((static_cast<uint32_t>(taskId) & 0xFFFFFFu) | ((static_cast<uint32_t>(kind) & 3u) << 24) |
                   ((static_cast<uint32_t>(field) & 3u) << 26)) {}
    explicit qorAppTaskTag(int value) : m_uValue(static_cast<uint32_t>(value)) {}

    int toValue() const { return static_cast<int>(m_uValue); }
    int getTaskId() const {
        const int32_t low = static_cast<int32_t>(m_uValue & 0xFFFFFFu);
        return (low & 0x800000) != 0 ? low - 0x1000000 : low;
    }
    int getKind() const { return static_cast<int>((m_uValue >> 24) & 3u); }
    int getField() const { return static_cast<int>((m_uValue >> 26) & 3u); }

    // The ids a tag carries without losing bits.
    static bool holdsTaskId(int taskId) { return taskId >= -0x800000 && taskId <= 0x7FFFFF; }

  private:
    uint32_t m_uValue;
};
