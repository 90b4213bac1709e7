#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvarvin {

// Decimal text with `separator` as the only decimal mark: optional blanks, an optional sign,
// digits with at most one separator, an optional exponent. Anything else (a second separator,
// a lone sign, hex, "inf", "nan", a value beyond the double range) gives nothing.
std::optional<double> parseDecimalText(std::string_view text, char separator);

// The measurement field rule: every "." becomes ",", then the text is read with the decimal
// comma. Throws Error("'<converted text>' is not a valid floating point value").
// The caller treats an empty text as 0 before calling.
double parseMeasurementText(std::string_view text);

// A whole number as the settings file and the settings fields hold it: optional blanks and
// sign, decimal digits or "$"/"0x" hexadecimal, within 32 bits.
std::optional<std::int32_t> parseIntegerText(std::string_view text);

// The settings fields' whole-number rule: every "." becomes ",", then the text must be decimal
// digits, with optional leading blanks and sign, within 32 bits (so "2.5", "2,5", "1e3" and
// "$10" are refused). Throws Error("'<converted text>' is not a valid integer value").
// The caller treats an empty text as 0 before calling.
std::int32_t parseIntegerFieldText(std::string_view text);

// The shortest text that reads back to the same double, with `separator` as decimal mark
// (2.1 -> "2,1", 10 -> "10", 0.02 -> "0,02").
std::string formatShortest(double value, char separator = ',');

// How a message shows a text the user typed: its first `count` characters (UTF-8; a byte that
// starts no character counts as one), followed by "…" when the text is longer.
std::string echoText(std::string_view text, std::size_t count = 40);

}  // namespace kvarvin
