#include "ui/task/KRoutineData.h"

KRoutineData* KRoutineData::shareData() {
    static KRoutineData s_data;
    return &s_data;
}

void KRoutineData::setSelectedItemId(int id) {
    for (const ItemData& item : m_vItems) {
        if (item.getId() == id) {
            m_nSelectedItemId = id;
            return;
        }
    }
}
