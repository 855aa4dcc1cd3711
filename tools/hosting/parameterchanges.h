#pragma once

// Host-side parameter change lists and queues, as a host hands them to IAudioProcessor::process:
// the changes that go into a block and the changes (the meters) that the processor sends back.
// All storage is reserved up front, so a processor's audio thread never makes them allocate: a full
// list answers addParameterData with null and a full queue refuses addPoint, as a host with no room
// left would.

#include "pluginterfaces/vst/ivstparameterchanges.h"

#include <vector>

namespace Zemlo::Hosting {

class ParamValueQueue final : public Steinberg::Vst::IParamValueQueue
{
public:
    struct Point
    {
        Steinberg::int32 sampleOffset;
        Steinberg::Vst::ParamValue value;
    };

    explicit ParamValueQueue(Steinberg::int32 maxPoints);

    // Empties the queue and gives it a new parameter ID; capacity is kept.
    void reset(Steinberg::Vst::ParamID id);
    // Host-side filling; answers *this so that points chain.
    ParamValueQueue& add(Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value);
    // Makes getPoint fail from now on, as a broken host queue would.
    void makeUnreadable() { unreadable = true; }
    Steinberg::Vst::ParamID parameterId() const { return id; }
    const std::vector<Point>& points() const { return pointList; }

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    Steinberg::int32 PLUGIN_API getPointCount() override;
    Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                           Steinberg::Vst::ParamValue& value) override;
    Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value,
                                           Steinberg::int32& index) override;

    // Owned by its list: reference counting is a no-op.
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    Steinberg::Vst::ParamID id = 0;
    std::vector<Point> pointList;
    std::size_t capacity;
    bool unreadable = false;
};

class ParameterChanges final : public Steinberg::Vst::IParameterChanges
{
public:
    explicit ParameterChanges(Steinberg::int32 maxQueues = 8, Steinberg::int32 maxPointsPerQueue = 16);

    // Forgets every queue; storage is kept for the next block.
    void clear();
    // Host-side filling: a new queue for `id` (or null when the list is full).
    ParamValueQueue* addQueue(Steinberg::Vst::ParamID id);
    // The queue of `id` in use, or null.
    const ParamValueQueue* find(Steinberg::Vst::ParamID id) const;
    // The queue at `index` of those in use (0 <= index < queueCount()).
    const ParamValueQueue& queue(Steinberg::int32 index) const
    {
        return queues[static_cast<std::size_t>(index)];
    }
    Steinberg::int32 queueCount() const { return used; }

    Steinberg::int32 PLUGIN_API getParameterCount() override { return used; }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) override;
    // An ID already in the list answers its queue, as hosts do; a full list answers null.
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID& id,
                                                                  Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    std::vector<ParamValueQueue> queues;
    Steinberg::int32 used = 0;
};

} // namespace Zemlo::Hosting
