// Renders a fixed stretch of noise (or silence) through the engine, for counting instructions:
//   sorvane_engine_profile [rate] [block] [seconds] [noise|silence]
// callgrind.sh runs it under callgrind, counting only inside ChorusEngine::process.

#include "engine/chorusengine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    // A number that cannot be parsed reads as 0 through atof and atoi, so a bad rate, block or
    // length is caught by the usage check below.
    const double rate = argc > 1 ? std::atof(argv[1]) : 48000.0;
    const int block = argc > 2 ? std::atoi(argv[2]) : 512;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 1.0;
    // Only a fourth argument of exactly "silence" picks silence; any other word, or none, gives
    // noise.
    const bool silence = argc > 4 && std::strcmp(argv[4], "silence") == 0;
    if (rate <= 0.0 || block < 1 || seconds <= 0.0) {
        std::fprintf(stderr, "usage: %s [rate] [block] [seconds] [noise|silence]\n", argv[0]);
        return 2;
    }
    // The length is rounded to whole blocks: 48000 Hz for 1 s in blocks of 512 gives 93.75, so 94
    // blocks and 48128 samples; a very short length can round to no blocks at all.
    const int blocks = static_cast<int>(rate * seconds / block + 0.5);
    const std::size_t total = static_cast<std::size_t>(blocks) * static_cast<std::size_t>(block);

    // Full-scale white noise, different on each channel.
    std::vector<float> inL(total, 0.0f), inR(total, 0.0f);
    // A nonzero seed keeps the xorshift going, and each sample draws twice, left then right, so
    // the channels differ; the signed value times 2^-31 lies in [-1, 1).
    std::uint32_t x = 1;
    for (std::size_t i = 0; i < total && !silence; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        inL[i] = static_cast<float>(static_cast<std::int32_t>(x)) * 0x1p-31f;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        inR[i] = static_cast<float>(static_cast<std::int32_t>(x)) * 0x1p-31f;
    }
    std::vector<float> outL(total), outR(total);

    Zemlo::ChorusEngine engine;
    engine.prepare(rate, block);
    for (int b = 0; b < blocks; ++b) {
        const std::size_t at = static_cast<std::size_t>(b) * block;
        engine.process(inL.data() + at, inR.data() + at, outL.data() + at, outR.data() + at, block);
    }

    // Summing in double gives one number to compare between runs with the same arguments.
    double sum = 0.0;
    for (std::size_t i = 0; i < total; ++i)
        sum += static_cast<double>(outL[i]) + outR[i];
    std::printf("%zu stereo samples, output sum %.9g\n", total, sum);
    return 0;
}
