#pragma once
// The persistent data folder. Writes are atomic (temp file, flush, rename, folder sync) and keep the
// previous good copy as NAME.bak. File names from outside are bare names: separators and ".." are refused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumette {

class Storage {
public:
    static void SetDataDir(const std::string& dir);
    static const std::string& DataDir();

    // A bare file name: not empty, no '/', '\\', no "..", no NUL; why says what is wrong.
    static bool IsBareName(std::string_view name, std::string* why = nullptr);

    static bool Exists(const std::string& name);
    static std::optional<std::string> Read(const std::string& name);
    // Atomic write; on failure the old file is untouched and error says why.
    static bool WriteAtomic(const std::string& name, std::string_view bytes, std::string* error = nullptr);
    static bool Remove(const std::string& name);
    // Moves a file aside under a new name (never overwriting one that exists).
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    static std::string BackupName(const std::string& name) { return name + ".bak"; }

    // Test seam: called at each stage of a write; returning false aborts the write there, as a power
    // cut would. Stages: "temp-written", "before-rename".
    static void SetWriteFaultHook(std::function<bool(const std::string& stage)> hook);
    // The web build syncs the browser's file system after each write.
    static void SetAfterWriteHook(std::function<void()> hook);
};

}  // namespace lumette
