// The benchmark program's table of measures. A measure runs our operation and a reference that does
// the same work by the plainest means, in the same run, and reports the best time of each in
// milliseconds. A file registers its measures with KQ_BENCH_MEASURE(name) { ... return {ours, ref}; }.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace KqBench
{

struct Result
{
    double oursMs;
    double referenceMs;
};

using Measure = Result (*)();

struct Entry
{
    std::string name;
    Measure measure;
};

/// The measures in the order their files registered them.
std::vector<Entry>& Table();

/// Adds a measure to the table; used through KQ_BENCH_MEASURE.
bool Register(const char* name, Measure measure);

/// The best wall-clock time of `repetitions` runs of `work`, in milliseconds.
double BestOf(int repetitions, const std::function<void()>& work);

/// The best time of each of two pieces of work over `repetitions` rounds. In each round the reference
/// runs first, then ours, so that a change in the machine's load falls on both alike.
Result TakingTurns(int repetitions, const std::function<void()>& ours,
                   const std::function<void()>& reference);

/// Keeps a value alive so that the compiler cannot drop the work that made it.
void Keep(unsigned long long value);

} // namespace KqBench

#define KQ_BENCH_MEASURE(name)                                                                               \
    static KqBench::Result KqBenchMeasure_##name();                                                          \
    static const bool KqBenchRegistered_##name = KqBench::Register(#name, &KqBenchMeasure_##name);           \
    static KqBench::Result KqBenchMeasure_##name()
