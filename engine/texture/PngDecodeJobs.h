// PNG pictures decoded on worker threads from the moment their texture is made. A texture made
// from a PNG file's bytes gets its pixels at its first use (Texture::initWithPngOnFirstUse); its
// decode is queued at once for one of a few workers, so that the main thread goes on building
// the screen while the pictures decode. At the first use the main thread takes the pixels
// ready, waits for a decode under way, or decodes the picture itself when no worker has begun
// it. The pixels are the same whoever decodes them.
//
// A job is shared between the texture's pixel source and the queue; each job's state is guarded
// by its own lock, so that a job can be finished or cancelled whatever becomes of the workers
// (the workers are joined at exit).
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class PngDecodeJobs {
  public:
    class Job {
      public:
        Job(std::shared_ptr<const std::vector<unsigned char>> png, int width, int height,
            std::vector<unsigned char> buffer);

        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

      private:
        friend class PngDecodeJobs;
        enum class State { Waiting, Running, Done, Taken, Cancelled };
        // Decodes into rgba (its storage used where large enough): premultiplied, the size the
        // header gave. Runs without the lock.
        bool decode(std::vector<unsigned char>* rgba) const;

        std::mutex m_mutex;
        std::condition_variable m_done;
        State m_eState = State::Waiting;
        bool m_bDecoded = false;
        const std::shared_ptr<const std::vector<unsigned char>> m_pPng;
        const int m_nWidth;
        const int m_nHeight;
        std::vector<unsigned char> m_vPixels;  // the buffer to decode into, then the pixels
    };

    // Queues the decode of a PNG whose header says width x height, into buffer (any capacity,
    // empty too). Main thread. Where no worker can be started, or after the workers have gone at
    // exit, the job is not queued: finish decodes it.
    static std::shared_ptr<Job> start(std::shared_ptr<const std::vector<unsigned char>> png, int width, int height,
                                      std::vector<unsigned char> buffer);
    // The job's pixels, width * height * 4, premultiplied where the picture has alpha: taken if a
    // worker has finished them, waited for if one is decoding them, else decoded here. False
    // when the data does not decode to that size, or the job was finished or cancelled before.
    static bool finish(Job& job, std::vector<unsigned char>* rgba);
    // A job nobody will finish: one not begun is never decoded, a finished one's pixels go.
    static void cancel(Job& job);
    // The workers' number: one less than the processor's threads, one to three.
    static int workerCount();

  private:
    // A worker's turn at a job: decoded unless the main thread got to it first.
    static void decodeOnWorker(Job& job);
};

}  // namespace engine
