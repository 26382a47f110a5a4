/*
 * Serves the Storage functions from one shared state: the data folder, the backend holding the
 * files, the hooks and a Writer. Direct calls settle the queue and then use the backend on the
 * caller's thread. WriteLater gives the Writer a Job, which runs on its thread, or inside Pump and
 * Flush where there is none. Outcomes collect until Report, called by Pump and Flush, logs
 * failures, runs handlers and starts the retry waits. Timed retries need regular Pump calls, whose
 * argument is the clock. The Writer's mutex covers only the Writer's own data.
 */
#include "engine/core/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace lumette {

namespace fs = std::filesystem;

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A browser build without pthreads cannot start a thread, so the queue is emptied by the caller in
// WriteQueued.
constexpr bool kThreaded = false;
#else
constexpr bool kThreaded = true;
#endif

using FaultHook = StorageBackend::FaultHook;

struct Job {
    // A job carries its backend, folder and hook with it, so the writer thread never has to read
    // StorageState, which has no lock.
    std::shared_ptr<StorageBackend> backend;
    std::string dir, name, bytes;
    uint64_t ticket = 0;
    Storage::WriteDone done;
    FaultHook fault;      // the hook set when the write was queued (setting one flushes first)
    double wait = 0;      // after a failure: the wait before the next try (it doubles with each failure)
    double retryAt = -1;  // when the next try is due; set when the failure is reported
};
struct Finished {
    std::string name;
    WriteOutcome outcome;
    Storage::WriteDone done;
};

// A file's name is stored in its folder, so flushing the file does not by itself make a new name
// last. The folder is flushed through a read-only descriptor.
bool SyncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd < 0) return false;
    ::fsync(fd);
    ::close(fd);
    return true;
}

// The real folder. It logs nothing, so that it may run on the writer thread; why says what failed.
class DiskFolder : public StorageBackend {
public:
    void MakeFolder(const std::string& dir) override {
        std::error_code ec;
        fs::create_directories(dir, ec);
    }
    bool IsFile(const std::string& path) override {
        std::error_code ec;
        return fs::is_regular_file(path, ec);
    }
    bool Exists(const std::string& path) override {
        std::error_code ec;
        return fs::exists(path, ec);
    }
    std::optional<std::string> Read(const std::string& path, std::string& why) override {
        bool readFailed = false;
        auto bytes = ReadFileBytes(path, &readFailed);
        // Storage::Read logs whatever is put in why, so it is left alone when no read failure was
        // flagged.
        if (readFailed) why = "could not be read";
        return bytes;
    }
    bool WriteAtomic(const std::string& dir, const std::string& name, std::string_view bytes,
                     const FaultHook& fault, std::string& why) override;
    bool Remove(const std::string& path) override {
        std::error_code ec;
        return fs::remove(path, ec);
    }
    std::vector<std::string> List(const std::string& dir) override {
        std::vector<std::string> names;
        std::error_code ec;
        // increment(ec) reports an error where ++ would throw. An error ends the loop, and the
        // names found so far are returned.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code type;
            if (it->is_regular_file(type)) names.push_back(it->path().filename().string());
        }
        return names;
    }
    bool Rename(const std::string& from, const std::string& to, std::string& why) override {
        std::error_code ec;
        fs::rename(from, to, ec);
        if (ec) why = ec.message();
        return !ec;
    }
};

