/*
 * Builds tile descriptors whose usable flag is worked out again each time the name is set, so the
 * two change together; the image slot starts null until setMapPng fills it.
 */
#include "qor/sptMap/qorSptTileDes.h"

qorSptTileDes* qorSptTileDes::create(const std::string& name) {
    qorSptTileDes* des = new qorSptTileDes();
    des->setPngName(name);
    des->autorelease();
    return des;
}

qorSptTileDes::qorSptTileDes() : m_pMapPng(nullptr), m_bUsable(false) {}

void qorSptTileDes::setPngName(const std::string& name) {
    m_strPngName = name;
    m_bUsable = isPlainName(name);
}

bool qorSptTileDes::isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
