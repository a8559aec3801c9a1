// The figure read by position, written independently of the program's runs:
// rows y and columns x from the top left, h the half size.
#pragma once

#include <cstdint>
#include <string>

namespace test {

inline constexpr const char* message = "Liczba nie jest nie parzysta";

inline char at(std::int64_t h, std::int64_t y, std::int64_t x)
{
    if (y <= h)
        return x < h ? (x + y >= h ? '/' : '\\') : (x - y <= h ? '\\' : '/');
    return x < h ? (y - x <= h ? '\\' : '/') : (x + y <= 3 * h ? '/' : '\\');
}

inline std::string row(std::int64_t h, std::int64_t y)
{
    std::string line;
    for (std::int64_t x = 0; x < 2 * h + 1; ++x)
        line += at(h, y, x);
    return line + '\n';
}

// For an odd count of 1 or more.
inline std::string figure(std::int64_t n)
{
    std::string all;
    for (std::int64_t y = 0; y < n; ++y)
        all += row((n - 1) / 2, y);
    return all;
}

} // namespace test
