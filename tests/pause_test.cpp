// The wait for a key, in a real pseudo-terminal, with the program run as a
// shell runs it: a job in a process group of its own, in the foreground.
// The terminal's session leader is a small shell of the test's own, which
// takes the terminal back when the job stops and gives it again on `fg`.
// Without one the job's group would be orphaned, and the kernel does not
// stop an orphaned group on Ctrl-Z.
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
#include <optional>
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

std::string stopped_by(int sig) { return std::string("stopped by ") + strsignal(sig); }
std::string killed_by(int sig) { return std::string("killed by ") + strsignal(sig); }

struct Job {
    int ignored = 0;            // a signal ignored when the program starts, as under nohup
    bool stderr_broken = false; // standard error a pipe whose reader has gone
};

// The program's side of the fork: a group of its own in the foreground, the
// terminal on all three streams, every signal at its default but `ignored`.
[[noreturn]] void exec_job(int terminal, const Job& job, int broken)
{
    setpgid(0, 0);
    tcsetpgrp(terminal, getpid()); // SIGTTOU is still ignored here, from the shell
    for (int sig = 1; sig < NSIG; ++sig)
        signal(sig, sig == job.ignored ? SIG_IGN : SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core); // SIGQUIT would dump one
    dup2(terminal, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    dup2(broken >= 0 ? broken : terminal, STDERR_FILENO);
    close(terminal);
    test::exec_program();
}

// The shell: starts the job, tells the test its pid and every change of its
// state, and after a stop waits for a word from the test: `f` for `fg`,
// anything else to go on waiting for the job as it is.
[[noreturn]] void shell(int terminal, const Job& job, int commands, int reports)
{
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    signal(SIGTTOU, SIG_IGN); // to hand the terminal round from the background
    int broken = -1;
    if (job.stderr_broken) {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0)
            _exit(1);
        close(ends[0]);
        broken = ends[1];
    }
    const pid_t pid = fork();
    if (pid == 0)
        exec_job(terminal, job, broken);
    // Both sides set the group and the foreground, as shells do, so the job
    // can neither read nor be signalled before it owns the terminal.
    setpgid(pid, pid);
    tcsetpgrp(terminal, pid);
    if (write(reports, &pid, sizeof pid) != sizeof pid)
        _exit(1);
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WUNTRACED) < 0)
            break;
        if (WIFSTOPPED(status))
            tcsetpgrp(terminal, getpgrp());
        if (write(reports, &status, sizeof status) != sizeof status || !WIFSTOPPED(status))
            break;
        char command = 0;
        if (read(commands, &command, 1) != 1)
            break;
        if (command == 'f') {
            tcsetpgrp(terminal, pid);
            kill(-pid, SIGCONT);
        }
    }
    _exit(0);
}

