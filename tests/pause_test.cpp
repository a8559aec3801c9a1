// The wait for a key, in a real pseudo-terminal: the program is a session
// leader with the terminal as its controlling one, as under a shell.
#include "figure.hpp"
#include "process.hpp"
#include "table.hpp"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using test::describe;

constexpr const char* prompt = "Press any key to continue . . . ";

std::string crlf(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

bool same(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

class Terminal : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(tcgetattr(slave_, &before_), 0);
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            const rlimit no_core{0, 0};
            setrlimit(RLIMIT_CORE, &no_core); // SIGQUIT would dump one
            for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
                signal(sig, SIG_DFL);
            setsid();
            ioctl(slave_, TIOCSCTTY, 0);
            for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
                dup2(slave_, fd);
            close(master_);
            close(slave_);
            execl(CHOINKA_BINARY, "choinka", static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    void TearDown() override
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }

    void type(const std::string& keys) const
    {
        ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // All the terminal shows until `end` appears, or until it has been quiet
    // for `quiet`; an empty `end` waits for the quiet.
    [[nodiscard]] std::string screen_until(const std::string& end,
                                           std::chrono::milliseconds quiet = 10s) const
    {
        std::string seen;
        pollfd fd{master_, POLLIN, 0};
        while ((end.empty() || seen.find(end) == std::string::npos) &&
               poll(&fd, 1, static_cast<int>(quiet.count())) > 0) {
            std::array<char, 4096> chunk{};
            const ssize_t n = read(master_, chunk.data(), chunk.size());
            if (n <= 0)
                break;
            seen.append(chunk.data(), static_cast<std::size_t>(n));
        }
        return seen;
    }

    // Types a number and waits for the prompt, which must follow what the
    // number gives.
    void start_waiting(const std::string& number = "5", const std::string& gives = test::figure(5))
    {
        type(number + "\n");
        ASSERT_EQ(screen_until(prompt), number + "\r\n" + crlf(gives) + prompt);
        EXPECT_EQ(screen_until("", 300ms), "") << "nothing more before a key";
        ASSERT_EQ(waitpid(pid_, nullptr, WNOHANG), 0) << "did not wait for a key";
        termios during{};
        ASSERT_EQ(tcgetattr(slave_, &during), 0);
        EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0U) << "still in line mode or echoing";
    }

    int wait()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    void expect_terminal_restored() const
    {
        termios after{};
        ASSERT_EQ(tcgetattr(slave_, &after), 0);
        EXPECT_TRUE(same(before_, after)) << "terminal settings changed";
    }

    void send(int sig) const { kill(pid_, sig); }

    // Bytes typed but not read, which the shell would get next.
    [[nodiscard]] int pending_input() const
    {
        int pending = -1;
        ioctl(slave_, FIONREAD, &pending);
        return pending;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    termios before_{};
};

TEST_F(Terminal, OneKeyWithoutEchoEndsTheWait)
{
    start_waiting();
    type("x");
    // The line end of the prompt and nothing else: the key is not echoed.
    EXPECT_EQ(screen_until("\r\n"), "\r\n");
    EXPECT_EQ(describe(wait()), "exit status 0");
    expect_terminal_restored();
}

// The message has no line end, which alone would not flush a terminal.
TEST_F(Terminal, MessageStandsBeforeThePrompt)
{
    start_waiting("4", test::message);
    type(" ");
    EXPECT_EQ(screen_until("\r\n"), "\r\n");
    EXPECT_EQ(describe(wait()), "exit status 0");
}

TEST_F(Terminal, KeyOfSeveralBytesLeavesNothingBehind)
{
    start_waiting();
    type("\x1b[A"); // up arrow
    EXPECT_EQ(screen_until("\r\n"), "\r\n");
    EXPECT_EQ(describe(wait()), "exit status 0");
    expect_terminal_restored();
    EXPECT_EQ(pending_input(), 0) << "the rest of the arrow would reach the shell";
}

// Ended by a signal, from a key or from another process, the program dies of
// that signal as it would have without the wait, and the terminal is as before.
struct Interrupt {
    const char* name;
    const char* keys; // nullptr: sent with kill
    int sig;
    friend void PrintTo(const Interrupt& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class Interrupted : public Terminal, public testing::WithParamInterface<Interrupt> {};

TEST_P(Interrupted, RestoresTheTerminal)
{
    start_waiting();
    if (GetParam().keys != nullptr)
        type(GetParam().keys);
    else
        send(GetParam().sig);
    EXPECT_EQ(describe(wait()), std::string("killed by ") + strsignal(GetParam().sig));
    expect_terminal_restored();
}

INSTANTIATE_TEST_SUITE_P(Table, Interrupted,
                         testing::Values(Interrupt{"CtrlC", "\x03", SIGINT},
                                         Interrupt{"CtrlBackslash", "\x1c", SIGQUIT},
                                         Interrupt{"Term", nullptr, SIGTERM},
                                         Interrupt{"Hangup", nullptr, SIGHUP}),
                         test::ByName());

} // namespace
