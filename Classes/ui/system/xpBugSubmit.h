// The customer-service screen: the chat group and messenger account read
// from "ui/system/bugsubmit.json", a link that opens the mailbox on its GM
// tab with an empty mail to the GM, and a link to the official forum. The
// screen sends nothing to the game server and takes every touch.
#pragma once

#include <string>

#include "lib/brewlib/DynArray.h"
#include "ui/base/qorUiMenuScreenLayer.h"

namespace engine {
class Object;
class Sprite;
}  // namespace engine

class xpBugSubmit : public qorUiMenuScreenLayer {
  public:
    static constexpr const char* kFile = "ui/system/bugsubmit.json";
    enum Contact { kChatGroup = 0, kMessenger, kOnlineService, kForum, kContactCount };
    static constexpr int kCaptionTag = 65283;  // + the row

    // Null when the layer's init fails.
    static xpBugSubmit* create();

    // Adds the background mask once entered.
    void onEnter() override;
    void update(float /*dt*/) override {}

    void onClose(engine::Object* sender);
    // Closes this screen at once and opens the mailbox at once on its GM tab
    // with an empty form; the tab is touched only when the mailbox was made.
    void onClickGm(engine::Object* sender);
    // Opens the forum address in the browser when it is an absolute http or
    // https address; anything else is logged and opens nothing.
    void onClickBbs(engine::Object* sender);
    void onReturn(engine::Object* /*sender*/) {}
    void onTagMenu(engine::Object* /*sender*/) {}

    // The four entries of a contact file: "--" for a missing key, all empty
    // when the file cannot be read.
    static DynArray<std::string> readContacts(const char* path);
    static bool isWebAddress(const std::string& address);
    const DynArray<std::string>& getContacts() const { return m_arrContacts; }
    engine::Sprite* getBackground() const { return m_pBackground; }

  private:
    xpBugSubmit();
    void build();

    DynArray<std::string> m_arrContacts;
    engine::Sprite* m_pBackground = nullptr;
};
