// The world fixture with a shared screen data object (the prayer or the divination data)
// and a stand-in for its screen: a handler of the data's main type and of the failures
// (priority 0) that hands every message to the data, as a screen does, counts them and
// keeps the last failure's text; and a wait for the answer of a request.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/socket/qorNetConnect.h"
#include "peer/world_test/WorldLinkFixture.h"
#include "qor/base/qorErrProtocol.h"

namespace worldtest {

template <typename Data>
class ScreenStandIn : public engine::Object {
  public:
    bool onMessage(AbstractData* message) {
        seen.emplace_back(message->getMainType(), message->getSubType());
        if (auto* error = dynamic_cast<qorErrProtocol*>(message)) lastFailure = error->getCause();
        if (failureText) {
            const std::string text = failureText(message);
            if (!text.empty()) lastFailure = text;
        }
        if (data != nullptr) data->onReceiveData(message);
        return true;
    }
    int count(int mainType, int subType) const {
        int n = 0;
        for (const auto& one : seen) n += (one.first == mainType && one.second == subType) ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int, int>> seen;
    std::string lastFailure;
    // The failure text a reply of the data's own type carries ("" for none).
    std::function<std::string(AbstractData*)> failureText;
    Data* data = nullptr;  // not held
};

// Retain: the data's own retain(false) hold, e.g. KPrayData::retainData.
template <typename Data, Data* (*Retain)(bool)>
class WorldScreenFixture : public WorldLinkFixture {
  protected:
    void SetUp() override {
        WorldLinkFixture::SetUp();
        m_pData = Retain(false);
        m_pScreen = new ScreenStandIn<Data>();
        m_pScreen->data = m_pData;
        for (int type : {Data::kMainType, static_cast<int>(qorErrProtocol::kMainType)}) {
            net()->registerHandleSegment(handlesegment_selector(&ScreenStandIn<Data>::onMessage), m_pScreen, type, 0);
        }
    }
    void TearDown() override {
        net()->unRegisterHandleSegment(m_pScreen);
        m_pScreen->release();
        m_pData->release();
        WorldLinkFixture::TearDown();
    }
    // Sends (through the data or as given) and waits for an answer of that type.
    bool answered(int mainType, int subType, const std::function<void()>& send) {
        const int before = m_pScreen->count(mainType, subType);
        send();
        net()->sendNetData();
        return framesUntil([&] { return m_pScreen->count(mainType, subType) > before; });
    }

    Data* m_pData = nullptr;
    ScreenStandIn<Data>* m_pScreen = nullptr;
};

}  // namespace worldtest
