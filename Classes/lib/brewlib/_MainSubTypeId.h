// One record of the protocol dispatch list: a message's main and sub type and
// the callback, with its user data, that the message goes to.
#pragma once

struct _MainSubTypeId {
    // Called with the decoded message and the record's user data.
    typedef void (*Callback)(void* message, void* userData);

    _MainSubTypeId() : m_mainType(0), m_subType(0), m_callback(nullptr), m_userData(nullptr) {}
    _MainSubTypeId(int mainType, int subType, Callback callback, void* userData)
        : m_mainType(mainType), m_subType(subType), m_callback(callback), m_userData(userData) {}
    ~_MainSubTypeId() {}

    int m_mainType;
    int m_subType;
    Callback m_callback;
    void* m_userData;
};
