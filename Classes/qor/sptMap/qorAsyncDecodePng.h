// The process-wide queued PNG decoder; so far its process capacity.
#pragma once

class qorAsyncDecodePng {
  public:
    static qorAsyncDecodePng* sharedAsyncDecodePng();

    // How many queued files it processes.
    void setProcessCapacity(int capacity) { m_nProcessCapacity = capacity; }
    int getProcessCapacity() const { return m_nProcessCapacity; }

    qorAsyncDecodePng(const qorAsyncDecodePng&) = delete;
    qorAsyncDecodePng& operator=(const qorAsyncDecodePng&) = delete;

  private:
    qorAsyncDecodePng() = default;

    int m_nProcessCapacity = 0;
};
