// The recharge prompt: a 521 x 327 notify box with one message in its middle
// and the captioned buttons "确定" and "取消" under it. Both buttons, like
// the close button, only close the box.
#pragma once

#include <string>

#include "ui/base/xpNotifyBox.h"

namespace engine {
class MenuItemSprite;
}

class xpNotifyChongZhiBox : public xpNotifyBox {
  public:
    static xpNotifyChongZhiBox* create(const std::string& text);
    xpNotifyChongZhiBox();

    void registerWithTouchDispatcher() override;

    // The message (one line, black) and the two buttons, on the box node.
    void initBuyMessage(const std::string& text);
    void onConfirm(engine::Object* sender);
    void onCancle(engine::Object* sender);

    engine::MenuItemSprite* getConfirmButton() const { return m_pConfirm; }
    engine::MenuItemSprite* getCancelButton() const { return m_pCancel; }

    static constexpr int kWidth = 521;
    static constexpr int kHeight = 327;

  private:
    engine::MenuItemSprite* m_pConfirm = nullptr;  // children of the box node's menu
    engine::MenuItemSprite* m_pCancel = nullptr;
};
