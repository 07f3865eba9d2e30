#include "engine/texture/PngDecodeJobs.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/base/Threads.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {

// Set when the workers have gone at exit: a texture made after that is decoded at its first use.
std::atomic<bool> s_bWorkersGone{false};

// The workers and their queue. A job leaves the queue when a worker takes it; one the main
// thread finished or cancelled meanwhile is passed over.
class Workers {
  public:
    explicit Workers(int count) : m_nCount(count) {}

    ~Workers() {
        s_bWorkersGone.store(true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
            m_dJobs.clear();
        }
        m_wake.notify_all();
        for (std::thread& thread : m_vThreads) thread.join();
    }

    // Queues the job; false when there is no worker to take it (none could be started): the
    // main thread decodes it at its first use.
    bool add(std::shared_ptr<PngDecodeJobs::Job> job, void (*run)(PngDecodeJobs::Job&)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // One more worker while some are missing and every one is busy.
            if (int(m_vThreads.size()) < m_nCount && m_nIdle == 0) {
                std::thread worker;
                if (startThread(&worker, [this, run] { loop(run); })) m_vThreads.push_back(std::move(worker));
            }
            if (m_vThreads.empty()) return false;
            m_dJobs.push_back(std::move(job));
        }
        m_wake.notify_one();
        return true;
    }

    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

  private:
    void loop(void (*run)(PngDecodeJobs::Job&)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            ++m_nIdle;
            m_wake.wait(lock, [this] { return m_bStop || !m_dJobs.empty(); });
            --m_nIdle;
            if (m_bStop) return;
            std::shared_ptr<PngDecodeJobs::Job> job = std::move(m_dJobs.front());
            m_dJobs.pop_front();
            lock.unlock();
            run(*job);
            job.reset();
            lock.lock();
        }
    }

    const int m_nCount;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<PngDecodeJobs::Job>> m_dJobs;
    std::vector<std::thread> m_vThreads;
    int m_nIdle = 0;
    bool m_bStop = false;
};

Workers& workers() {
    // Joined at exit; a job outlives them (its state is its own).
    static Workers s_workers(PngDecodeJobs::workerCount());
    return s_workers;
}

}  // namespace

PngDecodeJobs::Job::Job(std::shared_ptr<const std::vector<unsigned char>> png, FileReader read, int width,
                        int height, PixelBytes buffer, std::string origin)
    : m_pPng(std::move(png)),
      m_fnRead(std::move(read)),
      m_strOrigin(std::move(origin)),
      m_nWidth(width),
      m_nHeight(height),
      m_vPixels(std::move(buffer)) {}

namespace {

// The largest file buffer a thread keeps for the next picture.
const size_t kMaxKeptFileBytes = 8u * 1024 * 1024;

// Set on a thread once its file buffer has gone (a thread's own objects go before the process's
// at exit, and a picture may still be decoded then).
thread_local bool t_bFileBufferGone = false;

struct ThreadFileBuffer {
    std::vector<unsigned char> bytes;
    ~ThreadFileBuffer() { t_bFileBufferGone = true; }
};

// The buffer a file is read into for its decode: the thread's own, kept from one picture to the
// next (memory in use costs no page faults), or one of its own on a thread whose buffer has gone.
class FileBuffer {
  public:
    FileBuffer() {
        if (t_bFileBufferGone) {
            m_pBytes = &m_vOwn;
            return;
        }
        thread_local ThreadFileBuffer perThread;
        m_pBytes = &perThread.bytes;
    }
    ~FileBuffer() {
        if (m_pBytes->capacity() > kMaxKeptFileBytes) std::vector<unsigned char>().swap(*m_pBytes);
    }
    std::vector<unsigned char>* get() { return m_pBytes; }

    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

  private:
    std::vector<unsigned char> m_vOwn;
    std::vector<unsigned char>* m_pBytes = nullptr;
};

}  // namespace

namespace {

// The totals, guarded: a decode ends on any thread.
struct Counted {
    std::mutex mutex;
    PngDecodeJobs::Totals totals;
    std::unordered_map<std::string, int> byOrigin;
    std::vector<std::string> again;  // the first files decoded more than once
};

Counted& counted() {
    static Counted* s_counted = new Counted();  // for the whole process: decodes end at exit too
    return *s_counted;
}

}  // namespace

bool PngDecodeJobs::Job::decode(PixelBytes* rgba) const {
    const double cpuStart = threadCpuMillis();
    const bool ok = decodeNow(rgba);
    countDecode(m_strOrigin, ok ? double(m_nWidth) * double(m_nHeight) : 0, threadCpuMillis() - cpuStart);
    return ok;
}

void PngDecodeJobs::countDecode(const std::string& origin, double pixels, double cpuMillis) {
    Counted& c = counted();
    std::lock_guard<std::mutex> lock(c.mutex);
    ++c.totals.decoded;
    c.totals.cpuMillis += cpuMillis;
    c.totals.pixels += pixels;
    if (!origin.empty() && ++c.byOrigin[origin] == 2) {
        ++c.totals.filesDecodedAgain;
        if (c.again.size() < 64) c.again.push_back(origin);
    }
}

