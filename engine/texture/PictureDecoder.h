// The decoding thread of the texture cache: picture files named ahead of their use are read and
// decoded to premultiplied RGBA pixels on a thread of its own, in the order asked; the main
// thread takes the finished pixels and makes the textures (the upload stays on the main thread,
// as every GL call does). The thread starts with the first picture asked for and is joined when
// the decoder goes. Every member is safe to call from the main thread while the thread works.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/PixelBytes.h"

namespace engine {

class PictureDecoder {
  public:
    // Reads a whole file as the picture's bytes; called on the decoding thread.
    using Reader = std::function<bool(const std::string& fullPath, std::vector<unsigned char>* bytes)>;

    struct Picture {
        std::string path;
        uint64_t batch = 0;  // as asked
        bool decoded = false;
        int width = 0;
        int height = 0;
        bool hasAlpha = false;            // the colours are then premultiplied
        PixelBytes rgba;  // width * height * 4, top row first
    };

    PictureDecoder() = default;
    ~PictureDecoder();

    // Where the thread cannot be started, the picture is read and decoded here instead.
    void add(const std::string& fullPath, Reader reader, uint64_t batch);
    // The pictures finished since the last call, in the order asked (a failed one with decoded false).
    std::vector<Picture> takeFinished();
    // The pictures not yet begun are finished at once, undecoded.
    void dropWaiting();
    // For a picture that is needed now: one of the path not yet begun is finished at once,
    // undecoded, so that the caller decodes it itself; one being decoded is waited for. False
    // when none of the path is decoded or being decoded.
    bool settle(const std::string& fullPath);
    // Blocks until every picture asked for is finished.
    void waitUntilIdle();
    // Pictures asked for and not yet taken back by takeFinished.
    size_t outstanding() const;

    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

  private:
    struct Job {
        std::string path;
        Reader reader;
        uint64_t batch;
    };
    void run();
    // Reads and decodes the job's picture, on whichever thread calls it.
    static Picture decodeJob(const Job& job);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job came, or the decoder goes
    std::condition_variable m_idle;  // the queue ran empty, or a picture was finished
    std::deque<Job> m_dJobs;
    std::vector<Picture> m_vFinished;
    bool m_bBusy = false;
    std::string m_sBusyPath;  // the picture being decoded
    bool m_bStop = false;
    std::thread m_thread;
};

}  // namespace engine
