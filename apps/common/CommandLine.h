#pragma once
// The apps' "--flag value" arguments, read one at a time. A flag missing its value prints the app's
// usage and exits with 2, as an unknown flag does.
#include <cstdlib>
#include <string>

namespace lumette {

class CommandLine {
public:
    CommandLine(int argc, char** argv, void (*usage)()) : argc_(argc), argv_(argv), usage_(usage) {}

    // Moves to the next argument; false once all are read.
    bool Next() {
        if (++index_ >= argc_) return false;
        flag_ = argv_[index_];
        return true;
    }
    const std::string& flag() const { return flag_; }

    std::string Value() {
        if (index_ + 1 >= argc_) Fail();
        return argv_[++index_];
    }
    int IntValue() { return std::atoi(Value().c_str()); }
    unsigned long long U64Value() { return std::strtoull(Value().c_str(), nullptr, 10); }

    [[noreturn]] void Fail() const {
        usage_();
        std::exit(2);
    }

private:
    int argc_;
    char** argv_;
    void (*usage_)();
    int index_ = 0;
    std::string flag_;
};

}  // namespace lumette
