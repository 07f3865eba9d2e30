#include "ui/guild/GuildPopups.h"

#include "engine/scene/Node.h"

GuildPopups::~GuildPopups() {
    for (engine::Node* popup : m_vPopups) popup->release();
}

void GuildPopups::open(engine::Node* layer, engine::Node* popup) {
    if (layer == nullptr || popup == nullptr) return;
    forgetClosed();
    popup->retain();
    m_vPopups.push_back(popup);
    layer->addChild(popup);
}

void GuildPopups::closeAll() {
    std::vector<engine::Node*> popups;
    popups.swap(m_vPopups);
    for (engine::Node* popup : popups) {
        // One may be calling still: it lives to the end of the frame.
        popup->autorelease();
        if (popup->getParent() != nullptr) popup->removeFromParentAndCleanup(true);
    }
}

void GuildPopups::forgetClosed() {
    std::vector<engine::Node*> kept;
    for (engine::Node* popup : m_vPopups) {
        if (popup->getParent() != nullptr) {
            kept.push_back(popup);
        } else {
            popup->release();
        }
    }
    m_vPopups.swap(kept);
}
