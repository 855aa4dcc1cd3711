/*
 * Implements fixed-capacity host parameter queues and change lists. ParameterChanges builds every
 * queue in its constructor and hands them out in order through addQueue or addParameterData. clear
 * only resets the count in use, so later blocks reuse the same queues and their reserved points.
 * Both classes answer queryInterface for their own interface or FUnknown with a raw pointer, since
 * their counting is a no-op.
 */
#include "hosting/parameterchanges.h"

namespace Zemlo::Hosting {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

template <typename Interface>
tresult answerInterface(Interface* self, const TUID iid, void** obj)
{
    // Only the class's own interface and FUnknown are answered; any other ID gets null and
    // kNoInterface.
    if (FUnknownPrivate::iidEqual(iid, Interface::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        *obj = self;
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

} // namespace

ParamValueQueue::ParamValueQueue(int32 maxPoints) : capacity(static_cast<std::size_t>(maxPoints))
{
    // Reserving to capacity means push_back in addPoint never reallocates, because addPoint
    // refuses points once capacity is reached.
    pointList.reserve(capacity);
}

void ParamValueQueue::reset(ParamID newId)
{
    id = newId;
    pointList.clear();
    unreadable = false;
}

ParamValueQueue& ParamValueQueue::add(int32 sampleOffset, ParamValue value)
{
    int32 index = 0;
    // The result is dropped, so a point added to a full queue is silently lost.
    addPoint(sampleOffset, value, index);
    return *this;
}

int32 PLUGIN_API ParamValueQueue::getPointCount()
{
    return static_cast<int32>(pointList.size());
}

tresult PLUGIN_API ParamValueQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value)
{
    // An unreadable queue fails every read, even for an index in range.
    if (unreadable || index < 0 || index >= getPointCount())
        return kResultFalse;
    sampleOffset = pointList[static_cast<std::size_t>(index)].sampleOffset;
    value = pointList[static_cast<std::size_t>(index)].value;
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index)
{
    if (pointList.size() >= capacity)
        return kResultFalse;
    // The index is the count before the push, so the third point gets index 2.
    index = getPointCount();
    pointList.push_back({sampleOffset, value});
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::queryInterface(const TUID iid, void** obj)
{
    return answerInterface<IParamValueQueue>(this, iid, obj);
}

ParameterChanges::ParameterChanges(int32 maxQueues, int32 maxPointsPerQueue)
{
    // Built in place: a copied queue would not keep its reserved room.
    queues.reserve(static_cast<std::size_t>(maxQueues));
    for (int32 i = 0; i < maxQueues; ++i)
        queues.emplace_back(maxPointsPerQueue);
}

void ParameterChanges::clear()
{
    // Queue contents stay in memory; addQueue empties a reused queue through reset when it hands
    // it out again.
    used = 0;
}

ParamValueQueue* ParameterChanges::addQueue(ParamID id)
{
    if (used >= static_cast<int32>(queues.size()))
        return nullptr;
    // The post-increment hands out the queue at the old count; with used at 2 it answers queues[2]
    // and leaves used at 3.
    ParamValueQueue& queue = queues[static_cast<std::size_t>(used++)];
    queue.reset(id);
    return &queue;
}

const ParamValueQueue* ParameterChanges::find(ParamID id) const
{
    for (int32 i = 0; i < used; ++i) {
        const ParamValueQueue& queue = queues[static_cast<std::size_t>(i)];
        if (queue.parameterId() == id)
            return &queue;
    }
    return nullptr;
}

IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData(int32 index)
{
    if (index < 0 || index >= used)
        return nullptr;
    return &queues[static_cast<std::size_t>(index)];
}

IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData(const ParamID& id, int32& index)
{
    // This linear search over the queues in use makes a repeated ID share one queue instead of
    // taking a new slot.
    for (int32 i = 0; i < used; ++i) {
        if (queues[static_cast<std::size_t>(i)].parameterId() == id) {
            index = i;
            return &queues[static_cast<std::size_t>(i)];
        }
    }
    ParamValueQueue* queue = addQueue(id);
    if (queue != nullptr)
        index = used - 1;
    return queue;
}

tresult PLUGIN_API ParameterChanges::queryInterface(const TUID iid, void** obj)
{
    return answerInterface<IParameterChanges>(this, iid, obj);
}

} // namespace Zemlo::Hosting
