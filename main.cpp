// choinka: reads one whole number and draws a square of slashes and
// backslashes for an odd one, or says that the number is even; then waits
// for a key.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <csignal>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// Every row is four runs of one character, and a run can be 2^30 long, so
// runs go out in pieces of a fixed block: large writes, constant memory.
constexpr std::size_t block_size = 8192;

template <char C>
constexpr std::array<char, block_size> filled()
{
    std::array<char, block_size> block{};
    block.fill(C);
    return block;
}

constexpr auto slashes = filled<'/'>();
constexpr auto backslashes = filled<'\\'>();

bool put_run(char c, int count)
{
    const char* block = c == '/' ? slashes.data() : backslashes.data();
    for (; count > 0; count -= static_cast<int>(block_size)) {
        const auto piece = std::min<std::streamsize>(count, block_size);
        if (!std::cout.write(block, piece))
            return false;
    }
    return true;
}

// A row is `first` and the other character in turn, a, b, c and d times.
bool put_row(char first, int a, int b, int c, int d)
{
    const char other = first == '/' ? '\\' : '/';
    return put_run(first, a) && put_run(other, b) && put_run(first, c) && put_run(other, d) &&
           std::cout.put('\n');
}

// std::cout is synchronised with C stdio, as by default, so its writes land
// in stdout's buffer and the size set here is the size of each write. After
// sync_with_stdio(false) libstdc++ would write through a buffer of its own
// and ignore this one.
//
// A terminal keeps its line buffering, so a person sees each row as it is
// drawn. Into a pipe, writes of half its usual 64 KiB let the reader drain
// one while the next is written: 32 KiB was best or within an eighth of best
// on two machines, and on a third, where 8 KiB did best, 64 KiB and more took
// up to twice as long. Files and devices take large writes best, as fewer
// calls: 256 KiB was fastest into files on two machines and no slower
// elsewhere. Windows has the same kinds of output and follows the same
// policy; it was not measured there.
constexpr std::size_t kib = 1024;
constexpr std::size_t pipe_buffer = 32 * kib;
constexpr std::size_t file_buffer = 256 * kib;

void size_output_buffer()
{
    // Static, because stdio flushes it after main has returned.
    static std::array<char, file_buffer> buffer;
#ifdef _WIN32
    const int fd = _fileno(stdout);
    if (_isatty(fd) != 0)
        return;
#else
    const int fd = STDOUT_FILENO;
    if (isatty(fd) != 0)
        return;
#endif
    struct stat out {};
    if (fstat(fd, &out) != 0)
        return;
    // Pipes and sockets lead to another process; the rest are files and devices.
    const bool to_file = S_ISREG(out.st_mode) || S_ISCHR(out.st_mode) || S_ISBLK(out.st_mode);
    std::setvbuf(stdout, buffer.data(), _IOFBF, to_file ? buffer.size() : pipe_buffer);
}

#ifdef _WIN32

void wait_for_key()
{
    // The command processor's own PAUSE; what it does is the host's business.
    (void)std::system("PAUSE"); // NOLINT(cert-env33-c): fixed command, no input in it
}

#else

constexpr const char* prompt = "Press any key to continue . . . ";

// One flag a signal, set by the handler and acted on once the terminal is
// back. A store of a flag is all the handler does, so errno is untouched.
volatile std::sig_atomic_t caught[NSIG]; // NOLINT(modernize-avoid-c-arrays): a handler's flags

extern "C" void record(int sig) { caught[sig] = 1; }

// Every signal that ends or stops the program by default, but those that
// cannot be caught and the faults, whose handler would return into the fault.
bool ends_or_stops(int sig)
{
    switch (sig) {
    case SIGKILL:
    case SIGSTOP:
    case SIGCHLD:
    case SIGCONT:
    case SIGURG:
    case SIGWINCH:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGSEGV:
    case SIGSYS:
    case SIGTRAP:
        return false;
    default:
        return true;
    }
}

// Handlers do not survive exec, so each signal came with its default action
// or ignored. An ignored one (nohup) is read first and left alone, so it is
// never for a moment not ignored. No SA_RESTART: a signal ends the wait.
sigset_t trap_signals()
{
    struct sigaction action {};
    action.sa_handler = record;
    sigemptyset(&action.sa_mask);
    sigset_t trapped;
    sigemptyset(&trapped);
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction old {};
        if (ends_or_stops(sig) && sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN &&
            sigaction(sig, &action, nullptr) == 0)
            sigaddset(&trapped, sig);
    }
    return trapped;
}

void release_signals(const sigset_t& trapped)
{
    for (int sig = 1; sig < NSIG; ++sig)
        if (sigismember(&trapped, sig) == 1)
            signal(sig, SIG_DFL);
}

