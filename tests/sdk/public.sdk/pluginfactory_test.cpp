/*
 * Tests the SDK's CPluginFactory: factory information, interface queries, the three forms of class
 * record, registration, removal, instance creation and reference counting. The fixture registers
 * one class in each record form. All three use createCounted with a shared Lifetimes, so tests can
 * count the objects made and destroyed through the factory. idOf builds a distinct class id from
 * an index, so the id answered at an index can be compared with the one registered there. The
 * lifetime tests use factories of their own to check that gPluginFactory is cleared only by the
 * last release of the factory it points at.
 */
#include "public.sdk/source/main/pluginfactory.h"
#include "recordfield.h"

#include "base/source/fobject.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/ivstcomponent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Steinberg;

namespace Zemlo::Testing {
namespace {

using WideString = std::basic_string<char16>;

// What the tests learn about the objects that create functions make.
struct Lifetimes
{
    // Counts of objects made and destroyed; their difference is the number still alive.
    int created = 0;
    int destroyed = 0;
};

class CountedObject : public FObject
{
public:
    // Holds a reference, so the Lifetimes must outlive every object made with it.
    explicit CountedObject(Lifetimes& lifetimes) : lifetimes(lifetimes) { ++lifetimes.created; }
    ~CountedObject() override { ++lifetimes.destroyed; }

private:
    Lifetimes& lifetimes;
};

// Create function for the registered classes: context is the Lifetimes given at registration, and
// the new object is returned with its initial reference.
FUnknown* PLUGIN_API createCounted(void* context)
{
    return (new CountedObject(*static_cast<Lifetimes*>(context)))->unknownCast();
}

// Counts the call as a creation yet returns no object, so the tests can see how the factory treats
// a create function that fails.
FUnknown* PLUGIN_API createNothing(void* context)
{
    ++static_cast<Lifetimes*>(context)->created;
    return nullptr;
}

// Byte 0 is 0x40 plus n and byte 15 is 0x5A, so idOf(2) starts with 0x42 and ids differ by index;
// n must be below 64. The array is static, so the returned reference stays valid, and each call
// rewrites its entry with the same bytes.
TUID& idOf(int n)
{
    static TUID ids[64];
    std::memset(ids[n], 0, sizeof(TUID));
    ids[n][0] = static_cast<char>(0x40 + n);
    ids[n][15] = 0x5A;
    return ids[n];
}

// The factory keeps a copy of this and answers it from getFactoryInfo.
const PFactoryInfo kFactoryInfo("Test Vendor", "https://vendor.example", "mailto:info@vendor.example",
                                PFactoryInfo::kUnicode);

// The class list of the fixture: one class of each record form.
const std::string kLongName(PClassInfo::kNameSize, 'N');        // fills its field: no terminator
const std::string kLongVersion(PClassInfo2::kVersionSize, 'v'); // last field of the record

class PluginFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registered as a version-1 record, so its version-2 fields answer empty and its class
        // flags 0.
        const PClassInfo version1(idOf(0), 1, "Audio Module Class", "Version One");
        // The vendor holds the Latin-1 byte 0xE9, which the Unicode form must widen to U+00E9; the
        // name fills its whole field.
        const PClassInfo2 version2(idOf(1), PClassInfo::kManyInstances, "Component Controller Class",
                                   kLongName.c_str(), 3, "Fx|Modulation", "Caf\xE9 Vendor", "1.1.0.0",
                                   kLongVersion.c_str());
        // The name holds a character outside 8-bit range, which both 8-bit forms answer as '?', as
        // in "Uni?code"; version and SDK version are narrowed for the 8-bit records.
        const PClassInfoW unicode(idOf(2), 2, "Service", STR16("Uni\u4E2Dcode"), 0, "Tools",
                                  STR16("Wide Vendor"), STR16("2.0"), STR16("VST 3.8.1"));
        // Each registration passes the fixture's Lifetimes as the create context.
        ASSERT_TRUE(factory->registerClass(&version1, createCounted, &lifetimes));
        ASSERT_TRUE(factory->registerClass(&version2, createCounted, &lifetimes));
        ASSERT_TRUE(factory->registerClass(&unicode, createCounted, &lifetimes));
    }

    // Releases the reference the fixture holds, which destroys the factory unless a test kept
    // another.
    void TearDown() override
    {
        if (factory != nullptr)
            factory->release();
    }

    Lifetimes lifetimes;
    // Starts with the single reference that new gives; TearDown releases it.
    CPluginFactory* factory = new CPluginFactory(kFactoryInfo);
};

