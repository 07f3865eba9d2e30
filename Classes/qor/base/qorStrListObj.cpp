/*
 * Keeps a list of strings free of duplicates by searching it from the front before each append;
 * removal therefore has to erase only the first match, and the other names keep their order.
 */
#include "qor/base/qorStrListObj.h"

#include <algorithm>

qorStrListObj* qorStrListObj::create() {
    qorStrListObj* list = new qorStrListObj();
    list->autorelease();
    return list;
}

bool qorStrListObj::push(const std::string& name) {
    if (contains(name)) {
        return false;
    }
    m_lstStr.push_back(name);
    return true;
}

bool qorStrListObj::remove(const std::string& name) {
    auto it = std::find(m_lstStr.begin(), m_lstStr.end(), name);
    if (it == m_lstStr.end()) {
        return false;
    }
    m_lstStr.erase(it);
    return true;
}

bool qorStrListObj::contains(const std::string& name) const {
    return std::find(m_lstStr.begin(), m_lstStr.end(), name) != m_lstStr.end();
}
