#include "engine/core/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace lumette {

namespace fs = std::filesystem;

namespace {
struct StorageState {
    std::string dir = ".";
    std::function<bool(const std::string&)> fault;
    std::function<void()> afterWrite;
};
StorageState& S() {
    static StorageState s;
    return s;
}
std::string PathOf(const std::string& name) {
    return S().dir + "/" + name;
}

bool Refuse(const std::string& op, const std::string& name, std::string* error) {
    std::string why;
    if (Storage::IsBareName(name, &why)) return false;
    std::string text = op + ": refused file name \"" + name + "\": " + why;
    Log::Error(text);
    if (error) *error = text;
    return true;
}

bool SyncFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY);
    if (fd < 0) return false;
    ::fsync(fd);
    ::close(fd);
    return true;
}
}  // namespace

void Storage::SetDataDir(const std::string& dir) {
    S().dir = dir.empty() ? "." : dir;
    std::error_code ec;
    fs::create_directories(S().dir, ec);
}

const std::string& Storage::DataDir() {
    return S().dir;
}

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
    if (!IsBareName(name)) return false;
    std::error_code ec;
    return fs::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> Storage::Read(const std::string& name) {
    if (Refuse("Read", name, nullptr)) return std::nullopt;
    std::ifstream in(PathOf(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        Log::Error("Read: \"" + name + "\" could not be read");
        return std::nullopt;
    }
    return ss.str();
}

bool Storage::WriteAtomic(const std::string& name, std::string_view bytes, std::string* error) {
    if (Refuse("Write", name, error)) return false;
    auto failWith = [&](const std::string& text) {
        Log::Error("Write \"" + name + "\": " + text);
        if (error) *error = text;
        return false;
    };
    std::string path = PathOf(name);
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return failWith(std::string("cannot create the temporary file: ") + std::strerror(errno));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return failWith("write failed: " + why);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOSYS) {
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return failWith("flush failed: " + why);
    }
    ::close(fd);
    if (S().fault && !S().fault("temp-written")) return failWith("interrupted after the temporary file");

    // The current good file becomes the backup before the new one takes its place.
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        std::string bak = PathOf(BackupName(name));
        fs::remove(bak, ec);
        ec.clear();
        fs::create_hard_link(path, bak, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(path, bak, fs::copy_options::overwrite_existing, ec);
        }
    }
    if (S().fault && !S().fault("before-rename")) return failWith("interrupted before the rename");
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return failWith("rename failed: " + why);
    }
    SyncFolder(S().dir);
    if (S().afterWrite) S().afterWrite();
    return true;
}

bool Storage::Remove(const std::string& name) {
    if (Refuse("Remove", name, nullptr)) return false;
    std::error_code ec;
    return fs::remove(PathOf(name), ec);
}

bool Storage::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (Refuse("Rename", from, error) || Refuse("Rename", to, error)) return false;
    std::error_code ec;
    if (fs::exists(PathOf(to), ec)) {
        if (error) *error = "\"" + to + "\" exists already";
        return false;
    }
    fs::rename(PathOf(from), PathOf(to), ec);
    if (ec) {
        if (error) *error = ec.message();
        Log::Error("Rename \"" + from + "\" to \"" + to + "\": " + ec.message());
        return false;
    }
    if (S().afterWrite) S().afterWrite();
    return true;
}

void Storage::SetWriteFaultHook(std::function<bool(const std::string&)> hook) {
    S().fault = std::move(hook);
}
void Storage::SetAfterWriteHook(std::function<void()> hook) {
    S().afterWrite = std::move(hook);
}

}  // namespace lumette
