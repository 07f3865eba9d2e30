// Fixture for the account dialogs: the login fixture (store, HTTP server,
// pictures) with the loopback game peer, a connection on demand, taps at a
// node's centre, the texts of the labels under a node, and a screen beneath
// the dialogs whose menu counts the taps it gets.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "LoginFixture.h"
#include "engine/label/LabelProtocol.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Surface.h"
#include "net/socket/qorNetConnect.h"
#include "peer/game/GameTestServer.h"
#include "qor/base/ErrShowLayer.h"
#include "qor/base/NotifyManager.h"
#include "ui/base/uiMessageBox.h"

namespace logintest {

class AccountDlgFixture : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        ASSERT_TRUE(m_tGame.start());
    }
    void TearDown() override {
        qorNetConnect::sharedNetConnect()->closeConnection();
        m_tGame.stop();
        data()->setAccountName("");
        data()->setPassword("");
        data()->setMail("");
        data()->setNewPassword("");
        LoginFixture::TearDown();
    }
    void connect() {
        qorNetConnect::sharedNetConnect()->startConnection(peer::GameTestServer::host(), m_tGame.port(), 3,
                                                           4);
        ASSERT_TRUE(m_tGame.waitForClients(1, 2000));
    }
    // Frames one at a time, the socket catching up, until the condition holds.
    bool framesUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            qorNetConnect::sharedNetConnect()->sendNetData();
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    size_t sentCount(signed char main, signed char sub) const {
        size_t n = 0;
        for (const peer::GameTestMessage& m : m_tGame.messages()) n += m.mainType == main && m.subType == sub;
        return n;
    }

    static void tap(float x, float y) {
        engine::Surface::getInstance()->handleTouchesBegin(1, x, 640 - y);
        engine::Surface::getInstance()->handleTouchesEnd(1, x, 640 - y);
    }
    // A tap at the centre of the node's box.
    static void tapOn(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Point world = node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        tap(world.x, world.y);
    }
    // The texts of every label under the node, depth first.
    static std::vector<std::string> textsUnder(engine::Node* node) {
        std::vector<std::string> texts;
        if (node == nullptr) return texts;
        if (engine::LabelProtocol* label = dynamic_cast<engine::LabelProtocol*>(node)) {
            texts.push_back(label->getString());
        }
        for (engine::Node* child : node->getChildren()) {
            std::vector<std::string> more = textsUnder(child);
            texts.insert(texts.end(), more.begin(), more.end());
        }
        return texts;
    }
    static std::string joined(engine::Node* node) {
        std::string all;
        for (const std::string& text : textsUnder(node)) all += text + "|";
        return all;
    }
    // The first child of the shared root layer of the type.
    template <typename T>
    T* onRoot() const {
        for (engine::Node* child : root()->getChildren()) {
            if (T* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    // Opens the screen with a full-screen menu at the usual priority that
    // counts its taps.
    engine::Layer* openWithMenu(const std::string& name, MenuWitness& witness) {
        engine::Layer* screen = open(name);
        engine::MenuItem* button =
            engine::MenuItem::create(engine::ObjectCallback(&witness, &MenuWitness::onTap));
        button->setContentSize(engine::Size(960, 640));
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(0, 0));
        engine::Menu* menu = engine::Menu::create(button, nullptr);
        menu->setPosition(engine::Point(0, 0));
        screen->addChild(menu);
        return screen;
    }
    static ErrShowLayer* notices() { return NotifyManager::shareNotifyManager()->getErrShowLayer(); }
    // The message box on screen after the next frames, or null.
    CQNotifyMsg* shownBox() {
        frames(2);
        return notices() != nullptr ? notices()->getNotifyMsgBox() : nullptr;
    }
    // Answers the box on screen as its listener hears it (2 OK, 3 cancel,
    // 4 close) and takes the box off the screen.
    static void answerBox(int answer) {
        ErrShowLayer* layer = notices();
        if (layer == nullptr) return;
        const int button = answer == 2   ? uiMessageBox::kButtonOk
                           : answer == 3 ? uiMessageBox::kButtonCancel
                                         : uiMessageBox::kButtonClose;
        layer->onMsgBoxDoneCallback(button);
        const std::vector<engine::Node*> children = layer->getChildren();
        for (engine::Node* child : children) {
            if (dynamic_cast<uiMessageBox*>(child) != nullptr) child->removeFromParent();
        }
    }

    peer::GameTestServer m_tGame;
};

}  // namespace logintest
