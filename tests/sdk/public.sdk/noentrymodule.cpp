// A shared library in the bundle layout that lacks the VST 3 entry points.

#include "pluginterfaces/base/fplatform.h"

extern "C" SMTG_EXPORT_SYMBOL int sorvaneNotAnEntryPoint()
{
    return 0;
}