std::vector<std::string> PngDecodeJobs::filesDecodedAgain(size_t most) {
    Counted& c = counted();
    std::lock_guard<std::mutex> lock(c.mutex);
    return std::vector<std::string>(c.again.begin(), c.again.begin() + long(std::min(most, c.again.size())));
}

double PngDecodeJobs::threadCpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

PngDecodeJobs::Totals PngDecodeJobs::totals() {
    Counted& c = counted();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.totals;
}

bool PngDecodeJobs::Job::decodeNow(PixelBytes* rgba) const {
    PngFile::Decoded decoded;
    decoded.rgba = std::move(*rgba);
    bool ok = false;
    if (m_pPng) {
        ok = PngFile::decode(m_pPng->data(), m_pPng->size(), &decoded, true);
    } else if (m_fnRead) {
        FileBuffer file;
        ok = m_fnRead(file.get()) && PngFile::decodeFile(file.get(), &decoded, true);
        // A file rearranged before its data turned out damaged is read again for libpng.
        if (!ok && m_fnRead(file.get())) ok = PngFile::decode(file.get()->data(), file.get()->size(), &decoded, true);
    }
    ok = ok && decoded.width == m_nWidth && decoded.height == m_nHeight;
    *rgba = std::move(decoded.rgba);
    return ok;
}

void PngDecodeJobs::decodeOnWorker(Job& job) {
    PixelBytes pixels;
    {
        std::lock_guard<std::mutex> lock(job.m_mutex);
        if (job.m_eState != Job::State::Waiting) return;
        job.m_eState = Job::State::Running;
        pixels = std::move(job.m_vPixels);
    }
    const bool ok = job.decode(&pixels);
    {
        std::lock_guard<std::mutex> lock(job.m_mutex);
        if (job.m_eState == Job::State::Cancelled) {
            // The pixels go with this call.
            Counted& c = counted();
            std::lock_guard<std::mutex> countLock(c.mutex);
            ++c.totals.decodedUnused;
            return;
        }
        job.m_bDecoded = ok;
        job.m_vPixels = std::move(pixels);
        job.m_eState = Job::State::Done;
    }
    job.m_done.notify_all();
}

std::shared_ptr<PngDecodeJobs::Job> PngDecodeJobs::start(std::shared_ptr<const std::vector<unsigned char>> png,
                                                         int width, int height, PixelBytes buffer,
                                                         std::string origin) {
    return std::make_shared<Job>(std::move(png), nullptr, width, height, std::move(buffer), std::move(origin));
}

std::shared_ptr<PngDecodeJobs::Job> PngDecodeJobs::startReading(FileReader read, int width, int height,
                                                                PixelBytes buffer,
                                                                std::string origin) {
    return std::make_shared<Job>(nullptr, std::move(read), width, height, std::move(buffer), std::move(origin));
}

void PngDecodeJobs::queue(const std::shared_ptr<Job>& job) {
    if (!job || job->m_bQueued) return;
    job->m_bQueued = true;
    {
        Counted& c = counted();
        std::lock_guard<std::mutex> lock(c.mutex);
        ++c.totals.queued;
    }
    // After the workers have gone at exit, and without any, the job waits for its first use.
    if (!s_bWorkersGone.load()) workers().add(job, decodeOnWorker);
}

bool PngDecodeJobs::finish(Job& job, PixelBytes* rgba) {
    std::unique_lock<std::mutex> lock(job.m_mutex);
    if (job.m_eState == Job::State::Waiting) {
        // No worker has begun it: decoded here rather than waited for.
        job.m_eState = Job::State::Running;
        PixelBytes pixels = std::move(job.m_vPixels);
        lock.unlock();
        const bool ok = job.decode(&pixels);
        {
            Counted& c = counted();
            std::lock_guard<std::mutex> countLock(c.mutex);
            ++c.totals.decodedOnMain;
        }
        lock.lock();
        job.m_eState = Job::State::Taken;
        *rgba = std::move(pixels);
        return ok;
    }
    job.m_done.wait(lock, [&job] { return job.m_eState != Job::State::Running; });
    if (job.m_eState != Job::State::Done) return false;
    job.m_eState = Job::State::Taken;
    *rgba = std::move(job.m_vPixels);
    return job.m_bDecoded;
}

void PngDecodeJobs::cancel(Job& job) {
    PixelBytes pixels;  // freed after the lock
    std::lock_guard<std::mutex> lock(job.m_mutex);
    if (job.m_eState == Job::State::Taken || job.m_eState == Job::State::Cancelled) return;
    if (job.m_eState == Job::State::Done || job.m_eState == Job::State::Waiting) {
        Counted& c = counted();
        std::lock_guard<std::mutex> countLock(c.mutex);
        ++(job.m_eState == Job::State::Done ? c.totals.decodedUnused : c.totals.builtNeverDecoded);
    }
    // A decode under way sees this when it ends and drops its pixels.
    job.m_eState = Job::State::Cancelled;
    pixels.swap(job.m_vPixels);
}

int PngDecodeJobs::workerCount() {
    const int threads = int(std::thread::hardware_concurrency());
    return std::clamp(threads - 1, 1, 3);
}

}  // namespace engine
