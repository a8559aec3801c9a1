/*
 * Runs the program with text on standard input and checks its output against test::figure, which
 * builds the figure by position rather than by runs, along with an empty standard error and exit
 * status 0. Small odd counts are compared whole, a table pins exact bytes for unusual counts, and
 * one large count is read row by row from a test::Child.
 */
#include "figure.hpp"
#include "process.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

using test::describe;
using test::run;

class OddCount : public testing::TestWithParam<int> {};

TEST_P(OddCount, DrawsTheFigureByPosition)
{
    const int n = GetParam();
    const auto result = run(std::to_string(n) + "\n");
    EXPECT_EQ(result.out, test::figure(n));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(describe(result.status), "exit status 0");
}

// Range excludes its end, so this covers the 200 odd counts 1, 3, ..., 399.
INSTANTIATE_TEST_SUITE_P(UpTo399, OddCount, testing::Range(1, 400, 2));

struct Case {
    const char* input;
    std::string out;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.input << '"'; }
};

class Count : public testing::TestWithParam<Case> {};

TEST_P(Count, WritesExactly)
{
    const auto result = run(GetParam().input);
    EXPECT_EQ(result.out, GetParam().out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(describe(result.status), "exit status 0");
}

// Negative odd counts follow integer division: -1 gives h = 0 and one backslash row, while -3
// gives h = -1, so neither loop runs and nothing is written. -2147483648 is even and gets the
// message, which has no line end.
INSTANTIATE_TEST_SUITE_P(Table, Count,
                         testing::Values(Case{"1", "\\\n"}, Case{"-1", "\\\n"},
                                         Case{"3", "\\\\/\n"
                                                   "/\\\\\n"
                                                   "//\\\n"},
                                         Case{"5", "\\\\\\//\n"
                                                   "\\/\\\\/\n"
                                                   "//\\\\\\\n"
                                                   "/\\//\\\n"
                                                   "///\\\\\n"},
                                         Case{"7", "\\\\\\\\///\n"
                                                   "\\\\/\\\\//\n"
                                                   "\\//\\\\\\/\n"
                                                   "///\\\\\\\\\n"
                                                   "/\\\\///\\\n"
                                                   "//\\//\\\\\n"
                                                   "////\\\\\\\n"},
                                         Case{"-3", ""}, Case{"-5", ""}, Case{"-2147483647", ""},
                                         Case{"0", test::message}, Case{"2", test::message},
                                         Case{"-2", test::message},
                                         Case{"2147483646", test::message},
                                         Case{"-2147483648", test::message}));

// 400 MB: compared row by row as it streams, never held whole.
TEST(LargeCount, StreamsTheWholeFigure)
{
    // h is 10000, so each row is 20001 characters plus a line end, 400,060,002 bytes in all.
    constexpr std::int64_t n = 20001;
    test::Child child(std::to_string(n));
    for (std::int64_t y = 0; y < n; ++y) {
        const auto expected = test::row((n - 1) / 2, y);
        // read_out stops at end of file, so a program that ends early yields a short row, which
        // fails at its first missing column.
        const auto got = child.read_out(expected.size());
        if (got != expected) {
            const auto at = std::mismatch(got.begin(), got.end(), expected.begin()).first;
            FAIL() << "row " << y << " differs from column " << (at - got.begin());
        }
    }
    EXPECT_EQ(child.read_out(1), "") << "output goes on after the last row";
    EXPECT_EQ(child.read_err(), "");
    EXPECT_EQ(describe(child.wait()), "exit status 0");
}

} // namespace
