#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace VSTGUI {

//------------------------------------------------------------------------
/** Strict text-to-number conversions shared by the attribute getters and the description
 *  readers: each answers false, leaving the output untouched, unless the whole text (blanks
 *  around it aside) is one number of the kind asked for. */
namespace UIAttributeText {

bool toInteger (const std::string& text, int32_t& value);
bool toDouble (const std::string& text, double& value);
/** comma separated doubles; exactly count of them */
bool toDoubleList (const std::string& text, size_t count, double* values);
/** the shortest text that reads back as the same double */
std::string fromDouble (double value);
/** the shortest text that reads back as the same float */
std::string fromFloat (float value);
/** the values as comma separated texts: "1, 2.5" */
std::string fromDoubleList (std::initializer_list<double> values);

} // UIAttributeText
} // VSTGUI
