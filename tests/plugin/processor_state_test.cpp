// The component state: what getState writes, how setState reads every record, short or odd, and
// when a loaded state reaches the sound.

#include "plugin/identifiers.h"
#include "processorhost.h"
#include "referencechorus.h"

#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Zemlo::Testing {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// The two ends of the int32 range, used as edge values for every field.
constexpr int32 kMin = std::numeric_limits<int32>::min();
constexpr int32 kMax = std::numeric_limits<int32>::max();

// A stream over exactly the given bytes, so that a read past their end is a memory error under
// AddressSanitizer; tell() shows how far the reader went.
class ExactStream
{
public:
    // The bytes are copied into an owned heap array of exactly their size, and the MemoryStream
    // reads over that array. storage is declared before stream, so it is destroyed after it.
    explicit ExactStream(const std::vector<std::uint8_t>& bytes)
        : storage(new std::uint8_t[bytes.size()]),
          stream(owned(new MemoryStream(storage.get(), static_cast<TSize>(bytes.size()))))
    {
        std::copy(bytes.begin(), bytes.end(), storage.get());
    }

    IBStream* get() { return stream; }
    // Returns -1 when tell fails.
    int64 position()
    {
        int64 where = -1;
        stream->tell(&where);
        return where;
    }

private:
    std::unique_ptr<std::uint8_t[]> storage;
    IPtr<MemoryStream> stream;
};

// Takes no byte.
class RefusingStream : public IBStream
{
public:
    // Every read and write reports zero bytes and kResultFalse; seek and tell fail as well.
    tresult PLUGIN_API read(void*, int32, int32* numBytesRead) override
    {
        if (numBytesRead)
            *numBytesRead = 0;
        return kResultFalse;
    }
    tresult PLUGIN_API write(void*, int32, int32* numBytesWritten) override
    {
        if (numBytesWritten)
            *numBytesWritten = 0;
        return kResultFalse;
    }
    tresult PLUGIN_API seek(int64, int32, int64*) override { return kResultFalse; }
    tresult PLUGIN_API tell(int64*) override { return kResultFalse; }
    tresult PLUGIN_API queryInterface(const TUID, void** obj) override
    {
        *obj = nullptr;
        return kNoInterface;
    }
    // Returns a constant and never deletes, because the tests keep this object on the stack.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }
};

TEST(ProcessorState, NewProcessorSavesTheDefaultRecord)
{
    ProcessorHost host;
    // The exact bytes of a fresh processor's state, compared byte for byte, so any change in field
    // order, width or value fails.
    const std::vector<std::uint8_t> expected{0x01, 0, 0, 0, 0x41, 0, 0,    0, 0x20, 0,
                                             0,    0, 0, 0, 0,    0, 0x40, 0, 0,    0};
    EXPECT_EQ(host.savedBytes(), expected);
}

TEST(ProcessorState, NullStreamIsRefusedByBoth)
{
    ProcessorHost host;
    // A record that differs from the defaults is loaded first, so a null-stream call that changed
    // anything would show in the final comparison.
    ASSERT_EQ(host.loadState({1, 65, 10, 1, 20}), kResultOk);
    EXPECT_EQ(host.component().setState(nullptr), kResultFalse);
    EXPECT_EQ(host.component().getState(nullptr), kResultFalse);
    EXPECT_EQ(host.savedState(), (StateRecord{1, 65, 10, 1, 20}));
}

TEST(ProcessorState, StreamThatTakesNoBytesIsNotNoticed)
{
    ProcessorHost host;
    RefusingStream refusing;
    // getState answers kResultOk even though no byte was taken. setState fails, as it does for an
    // empty stream.
    EXPECT_EQ(host.component().getState(&refusing), kResultOk);
    EXPECT_EQ(host.component().setState(&refusing), kResultFalse);
}

TEST(ProcessorState, LoadedStepsAreSavedAsTheyStandWithoutABlockBetween)
{
    ProcessorHost host;
    host.start(SpeakerArr::kStereo, SpeakerArr::kStereo);
    // The record is loaded after start and before any process call, yet the saved record already
    // shows the loaded steps.
    ASSERT_EQ(host.loadState({1, 65, 10, 1, 20}), kResultOk);
    EXPECT_EQ(host.savedState(), (StateRecord{1, 65, 10, 1, 20}));
}

// Each record is loaded over the steps 5, 1, 6, so that a field that keeps or takes its default
// shows.
struct RecordCase
{
    const char* name;
    std::vector<int32> fields;
    // The answer setState must give for these bytes.
    tresult result;
    // The record getState must report after the load.
    StateRecord saved;
};

