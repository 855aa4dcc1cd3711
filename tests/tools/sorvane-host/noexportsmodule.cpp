// A shared library in the bundle layout that exports none of the VST 3 entry points: what the
// host must refuse as "no VST 3 module".

extern "C" __attribute__((visibility("default"))) int sorvaneNotAPlugIn()
{
    return 0;
}
