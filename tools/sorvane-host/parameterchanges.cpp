/*
 * Provides the host's per-block parameter change lists. ParameterChanges keeps one ParamValueQueue
 * per parameter ID, and each queue holds its points in the order they were added. The queues are
 * owned through unique_ptr and reused across blocks: clear() only resets the count in use, and
 * addParameterData takes the next spare queue, resetting its ID and points, before it makes a new
 * one.
 */
#include "parameterchanges.h"

using namespace Steinberg;

namespace Zemlo::Host {

void ParamValueQueue::reset(Vst::ParamID newId)
{
    id = newId;
    // Clearing drops the points but keeps the vector's storage, so a reused queue need not
    // reallocate.
    points.clear();
}

int32 PLUGIN_API ParamValueQueue::getPointCount()
{
    return static_cast<int32>(points.size());
}

tresult PLUGIN_API ParamValueQueue::getPoint(int32 index, int32& sampleOffset, Vst::ParamValue& value)
{
    // An index out of range leaves sampleOffset and value untouched.
    if (index < 0 || index >= getPointCount())
        return kInvalidArgument;
    sampleOffset = points[static_cast<std::size_t>(index)].sampleOffset;
    value = points[static_cast<std::size_t>(index)].value;
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::addPoint(int32 sampleOffset, Vst::ParamValue value, int32& index)
{
    // Points are appended as given, with no sorting, so their order is the order of the calls.
    points.push_back({sampleOffset, value});
    index = getPointCount() - 1;
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IParamValueQueue)
    QUERY_INTERFACE(iid, obj, Vst::IParamValueQueue::iid, Vst::IParamValueQueue)
    *obj = nullptr;
    return kNoInterface;
}

void ParameterChanges::add(Vst::ParamID id, int32 sampleOffset, Vst::ParamValue value)
{
    int32 index = 0;
    int32 pointIndex = 0;
    // The two indices are not needed here; the point lands in the queue for id, whether that queue
    // is new or already in use.
    addParameterData(id, index)->addPoint(sampleOffset, value, pointIndex);
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData(int32 index)
{
    // Only the first `used` queues count; spare queues left from earlier blocks cannot be reached.
    if (index < 0 || index >= used)
        return nullptr;
    return queues[static_cast<std::size_t>(index)].get();
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData(const Vst::ParamID& id, int32& index)
{
    // The search by ID keeps one queue per parameter, so a second add for the same ID lands in the
    // same queue.
    for (int32 i = 0; i < used; ++i)
    {
        if (queues[static_cast<std::size_t>(i)]->getParameterId() == id)
        {
            index = i;
            return queues[static_cast<std::size_t>(i)].get();
        }
    }
    // A new queue is made only when no spare is left: with 3 queues from an earlier block and used
    // at 0, the next three IDs reuse them.
    if (static_cast<std::size_t>(used) == queues.size())
        queues.push_back(std::make_unique<ParamValueQueue>());
    ParamValueQueue& queue = *queues[static_cast<std::size_t>(used)];
    // reset drops the points that a reused queue held in an earlier block.
    queue.reset(id);
    index = used++;
    return &queue;
}

tresult PLUGIN_API ParameterChanges::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IParameterChanges)
    QUERY_INTERFACE(iid, obj, Vst::IParameterChanges::iid, Vst::IParameterChanges)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Zemlo::Host
