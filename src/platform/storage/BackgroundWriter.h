#pragma once
// Writes whole files atomically (writeFileAtomically) on a worker thread, so
// that no frame waits for the disk. Writes to one path are coalesced: when a
// newer text for a path arrives before the older one was written, only the
// newer one is written. Writes to one path are never reordered.
//
// The text may be produced on the worker too (post with a function), so the
// main thread only hands over a copy of its data.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class BackgroundWriter {
public:
    using Producer = std::function<std::string()>;

    BackgroundWriter() = default;
    // Writes what is still queued, then stops the worker.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // The writer every persistent file of the game goes through.
    static BackgroundWriter& shared();

    // Queues a write; returns at once. A failure is logged by the worker
    // (once, until the path's error changes).
    void post(const std::string& path, Producer produce);
    void post(const std::string& path, std::string contents);
    // Writes now and waits: the file is on disk when this returns. False with
    // the reason when the write failed; the old file is then untouched.
    bool writeNow(const std::string& path, std::string contents, std::string& error);
    // Waits until every write queued so far has been done.
    void flush();

private:
    struct Job {
        Producer produce;
        unsigned long long id = 0;
        bool quiet = false;  // the caller reports a failure itself (writeNow)
    };
    struct Outcome {
        unsigned long long id = 0;  // the newest write done for the path
        bool ok = true;
        std::string error;
        std::string lastLogged;
    };
    unsigned long long enqueue(const std::string& path, Producer produce, bool quiet);
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;  // the worker: a job came, or stop
    std::condition_variable done_;  // waiters: a job finished
    std::map<std::string, Job> pending_;
    std::map<std::string, Outcome> outcomes_;
    std::string busyPath_;  // the path being written now, or empty
    unsigned long long nextId_ = 1;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
