// Socket events: the socket object tells its delegate when bytes wait or the
// link broke; the packet connection tells its outer delegate in turn.
#pragma once

class ISocketDelegate {
  public:
    virtual ~ISocketDelegate() {}
    virtual void connectError() = 0;
    virtual void receiveData() = 0;
    virtual void ConnectSuccess() = 0;
};
