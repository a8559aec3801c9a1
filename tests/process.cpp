#include "process.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

void check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

std::array<int, 2> make_pipe()
{
    std::array<int, 2> ends{};
    check(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe");
    return ends;
}

// Reads until end of file or until `limit` bytes have come.
std::string drain(int fd, std::size_t limit = std::string::npos)
{
    std::string data;
    std::array<char, 65536> chunk{};
    while (data.size() < limit) {
        const ssize_t n = read(fd, chunk.data(), std::min(chunk.size(), limit - data.size()));
        if (n < 0 && errno == EINTR)
            continue;
        check(n >= 0, "read from the program");
        if (n == 0)
            break;
        data.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return data;
}

void close_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

} // namespace

Child::Child(std::string_view input, const Options& options)
{
    // The test itself must survive a program that exits without reading.
    signal(SIGPIPE, SIG_IGN);

    auto in = make_pipe();
    auto out = make_pipe();
    auto err = make_pipe();
    pid_ = fork();
    check(pid_ >= 0, "fork");
    if (pid_ == 0) {
        signal(SIGPIPE, options.ignore_sigpipe ? SIG_IGN : SIG_DFL);
        dup2(in[0], STDIN_FILENO);
        switch (options.out) {
        case Sink::pipe:
            dup2(out[1], STDOUT_FILENO);
            break;
        case Sink::dev_full:
            dup2(open("/dev/full", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
            break;
        case Sink::closed:
            close(STDOUT_FILENO);
            break;
        }
        dup2(err[1], STDERR_FILENO);
        exec_program();
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];

    // Inputs are small enough to fit the pipe, so this never blocks.
    while (!input.empty()) {
        const ssize_t n = write(in_, input.data(), input.size());
        if (n < 0 && errno == EPIPE)
            break;
        check(n > 0, "write to the program");
        input.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!options.keep_stdin_open)
        close_fd(in_);
}

Child::~Child()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close_fd(in_);
    close_fd(out_);
    close_fd(err_);
}

std::string Child::read_out(std::size_t size) { return drain(out_, size); }

std::string Child::read_out() { return drain(out_); }

void Child::kill() { ::kill(pid_, SIGKILL); }

void Child::close_out() { close_fd(out_); }

std::string Child::read_err() { return drain(err_); }

int Child::wait()
{
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0)
        check(errno == EINTR, "waitpid");
    pid_ = -1;
    return status;
}

Result run(std::string_view input, const Options& options)
{
    Child child(input, options);
    Result result{};
    // Far more than any figure a test asks for: a count read wrong cannot
    // make the test read for hours.
    constexpr std::size_t limit = 16 << 20;
    result.out = child.read_out(limit);
    if (result.out.size() == limit)
        child.kill();
    // Standard error holds one line at most, so it cannot have filled its
    // pipe and stalled the program while standard output was read.
    result.err = child.read_err();
    result.status = child.wait();
    return result;
}

// The program as the build names it, behind the launcher the build gives
// for it, if any.
constexpr std::array command{CHOINKA_LAUNCHER CHOINKA_PROGRAM, static_cast<const char*>(nullptr)};

void exec_program()
{
    // execvp takes char* const[] for C's sake, and writes through none of them.
    execvp(command[0], const_cast<char* const*>(command.data())); // NOLINT(*-const-cast)
    _exit(127);
}

bool emulated() { return command.size() > 2; }

std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

} // namespace test
