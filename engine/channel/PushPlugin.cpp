#include "engine/channel/PushPlugin.h"

#include "engine/channel/Framework.h"

namespace engine {
namespace channel {

namespace {
std::string describeList(const std::vector<std::string>& items) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : ", ") + items[i];
    }
    return text + "]";
}
}  // namespace

PushPlugin::PushPlugin(Framework& framework) : m_framework(framework) {}

void PushPlugin::start() {
    m_framework.record("push.start()");
    m_bStarted = true;
}

void PushPlugin::close() {
    m_framework.record("push.close()");
    m_bStarted = false;
}

bool PushPlugin::isStarted() const {
    return m_bStarted.load();
}

void PushPlugin::setAlias(const std::string& alias) {
    m_framework.record("push.setAlias(" + alias + ")");
}

void PushPlugin::deleteAlias(const std::string& alias) {
    m_framework.record("push.deleteAlias(" + alias + ")");
}

void PushPlugin::setTags(const std::vector<std::string>& tags) {
    m_framework.record("push.setTags(" + describeList(tags) + ")");
}

void PushPlugin::deleteTags(const std::vector<std::string>& tags) {
    m_framework.record("push.deleteTags(" + describeList(tags) + ")");
}

void PushPlugin::setActionListener(PushActionListener* listener) {
    m_framework.record(listener != nullptr ? "push.setActionListener(listener)"
                                           : "push.setActionListener(null)");
    m_pListener = listener;
}

PushActionListener* PushPlugin::actionListener() const {
    return m_pListener.load();
}

}  // namespace channel
}  // namespace engine
