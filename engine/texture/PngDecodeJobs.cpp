#include "engine/texture/PngDecodeJobs.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <utility>

#include "engine/render/PngFile.h"

namespace engine {

namespace {

// The workers and their queue. A job leaves the queue when a worker takes it; one the main
// thread finished or cancelled meanwhile is passed over.
class Workers {
  public:
    explicit Workers(int count) : m_nCount(count) {}

    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
            m_dJobs.clear();
        }
        m_wake.notify_all();
        for (std::thread& thread : m_vThreads) thread.join();
    }

    void add(std::shared_ptr<PngDecodeJobs::Job> job, void (*run)(PngDecodeJobs::Job&)) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_dJobs.push_back(std::move(job));
            // One more worker while some are missing and every one is busy.
            if (int(m_vThreads.size()) < m_nCount && m_nIdle == 0)
                m_vThreads.emplace_back([this, run] { loop(run); });
        }
        m_wake.notify_one();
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

PngDecodeJobs::Job::Job(std::shared_ptr<const std::vector<unsigned char>> png, int width, int height,
                        std::vector<unsigned char> buffer)
    : m_pPng(std::move(png)), m_nWidth(width), m_nHeight(height), m_vPixels(std::move(buffer)) {}

bool PngDecodeJobs::Job::decode(std::vector<unsigned char>* rgba) const {
    PngFile::Decoded decoded;
    decoded.rgba = std::move(*rgba);
    const bool ok = m_pPng && PngFile::decode(m_pPng->data(), m_pPng->size(), &decoded, true) &&
                    decoded.width == m_nWidth && decoded.height == m_nHeight;
    *rgba = std::move(decoded.rgba);
    return ok;
}

void PngDecodeJobs::decodeOnWorker(Job& job) {
    std::vector<unsigned char> pixels;
    {
        std::lock_guard<std::mutex> lock(job.m_mutex);
        if (job.m_eState != Job::State::Waiting) return;
        job.m_eState = Job::State::Running;
        pixels = std::move(job.m_vPixels);
    }
    const bool ok = job.decode(&pixels);
    {
        std::lock_guard<std::mutex> lock(job.m_mutex);
        if (job.m_eState == Job::State::Cancelled) return;  // the pixels go with this call
        job.m_bDecoded = ok;
        job.m_vPixels = std::move(pixels);
        job.m_eState = Job::State::Done;
    }
    job.m_done.notify_all();
}

std::shared_ptr<PngDecodeJobs::Job> PngDecodeJobs::start(std::shared_ptr<const std::vector<unsigned char>> png,
                                                         int width, int height, std::vector<unsigned char> buffer) {
    auto job = std::make_shared<Job>(std::move(png), width, height, std::move(buffer));
    workers().add(job, decodeOnWorker);
    return job;
}

bool PngDecodeJobs::finish(Job& job, std::vector<unsigned char>* rgba) {
    std::unique_lock<std::mutex> lock(job.m_mutex);
    if (job.m_eState == Job::State::Waiting) {
        // No worker has begun it: decoded here rather than waited for.
        job.m_eState = Job::State::Running;
        std::vector<unsigned char> pixels = std::move(job.m_vPixels);
        lock.unlock();
        const bool ok = job.decode(&pixels);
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
    std::vector<unsigned char> pixels;  // freed after the lock
    std::lock_guard<std::mutex> lock(job.m_mutex);
    if (job.m_eState == Job::State::Taken) return;
    // A decode under way sees this when it ends and drops its pixels.
    job.m_eState = Job::State::Cancelled;
    pixels.swap(job.m_vPixels);
}

int PngDecodeJobs::workerCount() {
    const int threads = int(std::thread::hardware_concurrency());
    return std::clamp(threads - 1, 1, 3);
}

}  // namespace engine
