/*
 * Reads an automation file into parameter events sorted by sample position. Each line that is
 * neither blank nor a comment is split at its first space or tab. The part before becomes a time
 * rounded to the nearest sample at the given rate, and the rest is resolved as an assignment
 * against the controller. The first faulty line aborts the read with the path and line number in
 * front of its message.
 */
#include "automationfile.h"

#include "filebytes.h"
#include "quotedtext.h"
#include "utf16text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace Zemlo::Host {

namespace {

// Room for about a million changes, far more than any render needs.
constexpr std::size_t kMostAutomationBytes = 64 << 20;

AutomationEvent readLine(const std::string& line, Steinberg::Vst::IEditController& controller,
                         double sampleRate)
{
    // The line is already trimmed, so the time runs from its first character to the first space or
    // tab.
    const auto timeEnd = line.find_first_of(" \t");
    if (timeEnd == std::string::npos)
        throw std::runtime_error("expected SECONDS TITLE=VALUE");
    const std::string time = line.substr(0, timeEnd);
    char* end = nullptr;
    const double seconds = std::strtod(time.c_str(), &end);
    // The whole token must parse, so "2.5s" fails because end stops at 's'. Negative, infinite and
    // NaN times are refused.
    if (end == time.c_str() || *end != '\0' || !std::isfinite(seconds) || seconds < 0.0)
        throw std::runtime_error(quoted(time) + " is not a time in seconds of 0 or more");
    // Rounding is half-up: 0.0001 s at 44100 Hz gives floor(4.41 + 0.5) = 4.
    const double position = std::floor(seconds * sampleRate + 0.5);
    // This bound keeps the value within the range of int64, whose maximum is about 9.22e18, before
    // the cast.
    if (position > 9.0e18)
        throw std::runtime_error("the time " + quoted(time) + " is too far away");
    return {static_cast<Steinberg::int64>(position), resolveAssignment(controller, line.substr(timeEnd + 1))};
}

} // namespace

std::vector<AutomationEvent>
readAutomationFile(const std::string& path, Steinberg::Vst::IEditController& controller, double sampleRate)
{
    const std::vector<char> bytes = readFileBytes(path, "automation file", kMostAutomationBytes);
    std::istringstream file(std::string(bytes.begin(), bytes.end()));
    std::vector<AutomationEvent> events;
    std::string line;
    // Skipped lines are counted too, so a reported number matches the line in the file.
    for (int number = 1; std::getline(file, line); ++number) {
        // Dropping the carriage return lets files with CRLF line ends read like LF ones.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        try {
            events.push_back(readLine(content, controller, sampleRate));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path + " line " + std::to_string(number) + ": " + error.what());
        }
    }
    // A stable sort keeps events at the same sample position in file order.
    std::stable_sort(events.begin(), events.end(), [](const AutomationEvent& a, const AutomationEvent& b) {
        return a.samplePosition < b.samplePosition;
    });
    return events;
}

} // namespace Zemlo::Host
