#pragma once

// Quick formatting of the plain printf directives that plan texts and the
// property export use most ("%d", "%4d", "%08d", "%08x", "%.2f", "%2.1f"), without
// building a stream for each number. The figures are the ones the C
// library's printf gives in the C locale. Any other directive (flags, hex,
// "%g", positional arguments, a count that does not match) is left to the
// full formatter: TryFormat then answers false and writes nothing.
// (Upper-case "%X" is one of those.)

#include <span>
#include <string>

namespace PlainFormat {

// One value handed to a format: an int or a double.
struct Value {
    explicit Value(int n)
        : nValue(n)
    {
    }
    explicit Value(double d)
        : bDouble(true)
        , dValue(d)
    {
    }

    bool bDouble = false;
    int nValue = 0;
    double dValue = 0.0;
};

// value in decimal, as "%d" gives it.
void AppendInt(std::wstring& out, int value);

// value with the given number of decimals, as "%.Nf" gives it. False (and
// nothing written) for a value that is not finite or a count outside 0..40.
bool AppendFixed(std::wstring& out, double value, int decimals);

bool TryFormat(const std::wstring& format, std::span<const Value> values, std::wstring& out);

} // namespace PlainFormat
