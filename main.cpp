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

#ifdef _WIN32
#include <io.h>
#else
#include <csignal>
#include <sys/stat.h>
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

// A terminal keeps its line buffering, so a person sees each row as it is
// drawn. A file takes large writes best, as fewer calls; a pipe moves fastest
// in pieces well under its capacity, which let the reader drain one while the
// next is written; a device such as /dev/null takes any size alike, so it
// gets the small one and no more memory.
void size_output_buffer()
{
    // Static, because stdio flushes it after main has returned.
    static std::array<char, 65536> buffer;
#ifdef _WIN32
    if (_isatty(_fileno(stdout)) == 0)
        std::setvbuf(stdout, buffer.data(), _IOFBF, buffer.size());
#else
    struct stat out {};
    if (isatty(STDOUT_FILENO) != 0 || fstat(STDOUT_FILENO, &out) != 0)
        return;
    std::setvbuf(stdout, buffer.data(), _IOFBF, S_ISREG(out.st_mode) ? buffer.size() : block_size);
#endif
}

#ifdef _WIN32

void wait_for_key()
{
    // The command processor's own PAUSE; what it does is the host's business.
    (void)std::system("PAUSE"); // NOLINT(cert-env33-c): fixed command, no input in it
}

#else

// The terminal's settings from before the wait, for a signal handler to put
// back; a handler can reach nothing else.
termios saved_terminal;

extern "C" void restore_and_die(int sig)
{
    // Raised again under its default action, the signal ends the program
    // as it would have without us.
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
    signal(sig, SIG_DFL);
    raise(sig);
}

// What the Windows PAUSE does, as a shell's `read -s -n 1 -p` would: prompt,
// one key without echo or Enter, the terminal left as it was found. Without
// a terminal there is nobody to wait for, so piped runs never hang.
void wait_for_key()
{
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &saved_terminal) != 0)
        return;

    constexpr std::array signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    struct sigaction action {};
    action.sa_handler = restore_and_die;
    sigemptyset(&action.sa_mask);
    for (const int sig : signals)
        sigaddset(&action.sa_mask, sig);
    for (const int sig : signals) {
        struct sigaction previous {};
        sigaction(sig, &action, &previous);
        // A signal ignored when we started (nohup) stays ignored.
        if (previous.sa_handler == SIG_IGN)
            sigaction(sig, &previous, nullptr);
    }

    // The terminal is ready before the prompt, so a key pressed as soon as
    // the prompt shows is neither echoed nor held for a line end.
    termios raw = saved_terminal;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    std::fputs("Press any key to continue . . . ", stderr);

    char key = 0;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }
    // Flushing drops the rest of a key that sends several bytes (an arrow, a
    // function key), which would otherwise spill into the shell.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_terminal);
    std::fputc('\n', stderr);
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
