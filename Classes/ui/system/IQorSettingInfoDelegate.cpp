/*
 * Forwards each row's switch to the matching static setter of the settings dialog, which stores
 * the flag.
 */
#include "ui/system/IQorSettingInfoDelegate.h"

#include "ui/system/qorSettingDlg.h"

void qorSettingMusicDelegate::open(bool on) {
    qorSettingDlg::setIsMusicOpen(on);
}

void qorSettingEffectDelegate::open(bool on) {
    qorSettingDlg::setIsEffectOpen(on);
}

void qorSettingTsDelegate::open(bool on) {
    qorSettingDlg::setIsTsOpen(on);
}
