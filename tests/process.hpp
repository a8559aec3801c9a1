// Runs the built program the way a user does: bytes on standard input,
// standard output and standard error collected, the wait status returned.
#pragma once

#include <string>
#include <string_view>

namespace test {

enum class Sink { pipe, dev_full, closed };

struct Options {
    Sink out = Sink::pipe;
    bool ignore_sigpipe = false;
    // Leaves standard input open after the bytes, as a pipe from a live
    // process would be: a program that reads on would then hang.
    bool keep_stdin_open = false;
};

struct Result {
    std::string out;
    std::string err;
    int status; // as from waitpid
};

// A started program whose standard output the test reads at its own pace.
class Child {
public:
    explicit Child(std::string_view input, const Options& options = {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // Reads up to `size` bytes of standard output; fewer only at its end.
    std::string read_out(std::size_t size);
    std::string read_out(); // to its end
    void close_out();
    void kill();
    std::string read_err();
    int wait();

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
};

Result run(std::string_view input, const Options& options = {});

// In a child after fork: becomes the program under test, or exits 127.
[[noreturn]] void exec_program();

// Whether the program runs through a launcher: an emulator, for a program
// built for another machine.
bool emulated();

std::string describe(int status);

} // namespace test
