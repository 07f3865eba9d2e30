// The one player role; so far its accepted main task and its current map.
#pragma once

namespace TOVRA {

class Task;

class Role {
public:
    static Role* shareRole();

    // The accepted main task, or null.
    static Task* getAcceptMainTask();
    // Retains the new task and releases the old one.
    static void setAcceptMainTask(Task* task);

    short getMapId() const { return m_sMapId; }
    void setMapId(short mapId) { m_sMapId = mapId; }

    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

private:
    Role() = default;

    short m_sMapId = -1;
    static Task* s_pAcceptMainTask;  // retained
};

}  // namespace TOVRA
