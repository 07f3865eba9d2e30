/*
 * Uses a node's action sequence as a timer for one sound: delay, play, stay, end. The static
 * playEffect makes the node and hangs it on the shared layer; the path is resolved at once but
 * checked only when the sound is due.
 */
#include "qor/speAction/qorSpePlayEffect.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "platform/WUtil.h"
#include "qor/base/qorAudio.h"
#include "qor/base/qorGameMgr.h"
#include "qor/base/qorSysGameLayer.h"

qorSpePlayEffect* qorSpePlayEffect::create() {
    return qorNewInitedLayer<qorSpePlayEffect>();
}

void qorSpePlayEffect::playEffect(const char* file, float delay, float stay) {
    qorSpePlayEffect* node = create();
    if (node == nullptr) return;
    node->initWithSoundEffect(file, delay, stay);
    qorGameMgr::sharedGameMgr()->getSharedLayer()->addChild(node);
}

void qorSpePlayEffect::initWithSoundEffect(const char* file, float delay, float stay) {
    const char* path = WUtil::GetAllFilePath(file);
    // Copied, as the returned pointer need not stay valid until the delayed call.
    m_strFilePath = path != nullptr ? path : "";
    runAction(engine::Sequence::create(
        engine::Delay::create(delay), engine::Call::create(this, &qorSpePlayEffect::playEffectCallBack),
        engine::Delay::create(stay), engine::Call::create(this, &qorSpeAction::onActionEnd)));
}

void qorSpePlayEffect::playEffectCallBack() {
    // Skips only the sound; the sequence goes on and still removes the node.
    if (m_strFilePath.empty() || !WUtil::IsFileExist(m_strFilePath.c_str())) return;
    qorAudio::sharedEngine()->playEffect(m_strFilePath.c_str(), false);
}
