/*
 * Copies everything a factory reports into a FactorySnapshot and compares two snapshots byte for
 * byte. takeSnapshot queries the factory once for IPluginFactory2 and once for IPluginFactory3. It
 * then appends one record per class index to each of the three vectors. When a form is missing,
 * that record is left as constructed, so the vectors stay the same length and aligned by index.
 */
#include "factorysnapshot.h"

#include "pluginterfaces/base/funknown.h"

#include <cstring>

using namespace Steinberg;

namespace Zemlo::Testing {

namespace {

template <typename Record>
bool sameBytes(const std::vector<Record>& a, const std::vector<Record>& b)
{
    // The sizes must match first; two empty vectors count as equal without reading data(), which
    // may be null for them.
    return a.size() == b.size()
        && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Record)) == 0);
}

} // namespace

FactorySnapshot takeSnapshot(IPluginFactory& factory)
{
    FactorySnapshot snapshot;
    factory.getFactoryInfo(&snapshot.info);

    FUnknownPtr<IPluginFactory2> factory2(&factory);
    FUnknownPtr<IPluginFactory3> factory3(&factory);
    const int32 count = factory.countClasses();
    for (int32 i = 0; i < count; ++i) {
        snapshot.classes.emplace_back();
        factory.getClassInfo(i, &snapshot.classes.back());
        snapshot.classes2.emplace_back();
        if (factory2)
            factory2->getClassInfo2(i, &snapshot.classes2.back());
        snapshot.classesW.emplace_back();
        if (factory3)
            factory3->getClassInfoUnicode(i, &snapshot.classesW.back());
    }
    return snapshot;
}

bool operator==(const FactorySnapshot& a, const FactorySnapshot& b)
{
    return std::memcmp(&a.info, &b.info, sizeof(PFactoryInfo)) == 0 && sameBytes(a.classes, b.classes)
        && sameBytes(a.classes2, b.classes2) && sameBytes(a.classesW, b.classesW);
}

} // namespace Zemlo::Testing
