/*
 * Feeds the program varied input texts and checks that each yields the figure for the count it
 * should read, or the even-number message.
 */
#include "figure.hpp"
#include "process.hpp"
#include "table.hpp"

#include <gtest/gtest.h>

namespace {

using test::describe;
using test::run;

// What the input gives: the count drawn, or the message.
struct Case {
    const char* name;
    std::string input;
    int count; // 0 for the message
    friend void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

// Count 0 stands for the message; any other count must be odd for test::figure.
std::string output_for(int count)
{
    return count == 0 ? std::string(test::message) : test::figure(count);
}

class Reading : public testing::TestWithParam<Case> {};

TEST_P(Reading, TakesTheNumberAtTheFront)
{
    const auto result = run(GetParam().input);
    EXPECT_EQ(result.out, output_for(GetParam().count));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(describe(result.status), "exit status 0");
}

// Reading stops at the first character that cannot continue a decimal int, so "0x9" gives 0 and
// "3.9" gives 3. Out-of-range values fail the read, and main counts them as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Reading,
    testing::Values(
        Case{"LineEnd", "5\n", 5}, Case{"EndOfInput", "5", 5},
        Case{"EmptyLinesFirst", "\n\n5\n", 5}, Case{"AllWhiteSpaceFirst", " \t\n\v\f\r3", 3},
        Case{"PlusAndTrailingLetters", "   +7xyz", 7}, Case{"SecondNumberIgnored", "5 7", 5},
        Case{"LeadingZeros", "007", 7},
        Case{"ManyLeadingZeros", "000000000000000000000000000000005", 5},
        Case{"HexPrefixIsNone", "0x9", 0}, Case{"NoGrouping", "1,000", 1},
        Case{"DecimalPoint", "3.9", 3}, Case{"Exponent", "1e3", 1}, Case{"MinusZero", "-0", 0},
        Case{"Even", "4\n", 0}, Case{"Smallest", "-2147483648", 0},
        // Failed reads: whatever the read cannot take counts as 0.
        Case{"OneAboveLargest", "2147483648", 0}, Case{"OneBelowSmallest", "-2147483649", 0},
        Case{"FarAboveLargest", "99999999999999999999999", 0},
        Case{"WouldWrapToOne", "4294967297", 0}, Case{"SignThenLetter", "+x", 0},
        Case{"SignAlone", "-", 0}, Case{"SignThenBlank", "- 3", 0}, Case{"TwoSigns", "--3", 0},
        Case{"Letters", "abc", 0}, Case{"Empty", "", 0}, Case{"WhiteSpaceOnly", " \n\n", 0}),
    test::ByName());

// A pipe left open after the number: nothing may wait for more input.
TEST(Reading, DoesNotWaitOnOpenPipe)
{
    // Standard input is not a terminal, so the pause returns at once and output ends without the
    // pipe closing.
    test::Child child("5\n", {.keep_stdin_open = true});
    EXPECT_EQ(child.read_out(), test::figure(5));
    EXPECT_EQ(child.read_err(), "");
    EXPECT_EQ(describe(child.wait()), "exit status 0");
}

} // namespace
