// The two classes as a host reads and makes them through the built module's factory.

#include "recordfield.h"
#include "referencecount.h"

#include "hosting/moduleloader.h"

#include "plugin/identifiers.h"
#include "pluginterfaces/base/fstrdefs.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/vsttypes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Steinberg;
using Zemlo::Hosting::ModuleLoader;

namespace Zemlo::Testing {
namespace {

using WideString = std::basic_string<char16>;

// Widens each char to one char16 unit, which reproduces the text only while it is ASCII; used to
// compare the Unicode record's sdkVersion with the narrow SDK constant.
WideString asciiToWide(const char* text)
{
    return WideString(text, text + std::strlen(text));
}

// Copies all sizeof(TUID) bytes into a string, so EXPECT_EQ compares ids by value and prints both
// sides on failure.
std::string bytesOf(const TUID id)
{
    return std::string(id, sizeof(TUID));
}

// Goes through toTUID so that an FUID and the raw TUID a factory writes give the same bytes and
// compare equal.
std::string bytesOf(const FUID& id)
{
    TUID tuid;
    id.toTUID(tuid);
    return bytesOf(tuid);
}

// What one class should report in each of the three record forms; cid is held by reference, so the
// identifier it names must outlive the instance.
struct ExpectedClass
{
    const FUID& cid;
    const char* category;
    const char* name;
    const char16* wideName;
    uint32 classFlags;
    const char* subCategories;
};

const ExpectedClass kProcessorClass{Zemlo::SorvaneProcessorUID, "Audio Module Class", "Sorvane",
                                    STR16("Sorvane"),           Vst::kDistributable,  "Fx|Modulation"};
const ExpectedClass kControllerClass{Zemlo::SorvaneControllerUID,
                                     "Component Controller Class",
                                     "SorvaneController",
                                     STR16("SorvaneController"),
                                     0,
                                     ""};

// Each test loads the bundle anew and queries its factory for IPluginFactory3, the form that
// reports all three record types.
class FactoryClasses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so the bodies use
        // factory3 without checking it.
        ASSERT_TRUE(loader.isLoaded()) << loader.errorMessage();
        factory3 = loader.factory();
        ASSERT_TRUE(factory3);
    }

    // An ASSERT here returns from this helper only: a failed getClassInfo skips the later forms
    // for this index, while the calling test goes on to the next index.
    void expectClassAt(int32 index, const ExpectedClass& expected)
    {
        SCOPED_TRACE(expected.name);
        PClassInfo info;
        ASSERT_EQ(factory3->getClassInfo(index, &info), kResultOk);
        EXPECT_EQ(bytesOf(info.cid), bytesOf(expected.cid));
        EXPECT_EQ(info.cardinality, PClassInfo::kManyInstances);
        EXPECT_STREQ(info.category, expected.category);
        EXPECT_STREQ(info.name, expected.name);

        PClassInfo2 info2;
        ASSERT_EQ(factory3->getClassInfo2(index, &info2), kResultOk);
        EXPECT_EQ(bytesOf(info2.cid), bytesOf(expected.cid));
        EXPECT_EQ(info2.cardinality, 0x7FFFFFFF);
        EXPECT_STREQ(info2.category, expected.category);
        EXPECT_STREQ(info2.name, expected.name);
        EXPECT_EQ(info2.classFlags, expected.classFlags);
        EXPECT_STREQ(info2.subCategories, expected.subCategories);
        EXPECT_STREQ(info2.vendor, "");
        EXPECT_STREQ(info2.version, "1.1.0.0");
        // The version of the SDK the module is built with, as that SDK states it.
        EXPECT_STREQ(info2.sdkVersion, kVstVersionString);

        PClassInfoW infoW;
        ASSERT_EQ(factory3->getClassInfoUnicode(index, &infoW), kResultOk);
        EXPECT_EQ(bytesOf(infoW.cid), bytesOf(expected.cid));
        EXPECT_EQ(infoW.cardinality, 0x7FFFFFFF);
        EXPECT_STREQ(infoW.category, expected.category);
        // In the Unicode record only name, vendor, version and sdkVersion are wide; category and
        // subCategories stay narrow, hence the mix of STREQ and fieldText.
        EXPECT_TRUE(fieldText(infoW.name) == expected.wideName);
        EXPECT_EQ(infoW.classFlags, expected.classFlags);
        EXPECT_STREQ(infoW.subCategories, expected.subCategories);
        EXPECT_TRUE(fieldText(infoW.vendor).empty());
        EXPECT_TRUE(fieldText(infoW.version) == STR16("1.1.0.0"));
        EXPECT_TRUE(fieldText(infoW.sdkVersion) == asciiToWide(kVstVersionString));
    }

    ModuleLoader loader{SORVANE_BUNDLE};
    FUnknownPtr<IPluginFactory3> factory3;
};

