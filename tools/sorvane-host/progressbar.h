#pragma once

// A one-line progress bar on standard error, drawn only when standard error is a terminal and the
// job is long enough to wait for; otherwise every call does nothing.

#include <cstdint>

namespace Zemlo::Host {

class ProgressBar
{
public:
    // total: the amount of work; shown: whether to draw at all.
    ProgressBar(std::int64_t total, bool shown);
    ~ProgressBar();

    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void update(std::int64_t done);

    // True when standard error is a terminal.
    static bool canDraw();

private:
    void draw(int percent);

    std::int64_t total;
    bool shown;
    int lastPercent = -1;
};

} // namespace Zemlo::Host
