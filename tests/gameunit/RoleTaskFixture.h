// Fixture for the tests of the role's tasks: the record fixture, and a role
// and shared task state emptied before and after each test; small builders
// of tasks and goals set field by field.
#pragma once

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "gameunit/RecordFixture.h"
#include "gameunit/Requirement.h"
#include "gameunit/Role.h"
#include "gameunit/Task.h"
#include "qor/base/qorSharedData.h"

#include <string>
#include <vector>

namespace recordtest {

class RoleTaskFixture : public RecordFixture {
  protected:
    void SetUp() override {
        RecordFixture::SetUp();
        resetTasks();
    }
    void TearDown() override {
        resetTasks();
        RecordFixture::TearDown();
    }
    static void resetTasks() {
        TOVRA::Role* r = TOVRA::Role::shareRole();
        r->TaskArr->removeAllObjects();
        r->setRandomTask(nullptr);
        r->setCurMainTask(nullptr);
        r->setLastMainTask(nullptr);
        r->setIsPressAutoSearch(false);
        r->m_nLevel = 20;
        r->setMapId(0);
        qorSharedData* shared = qorSharedData::sharedData();
        shared->setIsRoleGetTaskList(false);
        shared->setFinishTask(nullptr);
        shared->setGotoTask(nullptr);
        shared->setNewAcceptTask(nullptr);
        shared->setAutoTransData(nullptr);
        shared->setBattleMaster(nullptr);
        shared->setTaskMapIdArr(engine::Array::create());
    }

    static TOVRA::Role* role() { return TOVRA::Role::shareRole(); }

    // A goal of kind 1 on the map, routing to value m.
    static TOVRA::Requirement* goal(int id, int state, int mapId = -1, int valueM = -1) {
        TOVRA::Requirement* requirement = TOVRA::Requirement::create();
        requirement->m_nId = id;
        requirement->m_cKind = 1;
        requirement->m_cState = static_cast<signed char>(state);
        requirement->m_nMapId = static_cast<short>(mapId);
        requirement->m_nValueM = valueM;
        return requirement;
    }
    static TOVRA::Task* task(int id, int style, int state, const std::vector<TOVRA::Requirement*>& goals = {}) {
        TOVRA::Task* t = TOVRA::Task::create();
        t->m_nTaskId = id;
        t->m_nStyle = style;
        t->m_cState = static_cast<signed char>(state);
        t->m_strName = "Task " + std::to_string(id);
        for (TOVRA::Requirement* requirement : goals) t->getRequirements()->addObject(requirement);
        return t;
    }
    // The shared goal map list as plain numbers.
    static std::vector<int> goalMaps() {
        std::vector<int> maps;
        engine::Array* list = qorSharedData::sharedData()->getTaskMapIdArr();
        if (list == nullptr) return maps;
        for (engine::Object* entry : *list) maps.push_back(static_cast<engine::Integer*>(entry)->getValue());
        return maps;
    }
};

}  // namespace recordtest