// Writes and flushes a temporary file beside the target, keeps the current file as the backup,
// then renames the temporary file over the target. Until that rename the target still holds its
// old bytes, so a failure at an earlier step leaves it readable.
bool DiskFolder::WriteAtomic(const std::string& dir, const std::string& name, std::string_view bytes,
                             const FaultHook& fault, std::string& why) {
    std::string path = dir + "/" + name;
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        why = std::string("cannot create the temporary file: ") + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // One call may take only part of the bytes: if 6 of 10 are accepted, done becomes 6 and
        // the next call offers the last 4. A signal that interrupts the call is no failure, and
        // the same range is offered again.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::string("write failed: ") + std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    // The bytes must be on disk before the rename makes them the current file. EINVAL and ENOSYS
    // mean that flushing is not supported here, which does not fail the write.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOSYS) {
        why = std::string("flush failed: ") + std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    ::close(fd);
    // A hook returning false acts out a crash at this point, so the temporary file stays behind as
    // it would after a real one. O_TRUNC empties it at the next write of the same name.
    if (fault && !fault("temp-written")) {
        why = "interrupted after the temporary file";
        return false;
    }

    // The current good file becomes the backup before the new one takes its place.
    std::error_code ec;
    const bool existed = fs::is_regular_file(path, ec);
    if (existed) {
        std::string bak = dir + "/" + Storage::BackupName(name);
        // A hard link cannot be made over an existing name, so the older backup goes first. The
        // current file is still in place under its own name meanwhile.
        fs::remove(bak, ec);
        ec.clear();
        // The link gives the current bytes a second name without copying them, and the rename
        // below then replaces only the first name. The copy covers file systems that refuse hard
        // links.
        fs::create_hard_link(path, bak, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(path, bak, fs::copy_options::overwrite_existing, ec);
        }
    }
    if (fault && !fault("before-rename")) {
        why = "interrupted before the rename";
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::string("rename failed: ") + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // A replaced file is readable under one name or the other after a power cut; only a new name needs
    // the folder itself on disk.
    if (!existed) SyncFolder(dir);
    return true;
}

// The queue of writes off the frame, and the thread that empties it.
class Writer {
public:
    // Loop leaves only when the queue is empty, so joining the thread here also waits for the
    // writes still queued. Failed writes waiting for a retry are not tried again.
    ~Writer() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    uint64_t Queue(Job job) {
        std::unique_lock lock(m_);
        waiting_.erase(job.dir + "/" + job.name);  // newer bytes take the place of ones waiting for a retry
        job.ticket = nextTicket_++;
        uint64_t ticket = job.ticket;
        auto same = std::find_if(queue_.begin(), queue_.end(),
                                 [&](const Job& j) { return j.dir == job.dir && j.name == job.name; });
        // The replaced job goes together with its handler and ticket, so neither gets an outcome.
        // A write already under way has left the queue and is not affected; the new job then runs
        // after it.
        if (same != queue_.end())
            *same = std::move(job);  // the newest record replaces one not yet started
        else
            queue_.push_back(std::move(job));
        // Started by the first job that needs it. The new thread blocks on the mutex in Loop until
        // the unlock below.
        if (kThreaded && !thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        lock.unlock();
        wake_.notify_one();
        return ticket;
    }

    // Without a thread, the caller writes the queue.
    void WriteQueued() {
        if (kThreaded) return;
        for (;;) {
            std::unique_lock lock(m_);
            if (queue_.empty()) return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Run takes the mutex itself, so it must be free by then.
            lock.unlock();
            Run(job);
        }
    }

    void WaitIdle() {
        WriteQueued();
        std::unique_lock lock(m_);
        // Both conditions are needed, as the job being written is no longer in the queue. Writes
        // waiting for a retry do not count, or a full disk would hold the caller here.
        idle_.wait(lock, [&] { return queue_.empty() && !writing_; });
    }

    // Covers the write under way and the queued ones. A failed write waiting for its retry is not
    // pending.
    bool Pending(const std::string& dir, const std::string& name) {
        std::lock_guard lock(m_);
        if (writing_ && writingDir_ == dir && writingName_ == name) return true;
        return std::any_of(queue_.begin(), queue_.end(),
                           [&](const Job& j) { return j.dir == dir && j.name == name; });
    }
    bool AnyPending() {
        std::lock_guard lock(m_);
        return writing_ || !queue_.empty();
    }

    std::vector<Finished> TakeFinished() {
        std::lock_guard lock(m_);
        // The list is taken out whole, so the handlers run without the mutex and may queue new
        // writes.
        return std::exchange(finished_, {});
    }

    // Failures just reported: their waits start now.
    void ScheduleRetries(double now) {
        std::lock_guard lock(m_);
        // Run marks a new failure with -1 because the writer thread has no clock. With now at 10
        // and a wait of 2, the retry falls due at 12.
        for (auto& [key, job] : waiting_)
            if (job.retryAt < 0) job.retryAt = now + job.wait;
    }

    // Queues the waiting writes that are due (all of them with everything), keeping their tickets: a retry
    // writes the same bytes as the write that failed, under the fault hook set now.
    void QueueWaiting(double now, bool everything, const FaultHook& fault) {
        std::unique_lock lock(m_);
        bool any = false;
        for (auto it = waiting_.begin(); it != waiting_.end();) {
            // A negative retryAt means the failure has not been reported yet, so a timed retry
            // passes it over.
            if (everything || (it->second.retryAt >= 0 && it->second.retryAt <= now)) {
                it->second.fault = fault;
                queue_.push_back(std::move(it->second));
                it = waiting_.erase(it);
                any = true;
            } else {
                ++it;
            }
        }
        if (!any) return;
        if (kThreaded && !thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        lock.unlock();
        wake_.notify_one();
    }

    size_t Waiting() {
        std::lock_guard lock(m_);
        return waiting_.size();
    }

    size_t DropWaiting() {
        std::lock_guard lock(m_);
        return std::exchange(waiting_, {}).size();
    }

    std::optional<WriteOutcome> Last(const std::string& dir, const std::string& name) {
        std::lock_guard lock(m_);
        auto it = last_.find(dir + "/" + name);
        if (it == last_.end()) return std::nullopt;
        return it->second;
    }

private:
    void Loop() {
        std::unique_lock lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, with nothing left to write
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Set before the mutex is released, so that WaitIdle cannot find an empty queue and
            // take this write for finished.
            writing_ = true;
            writingDir_ = job.dir;
            writingName_ = job.name;
            lock.unlock();
            Run(job);
            lock.lock();
            writing_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    // Performs one write without the mutex held, then records the outcome under it. A failure with
    // no newer bytes queued goes to waiting_, which keeps a file from being both queued and
    // waiting.
    void Run(Job& job) {
        WriteOutcome outcome;
        outcome.ticket = job.ticket;
        outcome.ok = job.backend->WriteAtomic(job.dir, job.name, job.bytes, job.fault, outcome.error);
        std::lock_guard lock(m_);
        const std::string key = job.dir + "/" + job.name;
        // A failed write waits to be tried again, unless newer bytes for the file were queued meanwhile.
        const bool newer = std::any_of(queue_.begin(), queue_.end(),
                                       [&](const Job& j) { return j.dir == job.dir && j.name == job.name; });
        if (!outcome.ok && !newer) {
            // The first failure waits kFirstRetrySeconds. Each later one doubles the wait up to
            // kLastRetrySeconds, so 4 becomes 8 if the limit allows it.
            job.wait = job.wait <= 0 ? Storage::kFirstRetrySeconds
                                     : std::min(job.wait * 2, Storage::kLastRetrySeconds);
            job.retryAt = -1;
            outcome.retryIn = job.wait;
            last_[key] = outcome;
            // The handler is copied here, not moved, because the job keeps it for the retry. It is
            // called for the failure and again for each later try.
            finished_.push_back({job.name, std::move(outcome), job.done});
            waiting_[key] = std::move(job);
            return;
        }
        last_[key] = outcome;
        finished_.push_back({job.name, std::move(outcome), std::move(job.done)});
    }

    std::mutex m_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::map<std::string, Job> waiting_;  // failed writes by folder/name, until their next try
    bool writing_ = false;
    std::string writingDir_, writingName_;
    bool stop_ = false;
    std::vector<Finished> finished_;
    std::map<std::string, WriteOutcome> last_;
    uint64_t nextTicket_ = 1;
    std::thread thread_;  // last: it starts after everything it uses and is joined first
};

struct StorageState {
    std::shared_ptr<StorageBackend> disk = std::make_shared<DiskFolder>();
    // The disk backend is also kept in its own field so that SetBackend can return to it.
    std::shared_ptr<StorageBackend> backend = disk;
    std::string dir = ".";
    FaultHook fault;
    std::function<void()> afterWrite;
    double now = 0;  // the time the last Pump was given
    Writer writer;   // last: destroyed (and joined) before the rest
};
StorageState& S() {
    static StorageState s;
    return s;
}
std::string PathOf(const std::string& name) {
    return S().dir + "/" + name;
}

// Returns true when the name is refused, so callers leave at once. The reason is logged and, if
// asked for, copied to error.
bool Refuse(const std::string& op, const std::string& name, std::string* error) {
    std::string why;
    if (Storage::IsBareName(name, &why)) return false;
    std::string text = op + ": refused file name \"" + name + "\": " + why;
    Log::Error(text);
    if (error) *error = text;
    return true;
}

// Reads and moves see the newest bytes: whatever is queued is written first.
void SettleWrites() {
    if (S().writer.AnyPending()) Storage::Flush();
}

// Logs failures and runs completion handlers on the reporting thread; true when every write succeeded.
bool Report() {
    bool allOk = true, anyOk = false;
    for (auto& f : S().writer.TakeFinished()) {
        if (f.outcome.ok)
            anyOk = true;
        else {
            allOk = false;
            Log::Error(
                fmt("Write \"{0}\": {1}; trying again in {2} s", f.name, f.outcome.error, f.outcome.retryIn));
        }
        if (f.done) f.done(f.outcome);
    }
    S().writer.ScheduleRetries(S().now);
    // Runs once per report however many writes succeeded, and after their own handlers.
    if (anyOk && S().afterWrite) S().afterWrite();
    return allOk;
}

// Writes waiting for a retry were meant for the folder being left.
void DropWaiting() {
    if (size_t dropped = S().writer.DropWaiting())
        Log::Warning(
            fmt("Storage: {0} failed writes for the folder {1} are not tried again", dropped, S().dir));
}
}  // namespace

void Storage::SetDataDir(const std::string& dir) {
    SettleWrites();
    // Must come before the folder changes, since the warning names the one being left.
    DropWaiting();
    S().dir = dir.empty() ? "." : dir;
    S().backend->MakeFolder(S().dir);
}

const std::string& Storage::DataDir() {
    return S().dir;
}

// Accepts a plain file name that cannot lead out of the data folder. "save.json" passes,
// "../save.json" fails on its separator, and "a..b" is refused as well because ".." is searched
// for anywhere. why is written only on failure.
bool Storage::IsBareName(std::string_view name, std::string* why) {
    auto fail = [&](const char* text) {
        if (why) *why = text;
        return false;
    };
    if (name.empty()) return fail("the name is empty");
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return fail("a file name may not contain a path separator");
    if (name.find("..") != std::string_view::npos) return fail("a file name may not contain \"..\"");
    if (name.find('\0') != std::string_view::npos) return fail("a file name may not contain a NUL byte");
    return true;
}

bool Storage::Exists(const std::string& name) {
    // Checked without Refuse, so asking about an unusable name logs nothing and simply answers no.
    if (!IsBareName(name)) return false;
    SettleWrites();
    return S().backend->IsFile(PathOf(name));
}

std::optional<std::string> Storage::Read(const std::string& name) {
    if (Refuse("Read", name, nullptr)) return std::nullopt;
    SettleWrites();
    std::string why;
    auto bytes = S().backend->Read(PathOf(name), why);
    if (!why.empty()) Log::Error("Read: \"" + name + "\" " + why);
    return bytes;
}

bool Storage::WriteAtomic(const std::string& name, std::string_view bytes, std::string* error) {
    if (Refuse("Write", name, error)) return false;
    // The writer thread must be idle here, or both could be working on the same temporary file.
    SettleWrites();
    std::string why;
    if (!S().backend->WriteAtomic(S().dir, name, bytes, S().fault, why)) {
        Log::Error("Write \"" + name + "\": " + why);
        if (error) *error = why;
        return false;
    }
    if (S().afterWrite) S().afterWrite();
    return true;
}

uint64_t Storage::WriteLater(const std::string& name, std::string bytes, WriteDone done) {
    // Tickets start at 1, so 0 tells the caller that nothing was queued.
    if (Refuse("Write", name, nullptr)) return 0;
    return S().writer.Queue({S().backend, S().dir, name, std::move(bytes), 0, std::move(done), S().fault});
}

bool Storage::Flush() {
    // True means that no outcome collected here was a failure. Failed writes reported earlier and
    // still waiting do not change the answer.
    S().writer.WaitIdle();
    return Report();
}

void Storage::Pump(double now) {
    // Set first because Report counts new retry waits from this time. Due retries are queued next,
    // so that without a thread they are written and reported in this same call.
    S().now = now;
    S().writer.QueueWaiting(now, false, S().fault);
    S().writer.WriteQueued();
    Report();
}

size_t Storage::WritesWaiting() {
    return S().writer.Waiting();
}

void Storage::RetryWaitingNow() {
    // This only queues them. Their outcomes are reported by the next Pump or Flush.
    S().writer.QueueWaiting(S().now, true, S().fault);
}

std::optional<WriteOutcome> Storage::LastWrite(const std::string& name) {
    // Only writes that went through the queue are recorded; a direct WriteAtomic leaves no outcome
    // here.
    return S().writer.Last(S().dir, name);
}

bool Storage::WritesOnAThread() {
    return kThreaded;
}

bool Storage::WritePending(const std::string& name) {
    return S().writer.Pending(S().dir, name);
}

bool Storage::Remove(const std::string& name) {
    if (Refuse("Remove", name, nullptr)) return false;
    SettleWrites();
    return S().backend->Remove(PathOf(name));
}

std::vector<std::string> Storage::FileNames() {
    SettleWrites();
    auto names = S().backend->List(S().dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool Storage::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (Refuse("Rename", from, error) || Refuse("Rename", to, error)) return false;
    SettleWrites();
    // A rename on disk would silently replace the target. Exists is asked instead of IsFile so
    // that a folder of that name blocks the move too.
    if (S().backend->Exists(PathOf(to))) {
        if (error) *error = "\"" + to + "\" exists already";
        return false;
    }
    std::string why;
    if (!S().backend->Rename(PathOf(from), PathOf(to), why)) {
        if (error) *error = why;
        Log::Error("Rename \"" + from + "\" to \"" + to + "\": " + why);
        return false;
    }
    if (S().afterWrite) S().afterWrite();
    return true;
}

void Storage::SetWriteFaultHook(std::function<bool(const std::string&)> hook) {
    // Jobs already queued finish under the hook they were queued with.
    SettleWrites();
    S().fault = std::move(hook);
}
void Storage::SetBackend(std::shared_ptr<StorageBackend> backend) {
    SettleWrites();
    DropWaiting();
    S().backend = backend ? std::move(backend) : S().disk;
    // The new backend may not have the data folder yet.
    S().backend->MakeFolder(S().dir);
}
void Storage::SetAfterWriteHook(std::function<void()> hook) {
    S().afterWrite = std::move(hook);
}

}  // namespace lumette
