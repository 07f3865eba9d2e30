/*
 * Forwards each operation to the framework's push plug-in, which is looked up anew every time, so
 * the wrapper holds no plug-in pointer. Calls made before the plug-in exists are lost, not queued.
 */
#include "platform/Push.h"

#include "engine/base/Log.h"
#include "engine/channel/Framework.h"
#include "engine/channel/PushPlugin.h"

namespace {

engine::channel::PushPlugin* pushPlugin() {
    return engine::channel::Framework::getInstance().pushPlugin();
}

}  // namespace

static Push* s_pPush = nullptr;

Push* Push::getInstance() {
    if (s_pPush == nullptr) {
        s_pPush = new Push();
    }
    return s_pPush;
}

void Push::purge() {
    delete s_pPush;
    s_pPush = nullptr;
}

Push::Push() {
    // Registers only if the plug-in is there at this moment. When the instance is made earlier,
    // setListener has to be called again after loading.
    setListener();
}

void Push::setListener() {
    if (engine::channel::PushPlugin* pPlugin = pushPlugin()) {
        pPlugin->setActionListener(this);
    }
}

void Push::startPush() {
    if (engine::channel::PushPlugin* pPlugin = pushPlugin()) {
        pPlugin->start();
    }
}

void Push::closePush() {
    if (engine::channel::PushPlugin* pPlugin = pushPlugin()) {
        pPlugin->close();
    }
}

void Push::setAlias(const std::string& strAlias) {
    if (engine::channel::PushPlugin* pPlugin = pushPlugin()) {
        pPlugin->setAlias(strAlias);
    }
}

void Push::delAlias() {
    if (engine::channel::PushPlugin* pPlugin = pushPlugin()) {
        pPlugin->deleteAlias("vendor channel");
    }
}

void Push::setTags() {
    if (engine::channel::PushPlugin* pPlugin = pushPlugin()) {
        // The channel id is read at the time of the call, so the framework has to know it by then.
        pPlugin->setTags({engine::channel::Framework::getInstance().channelId()});
    }
}

void Push::delTags() {
    if (engine::channel::PushPlugin* pPlugin = pushPlugin()) {
        pPlugin->deleteTags({"easy", "fast"});
    }
}

void Push::onActionResult(engine::channel::PushPlugin* /*pPlugin*/, int nCode, const std::string& strMsg) {
    // Results with another code are dropped without a trace.
    if (nCode == 0) {
        engine::logTag("Push", "%s", strMsg.c_str());
    }
}
