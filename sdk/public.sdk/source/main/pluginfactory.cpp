#include "public.sdk/source/main/pluginfactory.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace Steinberg {

CPluginFactory* gPluginFactory = nullptr;

namespace {

constexpr int32 kInitialClassCapacity = 8;

// Both conversions stay inside the destination field and fill it up completely: a text that
// fills its source field whole (no terminator) arrives whole, the rest of the field is zeros.
// 8-bit class texts are taken as Latin-1, so a round trip through either form is lossless for
// them; UTF-16 characters beyond Latin-1 become '?' in the 8-bit form.
template <size_t N>
void widen (char16 (&dst)[N], const char8 (&src)[N])
{
    size_t i = 0;
    for (; i < N && src[i] != 0; ++i)
        dst[i] = static_cast<char16> (static_cast<unsigned char> (src[i]));
    std::fill (dst + i, dst + N, char16 (0));
}

template <size_t N>
void narrow (char8 (&dst)[N], const char16 (&src)[N])
{
    size_t i = 0;
    for (; i < N && src[i] != 0; ++i)
        dst[i] = src[i] < 0x100 ? static_cast<char8> (src[i]) : '?';
    std::fill (dst + i, dst + N, char8 (0));
}

/** A version 2 class record in the other text form: the texts meant for people (name, vendor,
    versions) go through convertText, the rest is copied as it stands. */
template <typename To, typename From, typename ConvertText>
To convertClassInfo (const From& info, ConvertText convertText)
{
    To converted;
    std::memcpy (converted.cid, info.cid, sizeof (TUID));
    converted.cardinality = info.cardinality;
    std::memcpy (converted.category, info.category, sizeof (converted.category));
    convertText (converted.name, info.name);
    converted.classFlags = info.classFlags;
    std::memcpy (converted.subCategories, info.subCategories, sizeof (converted.subCategories));
    convertText (converted.vendor, info.vendor);
    convertText (converted.version, info.version);
    convertText (converted.sdkVersion, info.sdkVersion);
    return converted;
}

PClassInfoW toUnicode (const PClassInfo2& info)
{
    return convertClassInfo<PClassInfoW> (info, [] (auto& dst, const auto& src) { widen (dst, src); });
}

PClassInfo2 toAscii (const PClassInfoW& info)
{
    return convertClassInfo<PClassInfo2> (info, [] (auto& dst, const auto& src) { narrow (dst, src); });
}

// A version 1 record is the leading fields of a version 2 record, in the same 8-bit form; the
// fields are copied one by one in either direction, since the records are separate types.
template <typename To, typename From>
void copyVersion1Fields (To& dst, const From& src)
{
    std::memcpy (dst.cid, src.cid, sizeof (TUID));
    dst.cardinality = src.cardinality;
    std::memcpy (dst.category, src.category, sizeof (dst.category));
    std::memcpy (dst.name, src.name, sizeof (dst.name));
}

// The rest of the version 2 record stays empty.
PClassInfo2 toVersion2 (const PClassInfo& info)
{
    PClassInfo2 info2;
    copyVersion1Fields (info2, info);
    return info2;
}

} // namespace

CPluginFactory::CPluginFactory (const PFactoryInfo& info) : factoryInfo (info) {}

CPluginFactory::~CPluginFactory ()
{
    if (gPluginFactory == this)
        gPluginFactory = nullptr;
}

tresult PLUGIN_API CPluginFactory::queryInterface (const TUID _iid, void** obj)
{
    if (obj == nullptr)
        return kInvalidArgument;
    *obj = nullptr;
    if (_iid == nullptr)
        return kInvalidArgument;
    QUERY_INTERFACE (_iid, obj, IPluginFactory::iid, IPluginFactory)
    QUERY_INTERFACE (_iid, obj, IPluginFactory2::iid, IPluginFactory2)
    QUERY_INTERFACE (_iid, obj, IPluginFactory3::iid, IPluginFactory3)
    QUERY_INTERFACE (_iid, obj, FUnknown::iid, IPluginFactory)
    return kNoInterface;
}

uint32 PLUGIN_API CPluginFactory::addRef ()
{
    return ++refCount;
}

uint32 PLUGIN_API CPluginFactory::release ()
{
    const uint32 remaining = --refCount;
    if (remaining == 0)
        delete this;
    return remaining;
}

