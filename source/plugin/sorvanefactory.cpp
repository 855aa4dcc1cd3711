#include "plugin/sorvanefactory.h"

#include "controller/sorvanecontroller.h"
#include "plugin/identifiers.h"
#include "plugin/sorvaneprocessor.h"
#include "plugin/version.h"
#include "pluginterfaces/vst/vsttypes.h"
#include "public.sdk/source/main/pluginfactory.h"

#include <atomic>
#include <mutex>
#include <new>
#include <system_error>

using namespace Steinberg;

namespace Zemlo {

namespace {

// Hosts may ask for the factory on several threads at once. Every test of the factory pointer,
// every making of a factory and every release of one happens under this lock, so that no caller
// adds a reference to a factory that another thread is destroying. std::mutex is constant-
// initialised, so it is ready before any host can call in.
std::mutex factoryMutex;

std::atomic<int> classRecordsBuilt{0};

const PFactoryInfo kFactoryInfo(SORVANE_VENDOR, SORVANE_VENDOR_URL, SORVANE_VENDOR_EMAIL,
                                PFactoryInfo::kUnicode);

constexpr const char8* kClassVersion = SORVANE_VERSION_STR;
// The version of the SDK this module is compiled against, as that SDK states it.
constexpr const char8* kSdkVersion = kVstVersionString;

PClassInfo2 processorClassInfo(const TUID cid)
{
    ++classRecordsBuilt;
    return PClassInfo2(cid, PClassInfo::kManyInstances, "Audio Module Class", "Sorvane", Vst::kDistributable,
                       "Fx|Modulation", nullptr, kClassVersion, kSdkVersion);
}

PClassInfo2 controllerClassInfo(const TUID cid)
{
    ++classRecordsBuilt;
    return PClassInfo2(cid, PClassInfo::kManyInstances, "Component Controller Class", "SorvaneController", 0,
                       nullptr, nullptr, kClassVersion, kSdkVersion);
}

// The SDK's factory with its release under the module's factory lock: the decrement, and on the
// last reference the clearing of the factory pointer and the destruction, happen while no
// GetPluginFactory can look at the pointer.
class SorvaneFactory : public CPluginFactory
{
public:
    using CPluginFactory::CPluginFactory;

    uint32 PLUGIN_API release() override
    {
        std::lock_guard<std::mutex> lock(factoryMutex);
        return CPluginFactory::release();
    }
};

// Index 0 the processor, index 1 the controller: the order of registration fixes the indices.
// Registration copies the records, so the factory does not depend on them afterwards; a refused
// registration leaves the class missing, which the host sees as a class it cannot find.
void registerClasses(CPluginFactory& factory)
{
    TUID processorId;
    SorvaneProcessorUID.toTUID(processorId);
    static const PClassInfo2 processorClass = processorClassInfo(processorId);
    factory.registerClass(&processorClass, SorvaneProcessor::createInstance, nullptr);

    TUID controllerId;
    SorvaneControllerUID.toTUID(controllerId);
    static const PClassInfo2 controllerClass = controllerClassInfo(controllerId);
    factory.registerClass(&controllerClass, SorvaneController::createInstance, nullptr);
}

IPluginFactory* acquireFactory()
{
    std::lock_guard<std::mutex> lock(factoryMutex);
    if (gPluginFactory != nullptr) {
        gPluginFactory->addRef();
        return gPluginFactory;
    }
    // The new factory's initial reference is the caller's.
    auto* factory = new (std::nothrow) SorvaneFactory(kFactoryInfo);
    if (factory == nullptr)
        return nullptr;
    gPluginFactory = factory;
    registerClasses(*factory);
    return factory;
}

} // namespace

int classRecordBuildCount()
{
    return classRecordsBuilt.load();
}

} // namespace Zemlo

SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    // Taking the lock is the one step that can throw; the host then gets no factory instead of
    // an exception across the module boundary.
    try {
        return Zemlo::acquireFactory();
    } catch (const std::system_error&) {
        return nullptr;
    }
}
