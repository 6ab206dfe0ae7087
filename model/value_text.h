#pragma once

// How numbers become text and text becomes numbers, everywhere in the window.
// The decimal separator is the user's (see setDecimalSeparator); the thousands
// separator is never written nor accepted. Examples with "." as separator:
//
//   parseValue(" 12.5 ")          -> 12.5        parseValue("5e")  -> 5
//   parseValue("12.5 K")          -> NumericError "'12.5 K' is not a valid floating point value"
//   generalForm(13.7)             -> "13.7"      generalForm(0.00001)      -> "1E-5"
//   generalForm(2.0 / 3)          -> "0.666666666666667"
//   patternForm("###.### K", 0.5) -> ".5 K"      patternForm("0.00 V", 0.5) -> "0.50 V"
//   patternForm("###.### K", 0)   -> " K"        patternForm("###.### K", 1E18) -> "1E18"
//   suffixForm(18, " V")          -> "18 V"

#include "model/arithmetic.h"

#include <string>

namespace model {

// The separator in use; a multi-character one is cut to its first character
// (a whole UTF-8 sequence). The start-up state is ".".
void setDecimalSeparator(const std::string& separator);
const std::string& decimalSeparator();

// Blanks, optional sign, digits with at most one separator, optional exponent
// ("E"/"e", sign, then digits read one at a time while the exponent so far is
// below 500, so at most 4999), blanks. The value is formed in extended
// precision; storing it is the caller's job (which faults on a magnitude
// beyond the double range).
Extended parseValue(const std::string& text);
// The same with a given separator instead of the user's.
Extended parseValue(const std::string& text, const std::string& separator);

// Shortest text of up to 15 significant digits; scientific below 0.0001 and
// from 1E15 on, with no "+" in the exponent.
std::string generalForm(double value);
// The same with up to `digits` significant digits (1 to 17).
std::string generalForm(double value, int digits);

// A single-section pattern of "#" and "0" placeholders, one ".", and literal
// characters copied where they stand.
std::string patternForm(const std::string& pattern, double value);

// The general form followed by suffix.
std::string suffixForm(double value, const std::string& suffix);

} // namespace model