// Non-canonical and without echo before the prompt shows, so a key pressed
// at once is neither echoed nor held for a line end. From the background
// this fails with the SIGTTOU caught, and the terminal is not touched.
bool take_terminal(const termios& found)
{
    termios raw = found;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
}

bool any_caught()
{
    return std::any_of(std::begin(caught), std::end(caught), [](auto flag) { return flag != 0; });
}

// The trapped signals are held back until pselect lets them in, so one that
// comes just before the wait ends it as surely as one that comes during it.
// A wake-up that brought no trapped signal (an emulator's own handler can
// cause one) goes back to waiting.
void wait_for_input(const sigset_t& trapped)
{
    sigset_t open;
    sigprocmask(SIG_BLOCK, &trapped, &open);
    int ready = 0;
    while (!any_caught()) {
        fd_set input;
        FD_ZERO(&input);
        FD_SET(STDIN_FILENO, &input);
        ready = pselect(STDIN_FILENO + 1, &input, nullptr, nullptr, nullptr, &open);
        if (ready >= 0 || errno != EINTR)
            break;
    }
    sigprocmask(SIG_SETMASK, &open, nullptr);
    char key = 0;
    if (ready > 0 && !any_caught())
        while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR && !any_caught()) {
        }
}

// With SIGTTOU held back the settings go back even from the background.
// Flushing drops the rest of a key that sends several bytes (an arrow, a
// function key), which would otherwise spill into the shell.
void give_back_terminal(const termios& found)
{
    sigset_t ttou;
    sigset_t open;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &open);
    while (tcsetattr(STDIN_FILENO, TCSAFLUSH, &found) != 0 && errno == EINTR) {
    }
    sigprocmask(SIG_SETMASK, &open, nullptr);
}

// Each caught signal again, under its own action now: one that ends the
// program ends it here, one that stops it returns when it is continued.
bool resend_caught()
{
    bool any = false;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (caught[sig] != 0) {
            caught[sig] = 0;
            any = true;
            raise(sig);
        }
    }
    return any;
}

// What the Windows PAUSE does, as a shell's `read -s -n 1 -p` would: prompt,
// one key without echo or Enter, the terminal left as it was found. Without
// a terminal there is nobody to wait for, so piped runs never hang. A stop
// (Ctrl-Z) gives the terminal back; after `fg` the wait begins again from
// the settings the shell left, which are then the ones to restore.
void wait_for_key()
{
    if (isatty(STDIN_FILENO) == 0)
        return;
    for (;;) {
        termios found{};
        if (tcgetattr(STDIN_FILENO, &found) != 0)
            return;
        const sigset_t trapped = trap_signals();
        const bool took = take_terminal(found);
        if (took) {
            std::fputs(prompt, stderr);
            wait_for_input(trapped);
            give_back_terminal(found);
        }
        release_signals(trapped);
        if (!resend_caught()) {
            if (took)
                std::fputc('\n', stderr);
            return;
        }
    }
}

#endif

} // namespace

// The runs of each row follow from the comparisons that define the figure.
// Upper band, row r of 0..h: the left block c = 0..h-1 has a slash where
// r + c > h - 1, so h - r backslashes then r slashes; the right block, with
// j counting down from h, has a backslash while r + j > h - 1, so r + 1
// backslashes then h - r slashes. Lower band, k from h down to 1: the left
// block has a backslash where c + k > h, so h - k + 1 slashes then k - 1
// backslashes; the right block has a slash while j + k > h, so k slashes then
// h - k + 1 backslashes. No sum passes 2h, so int never overflows.
void choinka(int n)
{
    const int h = n / 2;
    if ((n & 1) == 0) {
        std::cout << "Liczba nie jest nie parzysta";
        return;
    }
    for (int r = 0; r <= h; ++r)
        if (!put_row('\\', h - r, r, r + 1, h - r))
            return;
    for (int k = h; k >= 1; --k)
        if (!put_row('/', h - k + 1, k - 1, k, h - k + 1))
            return;
}

int main()
{
    size_output_buffer();

    // On overflow the stream stores the nearest limit; 2147483648 must not
    // start a figure of four exabytes, so every failed read counts as 0.
    int n = 0;
    if (!(std::cin >> n))
        n = 0;

    choinka(n);

    // Flushed before the pause so the figure stands before its prompt. Once
    // a write has failed the stream stays failed and writes no more, so
    // errno still tells why.
    int status = EXIT_SUCCESS;
    if (!std::cout.flush()) {
        std::fprintf(stderr, "choinka: write error: %s\n", std::strerror(errno));
        status = EXIT_FAILURE;
    }
    wait_for_key();
    return status;
}