class Terminal : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(tcgetattr(slave_, &before_), 0);
    }

    void start(const Job& job = {})
    {
        std::array<int, 2> commands{};
        std::array<int, 2> reports{};
        ASSERT_EQ(pipe2(commands.data(), O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(reports.data(), O_CLOEXEC), 0);
        shell_ = fork();
        ASSERT_GE(shell_, 0);
        if (shell_ == 0) {
            close(master_);
            shell(slave_, job, commands[0], reports[1]);
        }
        close(commands[0]);
        close(reports[1]);
        commands_ = commands[1];
        reports_ = reports[0];
        const auto pid = next_report();
        ASSERT_TRUE(pid.has_value()) << "the shell did not start the program";
        pid_ = *pid;
    }

    void TearDown() override
    {
        if (pid_ > 0)
            kill(pid_, SIGKILL);
        if (shell_ > 0) {
            kill(shell_, SIGKILL);
            waitpid(shell_, nullptr, 0);
        }
        for (const int fd : {master_, slave_, commands_, reports_})
            close(fd);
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

    // The shell's next word: the job's pid first, then its wait statuses.
    [[nodiscard]] std::optional<int> next_report(std::chrono::milliseconds within = 10s) const
    {
        pollfd fd{reports_, POLLIN, 0};
        int report = 0;
        if (poll(&fd, 1, static_cast<int>(within.count())) <= 0 ||
            read(reports_, &report, sizeof report) != sizeof report)
            return std::nullopt;
        return report;
    }

    // How the job ended or stopped next, as words.
    [[nodiscard]] std::string outcome() const
    {
        const auto status = next_report();
        if (!status)
            return "still running";
        if (WIFSTOPPED(*status))
            return stopped_by(WSTOPSIG(*status));
        return describe(*status);
    }

    void expect_waiting(const std::string& why) const
    {
        EXPECT_EQ(screen_until("", 300ms), "") << "nothing more before a key, " << why;
        EXPECT_FALSE(next_report(0ms).has_value()) << "did not wait for a key, " << why;
        termios during{};
        ASSERT_EQ(tcgetattr(slave_, &during), 0);
        EXPECT_EQ(during.c_lflag & (ICANON | ECHO), 0U) << "line mode or echo, " << why;
    }

    // Types a number and waits for the prompt, which must follow what the
    // number gives.
    void start_waiting(const std::string& number = "5", const std::string& gives = test::figure(5))
    {
        type(number + "\n");
        ASSERT_EQ(screen_until(prompt), number + "\r\n" + crlf(gives) + prompt);
        expect_waiting("at the first prompt");
    }

    // One key ends the wait: only the prompt's line end shows, not the key.
    void expect_key_ends_it(const std::string& key = "x")
    {
        type(key);
        EXPECT_EQ(screen_until("\r\n"), "\r\n");
        EXPECT_EQ(outcome(), "exit status 0");
        expect_terminal_restored();
    }

    // `fg`: the shell gives the terminal back and continues the job.
    void foreground() const { ASSERT_EQ(write(commands_, "f", 1), 1); }
    // The stopped job stays in the background; the shell reports what it does.
    void leave_in_background() const { ASSERT_EQ(write(commands_, "w", 1), 1); }

    void expect_terminal_restored() const
    {
        termios now{};
        ASSERT_EQ(tcgetattr(slave_, &now), 0);
        EXPECT_TRUE(same(before_, now)) << "terminal settings changed";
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
    int commands_ = -1;
    int reports_ = -1;
    pid_t shell_ = -1;
    pid_t pid_ = -1;
    termios before_{};
};

TEST_F(Terminal, OneKeyWithoutEchoEndsTheWait)
{
    start();
    start_waiting();
    expect_key_ends_it();
}

// The message has no line end, which alone would not flush a terminal.
TEST_F(Terminal, MessageStandsBeforeThePrompt)
{
    start();
    start_waiting("4", test::message);
    expect_key_ends_it(" ");
}

TEST_F(Terminal, KeyOfSeveralBytesLeavesNothingBehind)
{
    start();
    start_waiting();
    expect_key_ends_it("\x1b[A"); // up arrow
    EXPECT_EQ(pending_input(), 0) << "the rest of the arrow would reach the shell";
}

// A signal from a key (keys) or from another process (sig alone) during the
// wait acts as it would have without it, with the terminal as it was found.
struct Interrupt {
    const char* name;
    const char* keys; // nullptr: sent with kill
    int sig;
    friend void PrintTo(const Interrupt& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class Interrupted : public Terminal, public testing::WithParamInterface<Interrupt> {
protected:
    void interrupt_the_wait()
    {
        start();
        start_waiting();
        if (GetParam().keys != nullptr)
            type(GetParam().keys);
        else
            send(GetParam().sig);
    }
};

class Ended : public Interrupted {};

TEST_P(Ended, BySignalWithTheTerminalAsFound)
{
    if (GetParam().sig >= SIGRTMIN && test::emulated())
        GTEST_SKIP() << "qemu's user mode keeps the host's real-time signals for itself";
    interrupt_the_wait();
    EXPECT_EQ(outcome(), killed_by(GetParam().sig));
    expect_terminal_restored();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Ended,
    testing::Values(Interrupt{"CtrlC", "\x03", SIGINT}, Interrupt{"CtrlBackslash", "\x1c", SIGQUIT},
                    Interrupt{"Term", nullptr, SIGTERM}, Interrupt{"Hangup", nullptr, SIGHUP},
                    Interrupt{"Alarm", nullptr, SIGALRM}, Interrupt{"User1", nullptr, SIGUSR1},
                    Interrupt{"User2", nullptr, SIGUSR2}, Interrupt{"Pipe", nullptr, SIGPIPE},
                    Interrupt{"Abort", nullptr, SIGABRT}, Interrupt{"CpuLimit", nullptr, SIGXCPU},
                    Interrupt{"Realtime", nullptr, SIGRTMIN + 1}),
    test::ByName());

// A stop gives the terminal back while stopped; `fg` takes it again, with
// the prompt again so the person sees what the program waits for.
class Stopped : public Interrupted {};

TEST_P(Stopped, ThenForegroundWaitsAgain)
{
    interrupt_the_wait();
    EXPECT_EQ(outcome(), stopped_by(GetParam().sig));
    expect_terminal_restored();

    foreground();
    EXPECT_EQ(screen_until(prompt), prompt);
    expect_waiting("after fg");
    expect_key_ends_it();
}

INSTANTIATE_TEST_SUITE_P(Table, Stopped,
                         testing::Values(Interrupt{"CtrlZ", "\x1a", SIGTSTP},
                                         Interrupt{"Tstp", nullptr, SIGTSTP},
                                         Interrupt{"Ttin", nullptr, SIGTTIN},
                                         Interrupt{"Ttou", nullptr, SIGTTOU}),
                         test::ByName());

// `kill %1` on the stopped job: SIGTERM and SIGCONT while in the background.
TEST_F(Terminal, StoppedThenTerminatedFromTheBackground)
{
    start();
    start_waiting();
    type("\x1a");
    ASSERT_EQ(outcome(), stopped_by(SIGTSTP));
    leave_in_background();
    send(SIGTERM);
    send(SIGCONT);
    EXPECT_EQ(outcome(), killed_by(SIGTERM));
    expect_terminal_restored();
}

// The prompt itself raises SIGPIPE: `choinka 2>&1 >&3 | true`.
TEST_F(Terminal, SigpipeOnStandardError)
{
    start({.stderr_broken = true});
    type("3\n");
    EXPECT_EQ(outcome(), killed_by(SIGPIPE));
    EXPECT_EQ(screen_until("", 300ms), "3\r\n" + crlf(test::figure(3)));
    expect_terminal_restored();
}

// Under nohup the hangup is ignored before the program starts, and stays so.
TEST_F(Terminal, IgnoredSignalStaysIgnored)
{
    start({.ignored = SIGHUP});
    start_waiting();
    send(SIGHUP);
    expect_waiting("after the ignored signal");
    expect_key_ends_it();
}

} // namespace
