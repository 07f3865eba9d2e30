#include "qor/speAction/qorSpeAction.h"

void qorSpeAction::onActionEnd() {
    if (m_pEndTarget != nullptr && m_pEndFunc != nullptr) {
        (m_pEndTarget->*m_pEndFunc)();
    }
    removeFromParentAndCleanup(true);
}