TEST(ProcessorState, ReadsEveryRecordByTheReadingRules)
{
    // The table pins down several rules. An empty stream fails and keeps the previous steps, while
    // any nonempty record succeeds. A missing speed, depth or mode takes 32, 0 or 64, not its
    // previous value. Any version is saved as 1 and the saved count is 65 in every case. Depth
    // clamps to 0 or 1. Speed and mode are rescaled, then clamped to 0..64. Bytes past the fifth
    // field are ignored.
    const RecordCase cases[] = {
        {"current record", {1, 65, 40, 1, 3}, kResultOk, {1, 65, 40, 1, 3}},
        {"empty stream", {}, kResultFalse, {1, 65, 5, 1, 6}},
        {"version only", {1}, kResultOk, {1, 65, 32, 0, 64}},
        {"version and count", {1, 65}, kResultOk, {1, 65, 32, 0, 64}},
        {"no depth or mode", {1, 65, 12}, kResultOk, {1, 65, 12, 0, 64}},
        {"no mode", {1, 65, 12, 1}, kResultOk, {1, 65, 12, 1, 64}},
        {"unknown version 7", {7, 65, 12, 1, 2}, kResultOk, {1, 65, 12, 1, 2}},
        {"lowest version", {kMin, 65, 12, 1, 2}, kResultOk, {1, 65, 12, 1, 2}},
        {"count 0", {1, 0, 12, 1, 70}, kResultOk, {1, 65, 12, 1, 64}},
        {"count 1", {1, 1, 12, 1, 70}, kResultOk, {1, 65, 12, 1, 64}},
        {"count -5", {1, -5, 12, 1, 70}, kResultOk, {1, 65, 12, 1, 64}},
        {"lowest count", {1, kMin, 12, 1, 70}, kResultOk, {1, 65, 12, 1, 64}},
        {"depth 5", {1, 65, 12, 5, 2}, kResultOk, {1, 65, 12, 1, 2}},
        {"depth -1", {1, 65, 12, -1, 2}, kResultOk, {1, 65, 12, 0, 2}},
        {"depth not rescaled", {1, 2, 1, 1, 0}, kResultOk, {1, 65, 64, 1, 0}},
        {"extreme depths", {1, 3, 0, kMax, 0}, kResultOk, {1, 65, 0, 1, 0}},
        {"lowest depth", {1, 3, 0, kMin, 0}, kResultOk, {1, 65, 0, 0, 0}},
        {"bytes after the record", {1, 65, 12, 1, 2, 99, 98}, kResultOk, {1, 65, 12, 1, 2}},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessorHost host;
        // The baseline steps 5, 1, 6 differ from the defaults 32, 0, 64, so a field that keeps its
        // value and a field that takes its default look different.
        ASSERT_EQ(host.loadState({1, 65, 5, 1, 6}), kResultOk);
        EXPECT_EQ(host.loadState(c.fields), c.result);
        EXPECT_EQ(host.savedState(), c.saved);
    }
}

struct ConversionCase
{
    int32 positionCount;
    int32 position;
    int32 step;
};

TEST(ProcessorState, SpeedAndModePositionsAreRescaledToTheStepScale)
{
    // Worked cases. With count 129 the top position is 128, so position 64 gives 64*64/128 = 32.
    // With count 66, 64*64/65 is about 63.02 and gives 63. kMax-2 out of a top of kMax-1 is just
    // under 64 and gives 63, so the step rounds down. A count of 1 or less acts as 65, which makes
    // position 40 step 40. Results outside 0..64 are clamped.
    const ConversionCase cases[] = {
        {65, 40, 40},     {0, 40, 40},          {1, 40, 40},          {-7, 40, 40},   {65, 70, 64},
        {65, -3, 0},      {129, -3, 0},         {2, -3, 0},           {kMax, -3, 0},  {129, 128, 64},
        {129, 64, 32},    {33, 16, 32},         {2, 1, 64},           {66, 64, 63},   {kMax, 1073741824, 32},
        {kMax, kMax, 64}, {kMax, kMax - 1, 64}, {kMax, kMax - 2, 63}, {2, kMax, 64},  {3, 1, 32},
        {65, kMin, 0},    {65, kMax, 64},       {kMax, kMin, 0},      {66, kMax, 64}, {64, 63, 64},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.positionCount << ", position " << c.position);
        ProcessorHost host;
        // The same position goes into speed and mode with depth 0, so both fields must convert
        // identically.
        ASSERT_EQ(host.loadState({1, c.positionCount, c.position, 0, c.position}), kResultOk);
        const StateRecord saved = host.savedState();
        EXPECT_EQ(saved[2], c.step);
        EXPECT_EQ(saved[4], c.step);
    }
}

