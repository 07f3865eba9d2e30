/*
 * Reads the player's switches straight from the key-value store on each call and keeps no copy, so
 * a stored change shows at the next read.
 */
#include "scene/qorSettingDlg.h"

#include "engine/platform/KeyValueStore.h"

bool qorSettingDlg::getIsMusicOpen() {
    return engine::KeyValueStore::getInstance().getBoolForKey(kMusicKey, true);
}

bool qorSettingDlg::getIsEffectOpen() {
    return engine::KeyValueStore::getInstance().getBoolForKey(kEffectKey, true);
}

bool qorSettingDlg::getIsTsOpen() {
    return engine::KeyValueStore::getInstance().getBoolForKey(kTsKey, true);
}

void qorSettingDlg::setIsTsOpen(bool open) {
    engine::KeyValueStore::getInstance().setBoolForKey(kTsKey, open);
}
