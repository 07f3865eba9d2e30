/*
 * Manages the member list for actions built from other actions. The list owns one reference per
 * member, taken in setActions and given back in the destructor or by the next setActions. The
 * other helpers return plain pointers without adding a reference for the caller.
 */
#include "engine/actions/CompositeAction.h"

#include "engine/base/Array.h"
#include "engine/base/Assert.h"

namespace engine {

CompositeAction::~CompositeAction() {
    for (FiniteTimeAction* a : m_vActions) a->release();
}

void CompositeAction::setActions(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        // New members are retained before the old ones are released, so an action present in both
        // lists survives the exchange.
        a->retain();
        kept.push_back(a);
    }
    for (FiniteTimeAction* a : m_vActions) a->release();
    m_vActions.swap(kept);
}

std::vector<FiniteTimeAction*> CompositeAction::fromArray(const Array* actions) {
    std::vector<FiniteTimeAction*> out;
    if (!ENGINE_ASSERT(actions != nullptr)) return out;
    for (unsigned int i = 0; i < actions->count(); ++i) {
        // A null element fails the cast as well, and is left out like one of the wrong type.
        FiniteTimeAction* a = dynamic_cast<FiniteTimeAction*>(actions->objectAtIndex(i));
        if (ENGINE_ASSERT(a != nullptr)) out.push_back(a);
    }
    return out;
}

std::vector<FiniteTimeAction*> CompositeAction::cloneAll() const {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : m_vActions) out.push_back(a->clone());
    return out;
}

std::vector<FiniteTimeAction*> CompositeAction::reverseAll() const {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : m_vActions) {
        if (auto* r = dynamic_cast<FiniteTimeAction*>(a->reverse())) out.push_back(r);
    }
    return out;
}

}  // namespace engine