TEST(ProcessorState, EveryCountAndPositionGivesAStepOfTheScale)
{
    const int32 counts[] = {kMin, -65, -1, 0, 1, 2, 3, 64, 65, 66, 129, 1000, 1 << 30, kMax - 1, kMax};
    const int32 positions[]
        = {kMin, kMin + 1, -65, -1, 0, 1, 2, 31, 32, 63, 64, 65, 128, 1 << 30, kMax - 1, kMax};
    for (int32 count : counts) {
        // Counts of 1 or less act as 65, whose last position is 64.
        const int32 effectiveCount = count <= 1 ? 65 : count;
        for (int32 position : positions) {
            SCOPED_TRACE(::testing::Message() << "count " << count << ", position " << position);
            ProcessorHost host;
            ASSERT_EQ(host.loadState({1, count, position, position, position}), kResultOk);
            const StateRecord saved = host.savedState();
            EXPECT_GE(saved[2], 0);
            EXPECT_LE(saved[2], 64);
            EXPECT_EQ(saved[2], saved[4]);
            // Depth receives the raw position and is only clamped: 0 for zero or negative, 1
            // otherwise.
            EXPECT_EQ(saved[3], position <= 0 ? 0 : 1);
            if (position <= 0) {
                EXPECT_EQ(saved[2], 0);
            }
            // Any position at or past the last slot of the scale maps to the top step.
            if (position >= effectiveCount - 1) {
                EXPECT_EQ(saved[2], 64);
            }
        }
    }
}

TEST(ProcessorState, EveryTruncatedStreamIsReadUpToItsEndAndNoFurther)
{
    // The record 9, 65, 10, 1, 20 and four more bytes; each prefix of it over the steps 5, 1, 6.
    const std::vector<std::uint8_t> full = encodeFields({9, 65, 10, 1, 20, 77});
    for (std::size_t length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(::testing::Message() << length << " bytes");
        ProcessorHost host;
        ASSERT_EQ(host.loadState({1, 65, 5, 1, 6}), kResultOk);
        // The stream holds exactly the prefix bytes, so any read past them is caught.
        ExactStream stream(std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(length)));

        const tresult result = host.component().setState(stream.get());
        // The reader stops at the end of the data or at byte 20, whichever comes first, and never
        // touches the trailing field.
        EXPECT_EQ(stream.position(), static_cast<int64>(std::min<std::size_t>(length, 20)));
        // Fewer than 4 bytes hold no whole version field, so setState fails and the previous steps
        // stay.
        if (length < 4) {
            EXPECT_EQ(result, kResultFalse);
            EXPECT_EQ(host.savedState(), (StateRecord{1, 65, 5, 1, 6}));
            continue;
        }
        EXPECT_EQ(result, kResultOk);
        // A field is taken only when all four of its bytes are present. For example, 12 bytes give
        // speed 10, but 13 to 15 bytes still give the default depth 0. Version 9 is saved as 1 and
        // the count as 65 at every length.
        const StateRecord expected{1, 65, length >= 12 ? 10 : 32, length >= 16 ? 1 : 0,
                                   length >= 20 ? 20 : 64};
        EXPECT_EQ(host.savedState(), expected);
    }
}

TEST(ProcessorState, LoadBetweenBlocksReachesTheEngineAtTheNextBlock)
{
    constexpr int32 n = 512;
    ProcessorHost host;
    host.start(SpeakerArr::kStereo, SpeakerArr::kStereo, 48000.0, n);
    ReferenceChorus reference(48000.0, n);
    HostBlock block(2, 2, n);

    const StereoSignal first = testSignal(n, 1);
    block.setStereoInput(first.left, first.right);
    ASSERT_EQ(host.process(block), kResultOk);
    // The reference also renders the first block with default steps, so its engine carries the
    // same history as the processor's into the second block.
    reference.render(ChorusParams{}, first.left, first.right);

    ASSERT_EQ(host.loadState({1, 65, 10, 1, 20}), kResultOk);
    const StereoSignal second = testSignal(n, 2);
    block.setStereoInput(second.left, second.right);
    ASSERT_EQ(host.process(block), kResultOk);
    ChorusParams loaded;
    loaded.speedStep = 10;
    loaded.depthStep = 1;
    loaded.modeStep = 20;
    // The output matches sample for sample only if the loaded steps reached the engine before the
    // first sample of the second block.
    const StereoSignal wanted = reference.render(loaded, second.left, second.right);
    EXPECT_EQ(block.output(0), wanted.left);
    EXPECT_EQ(block.output(1), wanted.right);
}

} // namespace
} // namespace Zemlo::Testing
