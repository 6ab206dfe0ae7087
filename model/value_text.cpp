#include "model/value_text.h"

#include "model/powers_of_ten.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include <version>

namespace model {

namespace {

std::string g_separator = ".";

// ---------------------------------------------------------------- parsing

// Exponents of 5120 and beyond only occur negative (the written exponent stops
// below 5000); they give zero.
constexpr long long kZeroPower = 5120;
constexpr int kExponentStop = 500;

// A digit position, known not to be negative where it is used.
std::size_t at(int position) {
    return static_cast<std::size_t>(position);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void invalidText(const std::string& text) {
    throw NumericError("'" + text + "' is not a valid floating point value");
}

Extended scaleByPowerOfTen(Extended value, long long power) {
    const long long magnitude = power < 0 ? -power : power;
    if (power < 0 && magnitude >= kZeroPower) {
        return 0;
    }
    auto apply = [&](Extended factor) { value = power < 0 ? value / factor : value * factor; };
    apply(powers_of_ten::kPowersBelow32[static_cast<std::size_t>(magnitude % 32)]);
    if (const long long k = (magnitude / 32) % 16; k != 0) {
        apply(powers_of_ten::kPowersOf32[static_cast<std::size_t>(k)]);
    }
    if (const long long k = magnitude / 512; k != 0) {
        apply(powers_of_ten::kPowersOf512[static_cast<std::size_t>(k)]);
    }
    return value;
}

// ------------------------------------------------------ decimal digits

// A magnitude as decimal digits: value = 0.d1d2d3... x 10^point, so `point` is
// the number of digits before the decimal point (0 for 0.1 .. 0.99, -1 for
// 0.01 .. 0.099). No digits means zero.
struct DecimalDigits {
    std::string digits;
    int point = 0;
    bool isZero() const { return digits.empty(); }
};

#if !(defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L)
// A positive double as "d.ddddddddddddddddde[+-]x": its 18 most significant
// decimal digits, rounded to nearest with ties to even on the exact value
// (which a double always has: a whole number times a power of two), as
// printf's "%.17e" writes it.
std::string exactScientific(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    std::uint64_t whole = static_cast<std::uint64_t>(std::ldexp(fraction, 64 - 11));
    exponent -= 64 - 11; // value = whole x 2^exponent
    // The exact value as a whole number in base 10^9 (lowest first), times
    // 10^point: a power of five for each power of two below one.
    constexpr std::uint32_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs;
    for (; whole != 0; whole /= kBase) {
        limbs.push_back(static_cast<std::uint32_t>(whole % kBase));
    }
    const auto multiply = [&limbs](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry % kBase);
            carry /= kBase;
        }
        for (; carry != 0; carry /= kBase) {
            limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
        }
    };
    int point = 0;
    for (int twos = exponent; twos > 0; twos -= std::min(twos, 29)) {
        multiply(std::uint32_t{1} << std::min(twos, 29));
    }
    for (int fives = -exponent; fives > 0; fives -= std::min(fives, 13)) {
        std::uint32_t factor = 1;
        for (int i = std::min(fives, 13); i > 0; --i) {
            factor *= 5;
        }
        multiply(factor);
    }
    point = std::min(exponent, 0);
    std::string digits = std::to_string(limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        digits += std::string(9 - limb.size(), '0') + limb;
    }
    const int decimalExponent = static_cast<int>(digits.size()) - 1 + point;
    // To 18 digits: up where the rest is above half, or half and the last
    // kept digit odd.
    if (digits.size() > 18) {
        const char first = digits[18];
        const bool rest = digits.find_first_not_of('0', 19) != std::string::npos;
        const bool up = first > '5' || (first == '5' && (rest || (digits[17] - '0') % 2 == 1));
        digits.resize(18);
        int i = 17;
        for (; up && i >= 0 && digits[at(i)] == '9'; --i) {
            digits[at(i)] = '0';
        }
        if (up && i < 0) {
            return "1." + std::string(17, '0') + "e" + std::to_string(decimalExponent + 1);
        }
        if (up) {
            ++digits[at(i)];
        }
    }
    digits.resize(18, '0');
    return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(decimalExponent);
}
#endif

// The 18 most significant digits, the last rounded to nearest (ties to even
// on the exact binary value), trailing zeros dropped.
DecimalDigits eighteenDigits(double value) {
    DecimalDigits d;
    if (value == 0) {
        return d;
    }
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 17);
    const std::string text(buffer, result.ptr); // d.ddddddddddddddddde[+-]xx
#else
    // Where the C++ library has no floating-point to_chars (WebAssembly's),
    // the exact decimal value, rounded here the same way (and without the C
    // library's printf, which would double the page's program). A test
    // compares the two forms' texts with the desktop's over many values.
    const std::string text = exactScientific(std::fabs(value));
#endif
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) { // the digits, whatever the separator
        if (isDigit(text[i])) {
            d.digits += text[i];
        }
    }
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the first
// dropped one; a carry can add a digit in front (999.9996 -> 1000).
DecimalDigits cutDigits(const DecimalDigits& d, int keep) {
    if (d.isZero() || keep >= static_cast<int>(d.digits.size())) {
        return d;
    }
    if (keep < 0) {
        return {};
    }
    DecimalDigits r{d.digits.substr(0, at(keep)), d.point};
    if (d.digits[at(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && r.digits[at(i)] == '9') {
            r.digits[at(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++r.digits[at(i)];
        } else {
            r.digits.insert(r.digits.begin(), '1');
            ++r.point;
        }
    }
    while (!r.digits.empty() && r.digits.back() == '0') {
        r.digits.pop_back();
    }
    return r;
}

bool isPlaceholder(char c) {
    return c == '#' || c == '0';
}

} // namespace

void setDecimalSeparator(const std::string& separator) {
    if (separator.empty()) {
        g_separator = ".";
        return;
    }
    // The first character: its lead byte and any UTF-8 continuation bytes.
    std::size_t length = 1;
    while (length < separator.size() &&
           (static_cast<unsigned char>(separator[length]) & 0xC0) == 0x80) {
        ++length;
    }
    g_separator = separator.substr(0, length);
}

const std::string& decimalSeparator() {
    return g_separator;
}

Extended parseValue(const std::string& text) {
    return parseValue(text, g_separator);
}

Extended parseValue(const std::string& text, const std::string& sep) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    Extended value = 0;
    bool consumed = false;
    long long fractionDigits = 0;
    while (i < n && isDigit(text[i])) {
        value = value * 10;
        value = value + (text[i] - '0');
        consumed = true;
        ++i;
    }
    if (text.compare(i, sep.size(), sep) == 0) {
        i += sep.size();
        consumed = true;
        while (i < n && isDigit(text[i])) {
            value = value * 10;
            value = value + (text[i] - '0');
            ++fractionDigits;
            ++i;
        }
    }
    if (!consumed) {
        invalidText(text);
    }
    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        while (i < n && isDigit(text[i]) && exponent < kExponentStop) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        invalidText(text);
    }
    value = scaleByPowerOfTen(value, exponent - fractionDigits);
    if (value.isInfinite()) {
        invalidText(text);
    }
    return negative ? -value : value;
}