TEST_F(PluginFactoryTest, AnswersItsCopyOfTheFactoryInformation)
{
    PFactoryInfo info;
    ASSERT_EQ(factory->getFactoryInfo(&info), kResultOk);
    EXPECT_EQ(fieldText(info.vendor), "Test Vendor");
    EXPECT_EQ(fieldText(info.url), "https://vendor.example");
    EXPECT_EQ(fieldText(info.email), "mailto:info@vendor.example");
    EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
    // A null output record is an argument error.
    EXPECT_EQ(factory->getFactoryInfo(nullptr), kInvalidArgument);
}

TEST_F(PluginFactoryTest, AnswersTheFactoryInterfacesOnly)
{
    for (const FUID* iid :
         {&IPluginFactory::iid, &IPluginFactory2::iid, &IPluginFactory3::iid, &FUnknown::iid}) {
        void* obj = nullptr;
        ASSERT_EQ(factory->queryInterface(iid->toTUID(), &obj), kResultOk);
        // Every factory interface resolves to the same pointer, the IPluginFactory view.
        EXPECT_EQ(static_cast<FUnknown*>(obj), static_cast<IPluginFactory*>(factory));
        // Each successful query added a reference; releasing it returns the count to the fixture's
        // one.
        EXPECT_EQ(factory->release(), 1u);
    }
    // Seeded with a non-null pointer, so the test sees the refused query clear it.
    void* obj = &lifetimes;
    EXPECT_EQ(factory->queryInterface(Vst::IComponent::iid.toTUID(), &obj), kNoInterface);
    EXPECT_EQ(obj, nullptr);
}

TEST_F(PluginFactoryTest, EveryClassAnswersInAllThreeForms)
{
    struct Expected
    {
        int32 cardinality;
        std::string category;
        std::string name8;
        WideString name16;
        uint32 classFlags;
        std::string subCategories;
        std::string vendor8;
        WideString vendor16;
        std::string version8;
        WideString sdkVersion16;
    };
    // Widening the all-ASCII strings one character at a time gives the Unicode-form text.
    const WideString longName16(kLongName.begin(), kLongName.end());
    const WideString longVersion16(kLongVersion.begin(), kLongVersion.end());
    const Expected expected[] = {
        {1, "Audio Module Class", "Version One", STR16("Version One"), 0, "", "", STR16(""), "", STR16("")},
        {PClassInfo::kManyInstances, "Component Controller Class", kLongName, longName16, 3, "Fx|Modulation",
         "Caf\xE9 Vendor", STR16("Caf\u00E9 Vendor"), "1.1.0.0", longVersion16},
        {2, "Service", "Uni?code", STR16("Uni\u4E2Dcode"), 0, "Tools", "Wide Vendor", STR16("Wide Vendor"),
         "2.0", STR16("VST 3.8.1")},
    };

    ASSERT_EQ(factory->countClasses(), 3);
    for (int32 index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        const Expected& e = expected[index];
        PClassInfo info1;
        PClassInfo2 info2;
        PClassInfoW infoW;
        ASSERT_EQ(factory->getClassInfo(index, &info1), kResultOk);
        ASSERT_EQ(factory->getClassInfo2(index, &info2), kResultOk);
        ASSERT_EQ(factory->getClassInfoUnicode(index, &infoW), kResultOk);

        EXPECT_EQ(std::memcmp(info1.cid, idOf(index), sizeof(TUID)), 0);
        EXPECT_EQ(std::memcmp(info2.cid, idOf(index), sizeof(TUID)), 0);
        EXPECT_EQ(std::memcmp(infoW.cid, idOf(index), sizeof(TUID)), 0);
        EXPECT_EQ(info1.cardinality, e.cardinality);
        EXPECT_EQ(info2.cardinality, e.cardinality);
        EXPECT_EQ(infoW.cardinality, e.cardinality);
        EXPECT_EQ(fieldText(info1.category), e.category);
        EXPECT_EQ(fieldText(info2.category), e.category);
        EXPECT_EQ(fieldText(infoW.category), e.category);
        EXPECT_EQ(fieldText(info1.name), e.name8);
        EXPECT_EQ(fieldText(info2.name), e.name8);
        EXPECT_EQ(fieldText(infoW.name), e.name16);
        EXPECT_EQ(info2.classFlags, e.classFlags);
        EXPECT_EQ(infoW.classFlags, e.classFlags);
        EXPECT_EQ(fieldText(info2.subCategories), e.subCategories);
        EXPECT_EQ(fieldText(infoW.subCategories), e.subCategories);
        EXPECT_EQ(fieldText(info2.vendor), e.vendor8);
        EXPECT_EQ(fieldText(infoW.vendor), e.vendor16);
        EXPECT_EQ(fieldText(info2.version), e.version8);
        // The Unicode version is compared with the widened 8-bit version, and the 8-bit SDK
        // version with the narrowed Unicode one, so every form must carry the same text.
        EXPECT_EQ(fieldText(infoW.version), WideString(e.version8.begin(), e.version8.end()));
        EXPECT_EQ(fieldText(infoW.sdkVersion), e.sdkVersion16);
        EXPECT_EQ(fieldText(info2.sdkVersion), std::string(e.sdkVersion16.begin(), e.sdkVersion16.end()));
    }
}

