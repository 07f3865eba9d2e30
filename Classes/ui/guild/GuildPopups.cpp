/*
 * Tracks popups in a list that holds one reference for each. Opening adds the reference; closing
 * turns it into an autorelease and detaches the popup; forgetClosed drops it for popups that have
 * left their layer by themselves. Both closing methods work on a list swapped out beforehand, so a
 * popup opened meanwhile cannot disturb the loop.
 */
#include "ui/guild/GuildPopups.h"

#include "engine/scene/Node.h"

GuildPopups::~GuildPopups() {
    for (const Open& open : m_vPopups) open.popup->release();
}

void GuildPopups::open(engine::Node* layer, engine::Node* popup, Allowed allowed) {
    if (layer == nullptr || popup == nullptr) return;
    // Must run before the push: the new popup may have no parent yet and would be dropped as
    // closed.
    forgetClosed();
    popup->retain();
    m_vPopups.push_back(Open{popup, allowed});
    layer->addChild(popup);
}

void GuildPopups::close(engine::Node* popup) {
    // One may be calling still: it lives to the end of the frame.
    popup->autorelease();
    if (popup->getParent() != nullptr) popup->removeFromParentAndCleanup(true);
}

void GuildPopups::closeAll() {
    std::vector<Open> popups;
    popups.swap(m_vPopups);
    for (const Open& open : popups) close(open.popup);
}

void GuildPopups::closeDisallowed() {
    std::vector<Open> popups;
    popups.swap(m_vPopups);
    std::vector<Open> kept;
    for (const Open& open : popups) {
        // A popup opened without a check stays.
        if (open.allowed != nullptr && !open.allowed()) {
            close(open.popup);
        } else {
            kept.push_back(open);
        }
    }
    // A popup opened while those closed joins the kept ones.
    kept.insert(kept.end(), m_vPopups.begin(), m_vPopups.end());
    m_vPopups.swap(kept);
}

void GuildPopups::forgetClosed() {
    std::vector<Open> kept;
    for (const Open& open : m_vPopups) {
        if (open.popup->getParent() != nullptr) {
            kept.push_back(open);
        } else {
            open.popup->release();
        }
    }
    m_vPopups.swap(kept);
}
