// Writes the raw 32-bit float output of a fixed fixture to a file:
//   sorvane_engine_render <output file>
// The fixture passes through every part of the engine: three sample rates, blocks from one
// sample to several thousand, step changes (glides and settled stretches), in-place buffers, the
// tolerance switch, and single lines ticked with their clocks driven past both limits.

#include "engine/bbdline.h"
#include "engine/chorusengine.h"
#include "engine/portablemath.h"
#include "hosting/testsignals.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

class Fixture
{
public:
    void renderEngine(double rate)
    {
        Zemlo::ChorusEngine engine;
        engine.prepare(rate, 4096);
        const int blocks[] = {1, 7, 64, 127, 128, 129, 512, 4096, 3, 1000};
        int blockIndex = 0;
        for (int done = 0; done < static_cast<int>(rate * 1.5);) {
            const int n = blocks[blockIndex++ % 10];
            if (blockIndex % 6 == 0)
                engine.setParams({nextInt(0, 64), nextInt(0, 1), nextInt(0, 64)});
            if (blockIndex == 40)
                engine.setToleranceEnabled(false);
            if (blockIndex == 60)
                engine.setToleranceEnabled(true);
            std::vector<float> left(n), right(n);
            for (int i = 0; i < n; ++i) {
                left[i] = nextSample();
                right[i] = blockIndex % 9 == 4 ? 0.0f : nextSample();
            }
            if (blockIndex % 2 == 0) {
                engine.process(left.data(), right.data(), left.data(), right.data(), n);
                keep(left);
                keep(right);
            } else {
                std::vector<float> outL(n), outR(n);
                engine.process(left.data(), right.data(), outL.data(), outR.data(), n);
                keep(outL);
                keep(outR);
            }
            done += n;
        }
    }

    // A single line with its clock swept past both limits and jittered on top.
    void renderLine(double rate)
    {
        Zemlo::BbdLine line;
        line.init(rate, 0x0BADF00Du, 0.05);
        line.nominalClockHz = 78000.0;
        std::vector<float> out;
        for (int i = 0; i < 20000; ++i) {
            const float lfo
                = 1.4f * static_cast<float>(Zemlo::PortableMath::sin(i * 0.003)) + 0.05f * nextSample();
            const double depth = 0.3 + 0.05 * static_cast<double>(nextSample());
            out.push_back(line.tick(nextSample(), lfo, depth, i % 3000 < 2000));
        }
        keep(out);
    }

    // NaN payloads are not part of the engine's behaviour, so the fixture must stay clear of them.
    bool isFinite() const
    {
        for (float v : samples) {
            if (!std::isfinite(v))
                return false;
        }
        return true;
    }

    bool write(const char* path) const
    {
        std::FILE* file = std::fopen(path, "wb");
        if (file == nullptr)
            return false;
        const bool written
            = std::fwrite(samples.data(), sizeof(float), samples.size(), file) == samples.size();
        return std::fclose(file) == 0 && written;
    }

    std::size_t size() const { return samples.size(); }

private:
    float nextSample() { return noise.next(1.0f); }
    int nextInt(int low, int high) { return noise.nextInt(low, high); }

    void keep(const std::vector<float>& v) { samples.insert(samples.end(), v.begin(), v.end()); }

    Zemlo::TestSignals::Noise noise{0x2545F491u};
    std::vector<float> samples;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    Fixture fixture;
    for (const double rate : {44100.0, 48000.0, 96000.0})
        fixture.renderEngine(rate);
    for (const double rate : {44100.0, 8000.0})
        fixture.renderLine(rate);
    if (!fixture.isFinite()) {
        std::fprintf(stderr, "the fixture's output is not finite\n");
        return 1;
    }
    if (!fixture.write(argv[1])) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%zu samples written to %s\n", fixture.size(), argv[1]);
    return 0;
}
