// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with posix_spawn and exchanges data with it over pipes, all on the calling
// thread. The constructor wires the child's standard streams and keeps the parent's ends; write,
// readLine and finish then loop over pump, which polls once and moves whatever is ready. Output
// collects in result_ even while input is being written, so a large input and a large output
// cannot block each other. finish closes the input, reads both outputs to their end and reaps the
// child, so it comes last.
extern char** environ;

namespace dervolis::test {
namespace {

[[noreturn]] void fail(const std::string& what, int error)
{
    throw std::runtime_error(what + ": " + std::strerror(error));
}

/// Standard streams of this process that are closed would be reused by the
/// pipes below and confuse the redirection; they are opened on /dev/null.
void openStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int opened = open("/dev/null", O_RDWR);
            // open takes the lowest free descriptor. As the loop climbs from 0 and fills each gap,
            // that is fd itself; any other number is given back.
            if (opened != fd && opened >= 0) close(opened);
        }
    }
}

void makePipe(int fds[2])
{
    // Close-on-exec keeps the pipe ends out of the child; only the copies that dup2 makes on 0, 1
    // and 2 survive. A child that kept the write end of its own input would never see that input
    // end.
    if (pipe2(fds, O_CLOEXEC) != 0) fail("pipe2", errno);
}

void closeFd(int& fd)
{
    if (fd >= 0) close(fd);
    // The -1 tells pump and finish that the stream is closed, and makes a second call do nothing.
    fd = -1;
}

/// Reads what is there into `into`; closes `fd` at the end of the stream.
void drain(int& fd, std::string& into)
{
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0)
        into.append(buffer, static_cast<std::size_t>(n));
    else if (n == 0 || (errno != EINTR && errno != EAGAIN))
        closeFd(fd);
}

} // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& stdoutPath)
{
    openStandardStreams();
    // A child that stops reading must give this process EPIPE, not kill it.
    std::signal(SIGPIPE, SIG_IGN);

    int inPipe[2];
    int outPipe[2] = {-1, -1};
    int errPipe[2];
    makePipe(inPipe);
    if (stdoutPath.empty()) makePipe(outPipe);
    makePipe(errPipe);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    if (stdoutPath.empty())
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const int spawned =
        posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a write end of an output pipe, read would never report the end of the
    // stream and finish would run into its deadline.
    close(inPipe[0]);
    if (outPipe[1] >= 0) close(outPipe[1]);
    close(errPipe[1]);
    in_ = inPipe[1];
    out_ = outPipe[0];
    err_ = errPipe[0];
    // posix_spawn returns the error number instead of setting errno. No destructor runs for a
    // constructor that throws, so the descriptors are closed here.
    if (spawned != 0) {
        pid_ = -1;
        closeInput();
        closeFd(out_);
        closeFd(err_);
        fail("cannot start " + program, spawned);
    }
    // A blocking write larger than the free pipe space would stall this thread while the child's
    // output went unread.
    fcntl(in_, F_SETFL, fcntl(in_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess()
{
    closeInput();
    closeFd(out_);
    closeFd(err_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void ChildProcess::closeInput()
{
    closeFd(in_);
}

bool ChildProcess::pump(std::chrono::steady_clock::time_point deadline, std::string_view* pending)
{
    pollfd fds[3];
    nfds_t count = 0;
    const bool writing = pending != nullptr && !pending->empty() && in_ >= 0;
    if (writing) fds[count++] = {in_, POLLOUT, 0};
    if (out_ >= 0) fds[count++] = {out_, POLLIN, 0};
    if (err_ >= 0) fds[count++] = {err_, POLLIN, 0};
    if (count == 0) return false;

    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Less than a whole millisecond truncates to 0 and counts as expired, so poll never gets a
    // negative timeout, which would wait without limit.
    if (left.count() <= 0) return false;
    const int ready = poll(fds, count, static_cast<int>(left.count()));
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return false;

    for (nfds_t i = 0; i < count; ++i) {
        if (fds[i].revents == 0) continue;
        if (fds[i].fd == in_) {
            const ssize_t n = ::write(in_, pending->data(), pending->size());
            if (n > 0)
                pending->remove_prefix(static_cast<std::size_t>(n));
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                closeInput(); // the child closed its input (EPIPE)
        } else if (fds[i].fd == out_) {
            drain(out_, result_.out);
        } else {
            drain(err_, result_.err);
        }
    }
    return true;
}

bool ChildProcess::write(std::string_view data, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!data.empty()) {
        if (in_ < 0 || !pump(deadline, &data)) return false;
    }
    return in_ >= 0;
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const std::size_t end = result_.out.find('\n', lineStart_);
        if (end != std::string::npos) {
            std::string line = result_.out.substr(lineStart_, end - lineStart_);
            // Returned lines stay in result_.out and only the start moves: after "ab" from
            // "ab\ncd\n" lineStart_ is 3, and finish still returns the whole text.
            lineStart_ = end + 1;
            return line;
        }
        if (out_ < 0 || !pump(deadline, nullptr)) return std::nullopt;
    }
}

RunResult ChildProcess::finish(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    closeInput();
    while (out_ >= 0 || err_ >= 0) {
        if (!pump(deadline, nullptr)) break;
    }
    const bool timedOut = out_ >= 0 || err_ >= 0;
    if (timedOut) {
        kill(pid_, SIGKILL);
        result_.err += "\n[killed: the child did not finish in time]";
    }
    int wstatus = 0;
    while (waitpid(pid_, &wstatus, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    closeFd(out_);
    closeFd(err_);
    // A child ended by SIGKILL, signal 9, reports 137.
    if (WIFEXITED(wstatus))
        result_.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        result_.status = 128 + WTERMSIG(wstatus);
    return result_;
}

RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                     std::string_view input, std::chrono::milliseconds limit)
{
    ChildProcess child(program, args);
    // A child may end without reading its input (a usage error); that is for
    // the caller to judge from the result.
    child.write(input, limit);
    return child.finish(limit);
}

} // namespace dervolis::test
