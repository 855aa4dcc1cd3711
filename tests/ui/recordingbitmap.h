#pragma once

#include "vstgui/lib/cbitmap.h"

#include <ostream>
#include <string>
#include <vector>

namespace Zemlo::Testing {

/** One call of CBitmap::draw. */
struct BitmapDraw
{
    std::string bitmap;
    VSTGUI::CRect rect;
    VSTGUI::CPoint offset;
    float alpha;

    bool operator==(const BitmapDraw& other) const
    {
        return bitmap == other.bitmap && rect == other.rect && offset == other.offset && alpha == other.alpha;
    }
};

inline std::ostream& operator<<(std::ostream& out, const BitmapDraw& d)
{
    return out << d.bitmap << " into " << d.rect.left << ", " << d.rect.top << ", " << d.rect.right << ", "
               << d.rect.bottom << " from " << d.offset.x << ", " << d.offset.y << " alpha " << d.alpha;
}

/** A bitmap of a given size that records where it is asked to draw, into a log it shares with
    the other bitmaps of a test. */
class RecordingBitmap : public VSTGUI::CBitmap
{
public:
    RecordingBitmap(std::string name, VSTGUI::CCoord width, VSTGUI::CCoord height,
                    std::vector<BitmapDraw>& log)
        : CBitmap(width, height), name(std::move(name)), log(log)
    {}

    void draw(VSTGUI::CDrawContext*, const VSTGUI::CRect& rect, const VSTGUI::CPoint& offset,
              float alpha) override
    {
        log.push_back({name, rect, offset, alpha});
    }

private:
    std::string name;
    std::vector<BitmapDraw>& log;
};

} // namespace Zemlo::Testing
