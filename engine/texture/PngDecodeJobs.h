// PNG pictures decoded on worker threads once their texture is first drawn. A texture made
// from a PNG file's bytes gets its pixels at its first use (Texture::initWithPngOnFirstUse); its
// decode is queued for one of a few workers when a frame first draws it (queue), so that the
// main thread goes on recording the frame while the pictures it draws decode; a picture that is
// built but never drawn is never decoded. When the frame needs the pixels, the main thread takes
// those ready, waits for a decode under way, or decodes the picture itself when no worker has
// begun it. The pixels are the same whoever decodes them.
//
// A job is shared between the texture's pixel source and the queue; each job's state is guarded
// by its own lock, so that a job can be finished or cancelled whatever becomes of the workers
// (the workers are joined at exit).
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/PixelBytes.h"

namespace engine {

class PngDecodeJobs {
  public:
    // Reads the whole PNG file into bytes (their storage used where large enough); false when it
    // cannot. Called on whichever thread decodes.
    using FileReader = std::function<bool(std::vector<unsigned char>* bytes)>;

    class Job {
      public:
        Job(std::shared_ptr<const std::vector<unsigned char>> png, FileReader read, int width, int height,
            PixelBytes buffer, std::string origin);

        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

      private:
        friend class PngDecodeJobs;
        enum class State { Waiting, Running, Done, Taken, Cancelled };
        // Decodes into rgba (its storage used where large enough): premultiplied, the size the
        // header gave. Runs without the lock.
        bool decode(PixelBytes* rgba) const;
        bool decodeNow(PixelBytes* rgba) const;

        std::mutex m_mutex;
        std::condition_variable m_done;
        State m_eState = State::Waiting;
        bool m_bQueued = false;  // main thread only
        bool m_bDecoded = false;
        const std::shared_ptr<const std::vector<unsigned char>> m_pPng;  // or read by m_fnRead at the decode
        const FileReader m_fnRead;
        const std::string m_strOrigin;  // the file, for the totals; empty when unnamed
        const int m_nWidth;
        const int m_nHeight;
        PixelBytes m_vPixels;  // the buffer to decode into, then the pixels
    };

    // The decode of a PNG whose header says width x height, into buffer (any capacity, empty
    // too), to be queued or finished. Main thread. origin names the file in the totals.
    static std::shared_ptr<Job> start(std::shared_ptr<const std::vector<unsigned char>> png, int width, int height,
                                      PixelBytes buffer, std::string origin = std::string());
    // The same for a PNG file read whole by the reader when it is decoded (on the worker, into
    // a buffer the thread keeps for the next file).
    // origin names the file in the totals.
    static std::shared_ptr<Job> startReading(FileReader read, int width, int height,
                                             PixelBytes buffer, std::string origin = std::string());
    // Queues the job for the workers, once (after the first call nothing). Main thread. Where no
    // worker can be started, or after the workers have gone at exit, it is not queued: finish
    // decodes it.
    static void queue(const std::shared_ptr<Job>& job);
    // The job's pixels, width * height * 4, premultiplied where the picture has alpha: taken if a
    // worker has finished them, waited for if one is decoding them, else decoded here. False
    // when the data does not decode to that size, or the job was finished or cancelled before.
    static bool finish(Job& job, PixelBytes* rgba);
    // A job nobody will finish: one not begun is never decoded, a finished one's pixels go.
    static void cancel(Job& job);
    // The workers' number: one less than the processor's threads, one to three.
    static int workerCount();

    // What the decodes of the process have cost so far.
    struct Totals {
        long queued = 0;             // decodes queued for the workers
        long decoded = 0;            // pictures decoded, whoever decoded them
        long decodedOnMain = 0;      // of those, by the thread that finished them (no worker had begun)
        long decodedUnused = 0;      // decoded, and their texture went before it took the pixels
        long filesDecodedAgain = 0;  // named files decoded more than once (each counted once)
        long builtNeverDecoded = 0;  // pictures whose texture went before anything needed their pixels
        double pixels = 0;           // the pixels of the pictures decoded
        double cpuMillis = 0;        // the decoding threads' CPU time in the decodes
    };
    static Totals totals();
    // The first files decoded more than once, in the order they were decoded again.
    static std::vector<std::string> filesDecodedAgain(size_t most);
    // Counts a decode made elsewhere (the texture cache's decoding thread): of the named file
    // (empty: unnamed), pixels 0 for one that failed.
    static void countDecode(const std::string& origin, double pixels, double cpuMillis);
    // The calling thread's CPU time so far.
    static double threadCpuMillis();

  private:
    // A worker's turn at a job: decoded unless the main thread got to it first.
    static void decodeOnWorker(Job& job);
};

}  // namespace engine
