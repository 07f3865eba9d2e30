// Reports button presses to the server: one operation-log message per press,
// carrying an id built from four bytes (area, screen, panel, action, the first
// in the highest byte). The server can switch the four-byte reports off.
#pragma once

#include <cstdint>

class xpOperLog {
  public:
    static xpOperLog* sharedXpOperLog();
    virtual ~xpOperLog() = default;

    virtual unsigned char getClose() const { return m_cClose; }
    virtual void setClose(unsigned char close) { m_cClose = close; }

    // a × 2^24 + b × 2^16 + c × 2^8 + d, as a signed 32-bit id.
    static int32_t toOperId(unsigned char a, unsigned char b, unsigned char c, unsigned char d);
    // Nothing while reporting is closed; else logs the id and sends it.
    void clientOperLog(unsigned char a, unsigned char b, unsigned char c, unsigned char d);
    // Sends the id whatever the close flag, without a log line.
    void clientOperLog(int32_t id);

    xpOperLog(const xpOperLog&) = delete;
    xpOperLog& operator=(const xpOperLog&) = delete;

  private:
    xpOperLog() = default;

    unsigned char m_cClose = 0;
};
