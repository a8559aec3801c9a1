/*
 * Runs the program with standard output bound to a full device, a closed descriptor or a pipe the
 * test stops reading, and checks that each write failure is reported on standard error with a
 * nonzero exit or death by SIGPIPE. Both suites are tables of cases named for GoogleTest.
 */
#include "figure.hpp"
#include "process.hpp"
#include "table.hpp"

#include <csignal>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using test::describe;
using test::Sink;

struct Case {
    const char* name;
    const char* input;
    Sink out;
    std::string err;
    int status;
    // Prints only the case name, so a failing case is shown by name instead of by its raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

// The text after the prefix is the system's message for ENOSPC, which writing to /dev/full yields;
// the next line's is for EBADF.
constexpr const char* full = "choinka: write error: No space left on device\n";
constexpr const char* closed = "choinka: write error: Bad file descriptor\n";

class WriteError : public testing::TestWithParam<Case> {};

// The largest count would draw for years; it must stop at the first failure.
TEST_P(WriteError, IsReportedAndFails)
{
    const auto result = test::run(GetParam().input, {.out = GetParam().out});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(describe(result.status), "exit status " + std::to_string(GetParam().status));
}

// An input of -3 draws nothing, so no write fails and the program exits 0 with empty standard
// error.
INSTANTIATE_TEST_SUITE_P(Table, WriteError,
                         testing::Values(Case{"FullFigure", "5", Sink::dev_full, full, 1},
                                         Case{"FullMessage", "4", Sink::dev_full, full, 1},
                                         Case{"FullLargest", "2147483647", Sink::dev_full, full, 1},
                                         Case{"FullNothingToWrite", "-3", Sink::dev_full, "", 0},
                                         Case{"ClosedFigure", "5", Sink::closed, closed, 1},
                                         Case{"ClosedMessage", "4", Sink::closed, closed, 1},
                                         Case{"ClosedLargest", "2147483647", Sink::closed, closed,
                                              1}),
                         test::ByName());

// A reader that has seen enough (`choinka | head`) ends the program at once:
// by SIGPIPE, or where that is ignored, as a failed write.
struct Gone {
    const char* name;
    bool ignore_sigpipe;
    std::string err;
    std::string status;
    friend void PrintTo(const Gone& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class ReaderGone : public testing::TestWithParam<Gone> {};

TEST_P(ReaderGone, EndsTheLargestFigure)
{
    test::Child child("2147483647", {.ignore_sigpipe = GetParam().ignore_sigpipe});
    // The first row opens with 2^30 backslashes.
    EXPECT_EQ(child.read_out(1 << 20), std::string(1 << 20, '\\'));
    // Closing the read end makes the child's next write fail; waiting before this would hang, as
    // the child blocks on the full pipe.
    child.close_out();
    const int status = child.wait();
    EXPECT_EQ(child.read_err(), GetParam().err);
    EXPECT_EQ(describe(status), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderGone,
    testing::Values(Gone{"Sigpipe", false, "", std::string("killed by ") + strsignal(SIGPIPE)},
                    Gone{"SigpipeIgnored", true, "choinka: write error: Broken pipe\n",
                         "exit status 1"}),
    test::ByName());

} // namespace
