// The benchmark program: runs every measure of the table, or those named on the command line, and
// prints "name ours reference ratio" for each, times in milliseconds and ratio = ours / reference.
#include "KqBench.h"

#include <atomic>
#include <cstdio>
#include <cstring>

namespace KqBench
{

std::vector<Entry>& Table()
{
    static std::vector<Entry> table;
    return table;
}

bool Register(const char* name, Measure measure)
{
    Table().push_back({name, measure});
    return true;
}

double BestOf(int repetitions, const std::function<void()>& work)
{
    double best = 0;
    for (int i = 0; i < repetitions; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (i == 0 || spent.count() < best)
            best = spent.count();
    }
    return best;
}

Result TakingTurns(int repetitions, const std::function<void()>& ours, const std::function<void()>& reference)
{
    Result best{0, 0};
    for (int i = 0; i < repetitions; ++i)
    {
        const double referenceMs = BestOf(1, reference);
        const double oursMs = BestOf(1, ours);
        if (i == 0 || referenceMs < best.referenceMs)
            best.referenceMs = referenceMs;
        if (i == 0 || oursMs < best.oursMs)
            best.oursMs = oursMs;
    }
    return best;
}

void Keep(unsigned long long value)
{
    static std::atomic<unsigned long long> sink{0};
    sink.fetch_xor(value, std::memory_order_relaxed);
}

} // namespace KqBench

int main(int argc, char** argv)
{
    for (const KqBench::Entry& entry : KqBench::Table())
    {
        bool wanted = argc < 2;
        for (int i = 1; i < argc && !wanted; ++i)
            wanted = entry.name == argv[i];
        if (!wanted)
            continue;
        const KqBench::Result result = entry.measure();
        const double ratio = result.referenceMs > 0 ? result.oursMs / result.referenceMs : 0;
        std::printf("%s %.3f %.3f %.3f\n", entry.name.c_str(), result.oursMs, result.referenceMs, ratio);
        std::fflush(stdout);
    }
    return 0;
}
