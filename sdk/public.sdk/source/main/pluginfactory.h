#pragma once

// The module's class factory: it lists the classes registered with it and makes their
// instances through their create functions. Every class is kept in its 8-bit and its UTF-16
// form, so a host may read any class through IPluginFactory, IPluginFactory2 or
// IPluginFactory3 whichever form it was registered in.

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/base/ipluginbase.h"

#include <atomic>
#include <memory>

namespace Steinberg {

class CPluginFactory : public IPluginFactory3
{
public:
    using CreateFunction = FUnknown* (*) (void* context);

    // Copies the information; the reference count starts at 1 and belongs to the creator.
    explicit CPluginFactory (const PFactoryInfo& info);
    virtual ~CPluginFactory ();

    CPluginFactory (const CPluginFactory&) = delete;
    CPluginFactory& operator= (const CPluginFactory&) = delete;

    // Each answers false, and registers nothing, for a missing record or create function or
    // when the class table cannot grow.
    bool registerClass (const PClassInfo* info, CreateFunction createFunc, void* context = nullptr);
    bool registerClass (const PClassInfo2* info, CreateFunction createFunc, void* context = nullptr);
    bool registerClass (const PClassInfoW* info, CreateFunction createFunc, void* context = nullptr);

    bool isClassRegistered (const FUID& cid);
    void removeAllClasses ();

    //---from FUnknown-------
    // Virtual like every FUnknown method, so that a subclass can guard the count with a lock.
    tresult PLUGIN_API queryInterface (const TUID _iid, void** obj) SMTG_OVERRIDE;
    uint32 PLUGIN_API addRef () SMTG_OVERRIDE;
    uint32 PLUGIN_API release () SMTG_OVERRIDE;

    //---from IPluginFactory-------
    tresult PLUGIN_API getFactoryInfo (PFactoryInfo* info) SMTG_OVERRIDE;
    int32 PLUGIN_API countClasses () SMTG_OVERRIDE;
    tresult PLUGIN_API getClassInfo (int32 index, PClassInfo* info) SMTG_OVERRIDE;
    tresult PLUGIN_API createInstance (FIDString cid, FIDString _iid, void** obj) SMTG_OVERRIDE;

    //---from IPluginFactory2-------
    tresult PLUGIN_API getClassInfo2 (int32 index, PClassInfo2* info) SMTG_OVERRIDE;

    //---from IPluginFactory3-------
    tresult PLUGIN_API getClassInfoUnicode (int32 index, PClassInfoW* info) SMTG_OVERRIDE;
    tresult PLUGIN_API setHostContext (FUnknown* context) SMTG_OVERRIDE;

protected:
    struct PClassEntry
    {
        PClassInfo2 info8;
        PClassInfoW info16;
        CreateFunction createFunc = nullptr;
        void* context = nullptr;
    };

    PFactoryInfo factoryInfo;
    std::unique_ptr<PClassEntry[]> classes;
    int32 classCount = 0;
    int32 maxClassCount = 0;

    bool growClasses ();
    bool addClass (const PClassEntry& entry);
    const PClassEntry* findClass (const TUID cid) const;
    bool isValidIndex (int32 index) const;

private:
    std::atomic<uint32> refCount {1};
};

// The live module factory, null while none lives. It holds no reference of its own; the
// destructor of the factory it points at clears it.
extern CPluginFactory* gPluginFactory;

} // namespace Steinberg
