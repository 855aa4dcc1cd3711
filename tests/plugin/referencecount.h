#pragma once

// The reference count of a live object, read through addRef and release.

#include "pluginterfaces/base/funknown.h"

namespace Zemlo::Testing {

inline Steinberg::uint32 referenceCount(Steinberg::FUnknown* object)
{
    object->addRef();
    return object->release();
}

} // namespace Zemlo::Testing