TEST_F(FactoryClasses, ListsTheProcessorAtIndexZeroAndTheControllerAtIndexOne)
{
    // The count is checked first, so that two passing index lookups cannot hide extra classes.
    ASSERT_EQ(factory3->countClasses(), 2);
    expectClassAt(0, kProcessorClass);
    expectClassAt(1, kControllerClass);
}

TEST_F(FactoryClasses, RefusesIndicesOutsideTheListInEveryForm)
{
    // 2 is one past the last class and -1 is on the negative side; each must be refused in all
    // three forms.
    for (int32 index : {2, -1}) {
        SCOPED_TRACE(index);
        PClassInfo info;
        PClassInfo2 info2;
        PClassInfoW infoW;
        EXPECT_EQ(factory3->getClassInfo(index, &info), kInvalidArgument);
        EXPECT_EQ(factory3->getClassInfo2(index, &info2), kInvalidArgument);
        EXPECT_EQ(factory3->getClassInfoUnicode(index, &infoW), kInvalidArgument);
    }
}

// One createInstance request and whether it must succeed; iid refers to an interface id that the
// SDK defines as a static member.
struct CreateCase
{
    const char* label;
    FUID cid;
    const FUID& iid;
    bool made;
};

TEST_F(FactoryClasses, CreatesEachClassOnlyAsTheInterfacesItHas)
{
    // An id that matches neither listed class, so every interface requested for it must be
    // refused.
    const FUID foreignClass(0x01234567, 0x89ABCDEF, 0x01234567, 0x89ABCDEF);
    const CreateCase cases[] = {
        {"processor as IComponent", Zemlo::SorvaneProcessorUID, Vst::IComponent::iid, true},
        {"processor as IAudioProcessor", Zemlo::SorvaneProcessorUID, Vst::IAudioProcessor::iid, true},
        {"processor as IEditController", Zemlo::SorvaneProcessorUID, Vst::IEditController::iid, false},
        {"controller as IComponent", Zemlo::SorvaneControllerUID, Vst::IComponent::iid, false},
        {"controller as IAudioProcessor", Zemlo::SorvaneControllerUID, Vst::IAudioProcessor::iid, false},
        {"controller as IEditController", Zemlo::SorvaneControllerUID, Vst::IEditController::iid, true},
        {"foreign class as IComponent", foreignClass, Vst::IComponent::iid, false},
        {"foreign class as IAudioProcessor", foreignClass, Vst::IAudioProcessor::iid, false},
        {"foreign class as IEditController", foreignClass, Vst::IEditController::iid, false},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.label);
        TUID cid;
        c.cid.toTUID(cid);
        void* object = &cid; // anything but null, to see the factory clear it
        const tresult result = factory3->createInstance(cid, c.iid, &object);
        if (!c.made) {
            // A refused interface destroys the object made for the request at once; the
            // AddressSanitizer build's leak check would report one that stayed alive.
            EXPECT_EQ(result, kNoInterface);
            EXPECT_EQ(object, nullptr);
            continue;
        }
        ASSERT_EQ(result, kResultOk);
        ASSERT_NE(object, nullptr);
        // Every VST interface derives from FUnknown, so the pointer can be used this way whichever
        // iid was requested.
        auto* instance = static_cast<FUnknown*>(object);
        // The host holds the only reference: its release destroys the object.
        EXPECT_EQ(referenceCount(instance), 1u);
        // A result of 0 shows that this single release destroyed the object, matching the count of
        // 1 just read.
        EXPECT_EQ(instance->release(), 0u);
    }
}

// The controller id the processor names must equal both the factory's record at index 1 and the
// known controller identifier.
TEST_F(FactoryClasses, ProcessorNamesTheControllerListedAtIndexOne)
{
    PClassInfo2 controllerInfo;
    ASSERT_EQ(factory3->getClassInfo2(1, &controllerInfo), kResultOk);

    TUID processorId;
    Zemlo::SorvaneProcessorUID.toTUID(processorId);
    Vst::IComponent* component = nullptr;
    ASSERT_EQ(
        factory3->createInstance(processorId, Vst::IComponent::iid, reinterpret_cast<void**>(&component)),
        kResultOk);
    ASSERT_NE(component, nullptr);

    // Zero-filled, so a call that writes nothing leaves known bytes instead of stack contents.
    TUID controllerId{};
    EXPECT_EQ(component->getControllerClassId(controllerId), kResultOk);
    EXPECT_EQ(bytesOf(controllerId), bytesOf(controllerInfo.cid));
    EXPECT_EQ(bytesOf(controllerId), bytesOf(Zemlo::SorvaneControllerUID));
    // The checks above are EXPECTs, so this release runs even when the ids differ.
    component->release();
}

} // namespace
} // namespace Zemlo::Testing
