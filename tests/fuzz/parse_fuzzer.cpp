// Fuzzes reading a typed value: any bytes, under either decimal separator.
// A text either parses, or is refused with the message quoting it whole; a
// parsed value either stores or overflows; what is stored shows in every form
// of the window and its general form reads back to nearly the same number.
//
//   cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DLADDER_FUZZ=ON
//   cmake --build build-fuzz --target parse_fuzzer
//   build-fuzz/tests/parse_fuzzer -max_total_time=600 corpus/

#include "model/value_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace model;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    setDecimalSeparator((data[0] & 1) != 0 ? "," : ".");
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    Extended value = 0;
    try {
        value = parseValue(text);
    } catch (const NumericError& error) {
        // The message is a C string: a NUL in the text (which nobody can
        // type, though a paste could bring one) ends it there.
        const std::string expected = "'" + text + "' is not a valid floating point value";
        require(std::string(error.what()) == expected.c_str());
        return 0;
    }
    require(!value.isNaN() && !value.isInfinite());

    double stored = 0;
    try {
        store(stored, value);
    } catch (const NumericError& error) {
        require(std::strcmp(error.what(), kOverflow) == 0);
        return 0;
    }

    const std::string general = generalForm(stored);
    double back = 0;
    store(back, parseValue(general));
    require(std::fabs(back - stored) <= 1e-14 * std::fabs(stored) || (back == 0 && stored == 0));
    for (const char* pattern : {"###.### K", "##.### K", "###.### V", "###.### ma", "###.###ma",
                                "###.### mw", "###.###mw", "0.00 V", "0.00 ma"}) {
        require(!patternForm(pattern, stored).empty());
    }
    require(suffixForm(stored, " K") == general + " K");
    return 0;
}
