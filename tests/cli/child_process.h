// SPDX-License-Identifier: MIT
// Runs a program as a child process with pipes on its standard streams, for
// end-to-end tests of the command-line converter. Arguments go straight to
// posix_spawn (no shell), so any bytes can be passed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace dervolis::test {

/// Whether the tests run under AddressSanitizer, whose shadow memory does not fit the
/// memory limits that some tests set.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

/// What a finished run left behind.
struct RunResult {
    /// The exit status, or 128 + the signal number when a signal ended the child.
    int status = -1;
    std::string out;
    std::string err;
};

/// A running child. Every wait is bounded, so a child that hangs fails the test
/// instead of blocking it; the child is killed when this object goes away.
class ChildProcess {
public:
    /// Where the child's standard output goes: a pipe read back, or a file opened by path.
    explicit ChildProcess(const std::string& program, const std::vector<std::string>& args,
                          const std::string& stdoutPath = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Writes to the child's standard input, reading its output meanwhile so
    /// that neither side can block the other. False if the child stopped reading.
    bool write(std::string_view data, std::chrono::milliseconds limit);

    /// Waits until the standard output holds a complete line and returns it
    /// (without the LF); nothing when the limit passes or the output ends first.
    std::optional<std::string> readLine(std::chrono::milliseconds limit);

    /// Closes standard input, collects all output and waits for the exit.
    RunResult finish(std::chrono::milliseconds limit);

private:
    /// Waits for output or input readiness once; false when nothing is open.
    bool pump(std::chrono::steady_clock::time_point deadline, std::string_view* pending);
    void closeInput();

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    RunResult result_;
    std::size_t lineStart_ = 0;
};

/// Runs the program with `input` on standard input and waits for it to end.
RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     std::string_view input = {},
                     std::chrono::milliseconds limit = std::chrono::minutes(2));

} // namespace dervolis::test
