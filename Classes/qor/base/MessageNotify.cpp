/*
 * Looks a code up in a small table and converts the text found, or a generated one, to UTF-8.
 */
#include "qor/base/MessageNotify.h"

#include <cstdio>

#include "qor/base/qorUtil.h"

namespace {

struct NotifyText {
    int code;
    const char* gbk;
};

// GBK literals (the game's execution character set).
const NotifyText kNotifyTexts[] = {
    {0, "你已经离开游戏,确定后重新进入"},
    {1, "正在连接网络"},
    {2, "对不起，网络连接不可用，请检查网络设置"},
    {3, "连接服务器失败，请稍后重试！"},
    {4, "您的网络不给力!"},
    {5, "功能未开启,敬请期待!"},
    {6, "当前版本较低，请更新新版本！"},
    {42, "购买失败！"},
    {54, "订单处理中"},
};

}  // namespace

std::string MessageNotify::GetNotifyString(int code) {
    for (const NotifyText& entry : kNotifyTexts) {
        if (entry.code == code) return qorUtil::atu_rtStr(entry.gbk);
    }
    // The longest result, for -2147483648, is 27 characters and a terminator, so it fits.
    char buffer[32];
    snprintf(buffer, sizeof buffer, "Message Notify: %d", code);
    return qorUtil::atu_rtStr(buffer);
}