TEST_F(PluginFactoryTest, RefusesIndicesOutOfRangeAndMissingRecords)
{
    // -1, the count itself and a far index are all out of range.
    for (int32 index : {-1, 3, 1000}) {
        PClassInfo info1;
        PClassInfo2 info2;
        PClassInfoW infoW;
        EXPECT_EQ(factory->getClassInfo(index, &info1), kInvalidArgument) << index;
        EXPECT_EQ(factory->getClassInfo2(index, &info2), kInvalidArgument) << index;
        EXPECT_EQ(factory->getClassInfoUnicode(index, &infoW), kInvalidArgument) << index;
    }
    EXPECT_EQ(factory->getClassInfo(0, nullptr), kInvalidArgument);
    EXPECT_EQ(factory->getClassInfo2(0, nullptr), kInvalidArgument);
    EXPECT_EQ(factory->getClassInfoUnicode(0, nullptr), kInvalidArgument);
}

TEST_F(PluginFactoryTest, RegistrationNeedsRecordAndCreateFunction)
{
    // A complete record, so the last refused registration can only fail for its missing create
    // function.
    const PClassInfo2 info(idOf(9), 1, "Service", "Nine", 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(factory->registerClass(static_cast<const PClassInfo2*>(nullptr), createCounted));
    EXPECT_FALSE(factory->registerClass(static_cast<const PClassInfo*>(nullptr), createCounted));
    EXPECT_FALSE(factory->registerClass(static_cast<const PClassInfoW*>(nullptr), createCounted));
    EXPECT_FALSE(factory->registerClass(&info, nullptr));
    // No refused registration added a class, and id 9 is not listed.
    EXPECT_EQ(factory->countClasses(), 3);
    EXPECT_FALSE(factory->isClassRegistered(FUID::fromTUID(idOf(9))));
}

TEST_F(PluginFactoryTest, KeepsClassesInRegistrationOrderAsTheTableGrows)
{
    // Registers 37 more classes, for 40 in all, each then checked at its registration index.
    for (int n = 3; n < 40; ++n) {
        const PClassInfo info(idOf(n), 1, "Service", std::to_string(n).c_str());
        ASSERT_TRUE(factory->registerClass(&info, createCounted, &lifetimes));
    }
    ASSERT_EQ(factory->countClasses(), 40);
    for (int32 index = 0; index < 40; ++index) {
        PClassInfo2 info;
        ASSERT_EQ(factory->getClassInfo2(index, &info), kResultOk);
        EXPECT_EQ(std::memcmp(info.cid, idOf(index), sizeof(TUID)), 0) << index;
        EXPECT_TRUE(factory->isClassRegistered(FUID::fromTUID(idOf(index))));
    }
}

TEST_F(PluginFactoryTest, RemoveAllClassesLeavesAnEmptyFactory)
{
    EXPECT_TRUE(factory->isClassRegistered(FUID::fromTUID(idOf(2))));
    factory->removeAllClasses();

    EXPECT_EQ(factory->countClasses(), 0);
    EXPECT_FALSE(factory->isClassRegistered(FUID::fromTUID(idOf(2))));
    PClassInfo info;
    EXPECT_EQ(factory->getClassInfo(0, &info), kInvalidArgument);
    void* obj = nullptr;
    // After removal the id is unknown, which createInstance answers with kNoInterface without
    // running any create function.
    EXPECT_EQ(factory->createInstance(idOf(0), FUnknown::iid.toTUID(), &obj), kNoInterface);
    EXPECT_EQ(lifetimes.created, 0);

    const PClassInfo again(idOf(5), 1, "Service", "Again");
    // New classes are accepted after removal, and the count starts again from zero.
    EXPECT_TRUE(factory->registerClass(&again, createCounted, &lifetimes));
    EXPECT_EQ(factory->countClasses(), 1);
}

TEST_F(PluginFactoryTest, CreateInstanceHandsTheCallerTheOnlyReference)
{
    void* obj = nullptr;
    ASSERT_EQ(factory->createInstance(idOf(1), FUnknown::iid.toTUID(), &obj), kResultOk);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(lifetimes.created, 1);
    EXPECT_EQ(lifetimes.destroyed, 0);

    // The factory kept no reference of its own, so the caller's one release brings the count to
    // zero and destroys the object.
    EXPECT_EQ(static_cast<FUnknown*>(obj)->release(), 0u);
    EXPECT_EQ(lifetimes.destroyed, 1);
}

TEST_F(PluginFactoryTest, CreateInstanceFailuresAnswerNoInterfaceAndNoObject)
{
    Lifetimes nothingLifetimes;
    const PClassInfo empty(idOf(7), 1, "Service", "Empty");
    ASSERT_TRUE(factory->registerClass(&empty, createNothing, &nothingLifetimes));
    TUID unknown = {};

    struct Case
    {
        const char* what;
        const char* cid;
        const TUID& iid;
        int created;
        int destroyed;
    };
    // A refused interface still creates the object and then destroys it, as the counts 1 and 1
    // show; an unknown class creates nothing.
    const Case cases[] = {
        {"unknown class", unknown, FUnknown::iid.toTUID(), 0, 0},
        {"refused interface", idOf(0), Vst::IComponent::iid.toTUID(), 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lifetimes before = lifetimes;
        // Non-null seed, so each failure must clear the output.
        void* obj = &lifetimes;
        EXPECT_EQ(factory->createInstance(c.cid, c.iid, &obj), kNoInterface);
        EXPECT_EQ(obj, nullptr);
        EXPECT_EQ(lifetimes.created - before.created, c.created);
        EXPECT_EQ(lifetimes.destroyed - before.destroyed, c.destroyed);
    }

    void* obj = &lifetimes;
    // A create function that returns null makes createInstance answer kNoInterface; the call count
    // of 1 shows the function did run.
    EXPECT_EQ(factory->createInstance(idOf(7), FUnknown::iid.toTUID(), &obj), kNoInterface);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(nothingLifetimes.created, 1);
}

TEST_F(PluginFactoryTest, CreateInstanceRefusesMissingArguments)
{
    void* obj = &lifetimes;
    // Each missing argument is refused before any create function runs, since lifetimes.created
    // stays 0; with a null class id the output is cleared as well.
    EXPECT_EQ(factory->createInstance(nullptr, FUnknown::iid.toTUID(), &obj), kInvalidArgument);
    EXPECT_EQ(obj, nullptr);
    EXPECT_EQ(factory->createInstance(idOf(0), nullptr, &obj), kInvalidArgument);
    EXPECT_EQ(factory->createInstance(idOf(0), FUnknown::iid.toTUID(), nullptr), kInvalidArgument);
    EXPECT_EQ(lifetimes.created, 0);
}

TEST_F(PluginFactoryTest, HostContextIsNotTakenByTheFactory)
{
    EXPECT_EQ(factory->setHostContext(nullptr), kNotImplemented);
}

TEST(PluginFactoryLifetime, LastReleaseDestroysAndClearsTheModulePointer)
{
    auto* factory = new CPluginFactory(kFactoryInfo);
    // gPluginFactory takes no reference here; the counts below come from the factory's initial
    // reference plus this addRef.
    gPluginFactory = factory;
    EXPECT_EQ(factory->addRef(), 2u);
    EXPECT_EQ(factory->release(), 1u);
    EXPECT_EQ(gPluginFactory, factory);
    // Only the release that destroys the factory clears gPluginFactory, because the pointer names
    // this factory.
    EXPECT_EQ(factory->release(), 0u);
    EXPECT_EQ(gPluginFactory, nullptr);
}

TEST(PluginFactoryLifetime, DestroyingAnotherFactoryLeavesTheModulePointer)
{
    auto* moduleFactory = new CPluginFactory(kFactoryInfo);
    gPluginFactory = moduleFactory;
    (new CPluginFactory(kFactoryInfo))->release();
    EXPECT_EQ(gPluginFactory, moduleFactory);
    moduleFactory->release();
    EXPECT_EQ(gPluginFactory, nullptr);
}

// A subclass may wrap release, e.g. to hold a lock around the count and the destruction.
TEST(PluginFactoryLifetime, ReleaseCanBeWrappedBySubclass)
{
    struct CountingFactory : CPluginFactory
    {
        explicit CountingFactory(int& calls) : CPluginFactory(kFactoryInfo), calls(calls) {}
        // release is virtual, so calls through IPluginFactory reach this override, which forwards
        // to the base to count down and destroy.
        uint32 PLUGIN_API release() override
        {
            ++calls;
            return CPluginFactory::release();
        }
        int& calls;
    };
    int calls = 0;
    IPluginFactory* factory = new CountingFactory(calls);
    // The single initial reference is released through the interface, destroying the factory after
    // one counted call.
    EXPECT_EQ(factory->release(), 0u);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Zemlo::Testing