std::string generalForm(double value) {
    return generalForm(value, 15);
}

std::string generalForm(double value, int digits) {
    const DecimalDigits d = cutDigits(eighteenDigits(value), digits);
    if (d.isZero()) {
        return "0";
    }
    std::string out = value < 0 ? "-" : "";
    const int n = d.point;
    const int count = static_cast<int>(d.digits.size());
    if (n >= -3 && n <= 15) {
        if (n <= 0) {
            out += '0';
        } else {
            out += d.digits.substr(0, at(std::min(n, count)));
            out.append(at(std::max(0, n - count)), '0');
        }
        if (count > std::max(n, 0)) {
            out += g_separator;
            out.append(at(std::max(0, -n)), '0');
            out += d.digits.substr(at(std::max(n, 0)));
        }
        return out;
    }
    out += d.digits[0];
    if (count > 1) {
        out += g_separator + d.digits.substr(1);
    }
    out += 'E';
    out += std::to_string(n - 1);
    return out;
}

std::string patternForm(const std::string& pattern, double value) {
    const std::size_t dot = pattern.find('.');
    int integerPlaceholders = 0, fractionPlaceholders = 0;
    bool hasZeroPlaceholder = false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        if (isPlaceholder(pattern[k])) {
            (dot != std::string::npos && k > dot ? fractionPlaceholders : integerPlaceholders)++;
            hasZeroPlaceholder = hasZeroPlaceholder || pattern[k] == '0';
        }
    }

    const DecimalDigits exact = eighteenDigits(value);
    const DecimalDigits rounded = cutDigits(exact, exact.point + fractionPlaceholders);
    if (!rounded.isZero() && rounded.point > 18) {
        return generalForm(value);
    }

    // Integer and fraction digits of the rounded value, trailing zeros dropped.
    std::string integerDigits, fractionDigits;
    if (!rounded.isZero()) {
        const int n = rounded.point;
        const int count = static_cast<int>(rounded.digits.size());
        if (n > 0) {
            integerDigits = rounded.digits.substr(0, at(std::min(n, count)));
            integerDigits.append(at(std::max(0, n - count)), '0');
            fractionDigits = count > n ? rounded.digits.substr(at(n)) : "";
        } else {
            fractionDigits = std::string(at(-n), '0') + rounded.digits;
        }
    } else if (!hasZeroPlaceholder && !exact.isZero() && fractionPlaceholders > 0 &&
               exact.point == -fractionPlaceholders) {
        // A magnitude whose first digit falls just below the last placeholder
        // and rounds away still writes its zeros (0.0004 -> ".000").
        fractionDigits = std::string(at(fractionPlaceholders), '0');
    }

    std::string out = (value < 0 && !rounded.isZero()) ? "-" : "";
    const int length = static_cast<int>(integerDigits.size());
    int integerIndex = 0, fractionIndex = 0;
    bool separatorWritten = false;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char c = pattern[k];
        if (k == dot) {
            continue;
        }
        if (!isPlaceholder(c)) {
            out += c;
        } else if (dot == std::string::npos || k < dot) {
            const int digit = length - integerPlaceholders + integerIndex;
            if (integerIndex == 0 && digit > 0) {
                out += integerDigits.substr(0, at(digit));
            }
            if (digit >= 0) {
                out += integerDigits[at(digit)];
            } else if (c == '0') {
                out += '0';
            }
            ++integerIndex;
        } else {
            const bool hasDigit = fractionIndex < static_cast<int>(fractionDigits.size());
            if (hasDigit || c == '0') {
                if (!separatorWritten) {
                    out += g_separator;
                    separatorWritten = true;
                }
                out += hasDigit ? fractionDigits[at(fractionIndex)] : '0';
            }
            ++fractionIndex;
        }
    }
    return out;
}

std::string suffixForm(double value, const std::string& suffix) {
    return generalForm(value) + suffix;
}

} // namespace model
