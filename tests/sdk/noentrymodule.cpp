// A shared library in the bundle layout that lacks the VST 3 entry points.

extern "C" __attribute__ ((visibility ("default"))) int sorvaneNotAnEntryPoint ()
{
    return 0;
}
