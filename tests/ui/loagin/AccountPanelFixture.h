// Helpers for the older account panels and the account manager: a listener
// that records what the panels report, a finder of a panel's buttons by tag,
// and a look into the store file.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/scene/Node.h"
#include "ui/loagin/CQLoginListener.h"

namespace logintest {

// Records every report of the login and register panels.
class PanelListener : public CLoginListener, public CRegisterListener {
  public:
    void onLoginClose() override { calls.push_back("loginClose"); }
    void onLoginOk(const std::string& account, const std::string& password) override {
        calls.push_back("loginOk " + account + " " + password);
    }
    void onRegister() override { calls.push_back("register"); }
    void onRegisterClose() override { calls.push_back("registerClose"); }
    void onRegisterOk(const std::string& account, const std::string& password) override {
        calls.push_back("registerOk " + account + " " + password);
    }
    void onReturnLogin() override { calls.push_back("returnLogin"); }
    std::vector<std::string> calls;
};

// The menu item with the tag somewhere under the node, or null.
inline engine::MenuItem* findItem(engine::Node* node, int tag) {
    if (node == nullptr) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        engine::MenuItem* item = dynamic_cast<engine::MenuItem*>(child);
        if (item != nullptr && item->getTag() == tag) return item;
        if (engine::MenuItem* found = findItem(child, tag)) return found;
    }
    return nullptr;
}

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace logintest
