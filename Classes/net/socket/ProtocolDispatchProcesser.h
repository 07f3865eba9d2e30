// A list of plain-function callbacks by main and sub type over received readers.
// Kept as a base of the packet connection; the network manager dispatches through
// its own handler registry instead.
#pragma once

#include <vector>

class ProtocolReader;

typedef void (*PFN_ProcessProtocol)(ProtocolReader* reader, void* user);

class ProtocolDispatchProcesser {
  public:
    ProtocolDispatchProcesser() = default;
    virtual ~ProtocolDispatchProcesser() = default;

    // An identical record is refused (false).
    bool registerProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback, void* user);
    // Removes the first identical record.
    void unregisterProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback, void* user);
    bool getIsRegisterProtocolProcesser(int mainType, int subType, PFN_ProcessProtocol callback,
                                        void* user) const;
    void clearProtocolProcesser();
    // Calls, in order, each complete record of the reader's pair, resetting the reader
    // after each; stops when a callback changed the list's size.
    void ProcessProtocol(ProtocolReader* reader);

  private:
    struct Record {
        int mainType;
        int subType;
        PFN_ProcessProtocol callback;
        void* user;
        bool same(int m, int s, PFN_ProcessProtocol c, void* u) const {
            return mainType == m && subType == s && callback == c && user == u;
        }
    };
    std::vector<Record> m_vRecords;
};
