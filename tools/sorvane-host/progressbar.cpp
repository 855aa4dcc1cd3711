/*
 * Draws a percentage bar on one line of standard error. It redraws only when the whole percentage
 * changes, and the destructor ends that line if anything was drawn.
 */
#include "progressbar.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace Zemlo::Host {

namespace {

constexpr int kBarWidth = 40;

} // namespace

// A total of 0 or less hides the bar, which also keeps update from dividing by zero.
ProgressBar::ProgressBar(std::int64_t total, bool shown) : total(total), shown(shown && total > 0) {}

ProgressBar::~ProgressBar()
{
    if (shown && lastPercent >= 0)
        std::fputc('\n', stderr);
}

bool ProgressBar::canDraw()
{
    return isatty(STDERR_FILENO) == 1;
}

void ProgressBar::update(std::int64_t done)
{
    if (!shown)
        return;
    // For example, done 250 of a total of 1000 gives 25%, and draw fills 25 × 40 / 100 = 10 of the
    // 40 cells.
    const int percent = static_cast<int>(done >= total ? 100 : done * 100 / total);
    if (percent != lastPercent)
        draw(percent);
}

void ProgressBar::draw(int percent)
{
    lastPercent = percent;
    const int filled = percent * kBarWidth / 100;
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#')
        + std::string(static_cast<std::size_t>(kBarWidth - filled), '.');
    std::fprintf(stderr, "\r[%s] %3d%%", bar.c_str(), percent);
    std::fflush(stderr);
}

} // namespace Zemlo::Host
