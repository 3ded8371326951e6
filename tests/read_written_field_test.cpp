// SPDX-License-Identifier: MIT
// Written real fields read back: the reading that knows the field's Fw.d finds
// the same value, printed text and form as the general reading, for the plain
// form it reads itself and for every form it leaves to the general reading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "format/read_fixed.h"

namespace {

struct Case {
    const char* field;  // 8 characters, read as F8.4 and F8.2
    text::WrittenField form;
    const char* printed;
    float value;  // NaN: not a value
};

constexpr float none = NAN;

const Case cases[] = {
    {"  2.6000", text::WrittenField::value, "2.6000", 2.6f},
    {" -0.0332", text::WrittenField::value, "-0.0332", -0.0332f},
    {"   .1234", text::WrittenField::value, ".1234", 0.1234f},
    {"  -.1234", text::WrittenField::value, "-.1234", -0.1234f},
    {"999.9999", text::WrittenField::value, "999.9999", 999.9999f},
    {"  273.59", text::WrittenField::value, "273.59", 273.59f},
    {"99999.99", text::WrittenField::value, "99999.99", 99999.99f},
    {"-9999.99", text::WrittenField::value, "-9999.99", -9999.99f},
    {"   0.000", text::WrittenField::value, "0.000", 0.0f},  // point one place off: the general reading
    {"  1.0E+3", text::WrittenField::value, "1.0E+3", 1000.0f},
    {"********", text::WrittenField::stars, "", none},
    {"  2.6 00", text::WrittenField::bad, "", none},
    {"  2..600", text::WrittenField::bad, "", none},
    {" - 2.600", text::WrittenField::bad, "", none},
    {"  2.600x", text::WrittenField::bad, "", none},
    {"        ", text::WrittenField::bad, "", none},
};

template <std::size_t Decimals>
void expect_same_as_general(const Case& c) {
    SCOPED_TRACE(std::string("\"") + c.field + "\" as F8." + std::to_string(Decimals));
    std::string_view general_printed, fixed_printed;
    float general_value = none, fixed_value = none;
    const auto general = text::read_written_field(c.field, general_printed, general_value);
    const auto fixed = text::read_fixed_field<8, Decimals>(c.field, fixed_printed, fixed_value);
    EXPECT_EQ(fixed, general);
    EXPECT_EQ(fixed, c.form);
    if (c.form != text::WrittenField::value) return;
    EXPECT_EQ(fixed_printed, c.printed);
    EXPECT_EQ(general_printed, c.printed);
    EXPECT_EQ(fixed_value, c.value);
    EXPECT_EQ(std::signbit(fixed_value), std::signbit(c.value));
    EXPECT_EQ(fixed_value, general_value);
}

TEST(ReadWrittenField, FixedPlaceReadingAgreesWithTheGeneralReading) {
    for (const Case& c : cases) {
        expect_same_as_general<4>(c);
        expect_same_as_general<2>(c);
    }
}

}  // namespace
