// A small VST 3 module for the loader tests. Its factory offers two classes that answer an
// IBStream holding text: the journal of the module's initialisers and terminators, and the
// module path that the module entry recorded. The tests read both through the factory as a
// host would, so nothing but the module's three entry points needs to be exported.

#include "sdktestmoduleids.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/main/moduleinit.h"
#include "public.sdk/source/main/pluginfactory.h"

#include <new>
#include <string>

using namespace Steinberg;

namespace Zemlo::Testing {
namespace {

std::string& journal()
{
    static std::string text;
    return text;
}

void note(const char* event)
{
    journal() += event;
    journal() += ';';
}

// Defined out of priority order on purpose: the entry must sort them.
ModuleInitializer lateInit([] { note("init:late"); }, 200);
ModuleInitializer earlyInit([] { note("init:early"); }, 100);
ModuleTerminator lateTerm([] { note("term:late"); }, 200);
ModuleTerminator earlyTerm([] { note("term:early"); }, 100);

FUnknown* textStream(const std::string& text)
{
    auto* stream = new (std::nothrow) MemoryStream;
    if (stream == nullptr)
        return nullptr;
    int32 written = 0;
    stream->write(const_cast<char*>(text.data()), static_cast<int32>(text.size()), &written);
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    return stream;
}

FUnknown* PLUGIN_API createJournalStream(void*)
{
    return textStream(journal());
}

FUnknown* PLUGIN_API createModulePathStream(void*)
{
    return textStream(getPlatformModulePath());
}

void registerTextClass(CPluginFactory& factory, const FUID& cid, const char8* name,
                       CPluginFactory::CreateFunction create)
{
    TUID tuid;
    cid.toTUID(tuid);
    const PClassInfo info(tuid, PClassInfo::kManyInstances, "Text", name);
    factory.registerClass(&info, create);
}

} // namespace
} // namespace Zemlo::Testing

using namespace Zemlo::Testing;

SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    if (gPluginFactory != nullptr) {
        gPluginFactory->addRef();
        return gPluginFactory;
    }
    static const PFactoryInfo info("Sorvane SDK tests", "", "", PFactoryInfo::kUnicode);
    gPluginFactory = new (std::nothrow) CPluginFactory(info);
    if (gPluginFactory == nullptr)
        return nullptr;
    registerTextClass(*gPluginFactory, JournalClassUID, "Journal", createJournalStream);
    registerTextClass(*gPluginFactory, ModulePathClassUID, "ModulePath", createModulePathStream);
    return gPluginFactory;
}
