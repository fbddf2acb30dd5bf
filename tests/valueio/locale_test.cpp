// The library under a caller's locale whose decimal separator is a comma:
// it reads and writes a point all the same, in rounding to nearest and in
// every other rounding mode, where its texts are the C library's.
#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <string>

#include <valueio/valueio.h>

#include "comma_locale.h"
#include "console.h"

namespace {

template <class T>
T answered(const std::string& answer, const char* spec) {
    feed(answer);
    T x = 0.25;
    captured([&] { valueio::vin("D", &x, spec, 0.25, "in"); });
    return x;
}

}  // namespace

TEST(locale, ACommaLocaleChangesNoTextAndNoAnswer) {
    const shownas values[] = {{2.5, "lf", ""},     {1.0 / 3, "lf", ""},    {12500, "le", ""},
                              {0.00047, "lg", ""}, {1234.5, "%8.2lf", ""}, {-3.2e-7, "le", ""},
                              {0.1, "lE", ""}};
    const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    std::string texts[std::size(modes)][std::size(values)];
    for (std::size_t m = 0; m < std::size(modes); ++m) {
        if (std::fesetround(modes[m]) != 0) continue;
        for (std::size_t v = 0; v < std::size(values); ++v)
            texts[m][v] = shown(values[v].value, values[v].spec);
    }
    std::fesetround(FE_TONEAREST);
    if (!comma_locale()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    for (std::size_t m = 0; m < std::size(modes); ++m) {
        if (std::fesetround(modes[m]) != 0) continue;
        for (std::size_t v = 0; v < std::size(values); ++v)
            EXPECT_EQ(shown(values[v].value, values[v].spec), texts[m][v]) << values[v].spec << " mode " << m;
    }
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(answered<double>("1.5\n", "lf"), 1.5);
    EXPECT_EQ(answered<double>("1,5\n", "lf"), 1);
    EXPECT_EQ(answered<float>("2.5\n", "f"), 2.5f);
    std::setlocale(LC_ALL, "C");
}
