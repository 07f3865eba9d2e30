// The fixed user messages by code, as UTF-8 text.
#pragma once

#include <string>

class MessageNotify {
  public:
    // The text of the code; "Message Notify: <code>" for a code outside the table.
    static std::string GetNotifyString(int code);
};
