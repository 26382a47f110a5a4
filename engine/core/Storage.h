#pragma once
// The persistent data folder. Writes are atomic (temp file, flush, rename; the folder is synced when a
// file is first created) and keep the previous good copy as NAME.bak. File names from outside are bare
// names: separators and ".." are refused.
//
// Writes made during play go through WriteLater: the caller hands over finished bytes and returns at
// once; a writer owned by storage writes them, and a burst of writes to one file before the writer gets
// to it becomes one write of the newest bytes. The frame never waits for a disk. Flush waits until every
// queued write is on disk (scene loads, pause and exit call it); reads, renames and removals flush
// first, so a reader always sees the newest bytes. Outcomes are reported on the calling thread: in Pump
// (once a frame), or in Flush. Desktop builds write on a thread; builds without threads (the web) write
// in Pump, and the browser storage sync then runs once for the whole burst.
//
// A queued write that fails (a full disk, a folder that cannot be written) is not given up: its bytes
// wait and Pump queues them again after 1 s, then after waits doubling up to 30 s, until a write
// succeeds, a newer write to the same file takes their place, or the app ends (RetryWaitingNow is its
// last chance). Each try is reported like a first one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumette {

// Where the files are kept: the disk unless Storage::SetBackend puts another in its place (MemoryFolder,
// for tests and the fuzzer). Paths are the data folder and a bare name joined by '/'. The writer thread
// calls it too, so an implementation guards its own state.
class StorageBackend {
public:
    using FaultHook = std::function<bool(const std::string& stage)>;
    virtual ~StorageBackend() = default;
    virtual void MakeFolder(const std::string& dir) = 0;
    // True for a file (not a folder).
    virtual bool IsFile(const std::string& path) = 0;
    // True for anything at path, a file or a folder.
    virtual bool Exists(const std::string& path) = 0;
    // The file's bytes; nothing when there is no such file, or (why says) when it cannot be read.
    virtual std::optional<std::string> Read(const std::string& path, std::string& why) = 0;
    // Writes dir/name atomically, the file it replaces kept as dir/name.bak; fault is asked at each stage
    // ("temp-written", "before-rename") and a false aborts the write there. False (why says) on failure,
    // with the old file untouched.
    virtual bool WriteAtomic(const std::string& dir, const std::string& name, std::string_view bytes,
                             const FaultHook& fault, std::string& why) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // The names of the files in the folder dir (not of folders in it), in no set order.
    virtual std::vector<std::string> List(const std::string& dir) = 0;
    // Moves a file to a name that is free (the caller has checked).
    virtual bool Rename(const std::string& from, const std::string& to, std::string& why) = 0;
};

// What became of one queued write.
struct WriteOutcome {
    uint64_t ticket = 0;  // the ticket WriteLater gave; a later ticket means a newer write
    bool ok = true;
    std::string error;   // why it failed, when it did
    double retryIn = 0;  // after a failure: the seconds until storage tries these bytes again
};

class Storage {
public:
    static void SetDataDir(const std::string& dir);
    static const std::string& DataDir();

    // A bare file name: not empty, no '/', '\\', no "..", no NUL; why says what is wrong.
    static bool IsBareName(std::string_view name, std::string* why = nullptr);

    static bool Exists(const std::string& name);
    static std::optional<std::string> Read(const std::string& name);
    // Atomic write now, on this thread; on failure the old file is untouched and error says why.
    static bool WriteAtomic(const std::string& name, std::string_view bytes, std::string* error = nullptr);
    static bool Remove(const std::string& name);
    // The names of the files in the data folder, sorted; one read of the folder.
    static std::vector<std::string> FileNames();
    // Moves a file aside under a new name (never overwriting one that exists).
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    static std::string BackupName(const std::string& name) { return name + ".bak"; }

    // ---- writes off the frame
    // Queues an atomic write of bytes to name and returns its ticket (0 when the name is refused, which
    // is logged). done, if given, runs on the thread that reports (Pump or Flush) once the write has
    // finished; a write replaced by a newer one to the same file before it started never runs, and its
    // done is not called (the newer one's is).
    using WriteDone = std::function<void(const WriteOutcome&)>;
    static uint64_t WriteLater(const std::string& name, std::string bytes, WriteDone done = {});
    // Waits until every queued write has finished and reports them; true when all of them succeeded.
    static bool Flush();
    // Once a frame, with the real time in seconds: queues the failed writes whose wait is over, reports the
    // writes finished since the last report; in builds without threads, writes the queue first.
    static void Pump(double now);
    static constexpr double kFirstRetrySeconds = 1;
    static constexpr double kLastRetrySeconds = 30;
    // Failed writes waiting for their next try.
    static size_t WritesWaiting();
    // Queues every waiting write at once, without its wait (the end of the app); Flush then writes them.
    static void RetryWaitingNow();
    // The newest finished write to name in the current folder, if any since the folder was set.
    static std::optional<WriteOutcome> LastWrite(const std::string& name);
    // True while a write to name is queued or being written.
    static bool WritePending(const std::string& name);
    // False in builds without threads, where Pump and Flush do the writing.
    static bool WritesOnAThread();

    // Test seam: called at each stage of a write; returning false aborts the write there, as a power
    // cut would. Stages: "temp-written", "before-rename". Setting it flushes first.
    static void SetWriteFaultHook(std::function<bool(const std::string& stage)> hook);
    // Puts another place for the files in the disk's stead (null: the disk again). Flushes first. A change
    // of folder or place drops the writes waiting for a retry: they belong to the folder they were for.
    static void SetBackend(std::shared_ptr<StorageBackend> backend);
    // The web build syncs the browser's file system after writes (once per report for a burst).
    static void SetAfterWriteHook(std::function<void()> hook);
};

}  // namespace lumette
