#pragma once

#include <string>
#include <vector>

namespace Zemlo {

/** Reads comma-separated decimal numbers: one number for each field between commas, 0 for a
    field that does not begin with a number (after leading spaces), whatever follows a number in
    its field ignored. A comma at the very end opens no further field. */
std::vector<double> parseNumberList(const std::string& text);

/** Reads one ASCII decimal number (optional sign, digits, optional fraction and exponent) at
    start, which must point into a NUL-terminated text. Stores it in value and answers the
    position after it; when no number begins at start, answers start and leaves value alone. */
const char* parseNumber(const char* start, double& value);

} // namespace Zemlo