bool CPluginFactory::growClasses ()
{
    if (maxClassCount > std::numeric_limits<int32>::max () / 2)
        return false;
    const int32 newCapacity = maxClassCount == 0 ? kInitialClassCapacity : maxClassCount * 2;
    std::unique_ptr<PClassEntry[]> grown (new (std::nothrow) PClassEntry[static_cast<size_t> (newCapacity)]);
    if (!grown)
        return false;
    std::copy (classes.get (), classes.get () + classCount, grown.get ());
    classes = std::move (grown);
    maxClassCount = newCapacity;
    return true;
}

bool CPluginFactory::addClass (const PClassEntry& entry)
{
    if (entry.createFunc == nullptr)
        return false;
    if (classCount == maxClassCount && !growClasses ())
        return false;
    classes[static_cast<size_t> (classCount)] = entry;
    ++classCount;
    return true;
}

bool CPluginFactory::registerClass (const PClassInfo* info, CreateFunction createFunc, void* context)
{
    if (info == nullptr)
        return false;
    const PClassInfo2 info2 = toVersion2 (*info);
    return registerClass (&info2, createFunc, context);
}

bool CPluginFactory::registerClass (const PClassInfo2* info, CreateFunction createFunc, void* context)
{
    if (info == nullptr)
        return false;
    PClassEntry entry;
    entry.info8 = *info;
    entry.info16 = toUnicode (*info);
    entry.createFunc = createFunc;
    entry.context = context;
    return addClass (entry);
}

bool CPluginFactory::registerClass (const PClassInfoW* info, CreateFunction createFunc, void* context)
{
    if (info == nullptr)
        return false;
    PClassEntry entry;
    entry.info8 = toAscii (*info);
    entry.info16 = *info;
    entry.createFunc = createFunc;
    entry.context = context;
    return addClass (entry);
}

const CPluginFactory::PClassEntry* CPluginFactory::findClass (const TUID cid) const
{
    for (int32 i = 0; i < classCount; ++i)
    {
        const PClassEntry& entry = classes[static_cast<size_t> (i)];
        if (std::memcmp (entry.info8.cid, cid, sizeof (TUID)) == 0)
            return &entry;
    }
    return nullptr;
}

bool CPluginFactory::isClassRegistered (const FUID& cid)
{
    TUID tuid;
    cid.toTUID (tuid);
    return findClass (tuid) != nullptr;
}

void CPluginFactory::removeAllClasses ()
{
    classes.reset ();
    classCount = 0;
    maxClassCount = 0;
}

bool CPluginFactory::isValidIndex (int32 index) const
{
    return index >= 0 && index < classCount;
}

tresult PLUGIN_API CPluginFactory::getFactoryInfo (PFactoryInfo* info)
{
    if (info == nullptr)
        return kInvalidArgument;
    *info = factoryInfo;
    return kResultOk;
}

int32 PLUGIN_API CPluginFactory::countClasses ()
{
    return classCount;
}

tresult PLUGIN_API CPluginFactory::getClassInfo (int32 index, PClassInfo* info)
{
    if (info == nullptr || !isValidIndex (index))
        return kInvalidArgument;
    copyVersion1Fields (*info, classes[static_cast<size_t> (index)].info8);
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfo2 (int32 index, PClassInfo2* info)
{
    if (info == nullptr || !isValidIndex (index))
        return kInvalidArgument;
    *info = classes[static_cast<size_t> (index)].info8;
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::getClassInfoUnicode (int32 index, PClassInfoW* info)
{
    if (info == nullptr || !isValidIndex (index))
        return kInvalidArgument;
    *info = classes[static_cast<size_t> (index)].info16;
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::createInstance (FIDString cid, FIDString _iid, void** obj)
{
    if (obj == nullptr)
        return kInvalidArgument;
    *obj = nullptr;
    if (cid == nullptr || _iid == nullptr)
        return kInvalidArgument;

    const PClassEntry* entry = findClass (cid);
    if (entry == nullptr)
        return kNoInterface;
    FUnknown* instance = entry->createFunc (entry->context);
    if (instance == nullptr)
        return kNoInterface;

    // The query adds the caller's reference; dropping the creation reference then leaves the
    // caller with the only one, or destroys an object that refused the interface.
    const tresult queried = instance->queryInterface (_iid, obj);
    instance->release ();
    if (queried != kResultOk || *obj == nullptr)
    {
        *obj = nullptr;
        return kNoInterface;
    }
    return kResultOk;
}

tresult PLUGIN_API CPluginFactory::setHostContext (FUnknown* /*context*/)
{
    // The classes made here take their host context through IPluginBase::initialize.
    return kNotImplemented;
}

} // namespace Steinberg
