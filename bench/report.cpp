// SPDX-License-Identifier: MIT
// dervolis-bench's console report: Google Benchmark's table with two more
// columns for the growth families, then the comparisons with the peers and the
// growth summary, each against its target.
//
// With --benchmark_repetitions=N the fastest repetitions are used; a single run
// is used as it stands.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Run = benchmark::BenchmarkReporter::Run;

/// One task done by Dervolis and by its peers; the slowest allowed ratio of the
/// fastest peer to Dervolis is `target`.
struct Comparison {
    const char* task;
    const char* ours;
    std::vector<const char*> peers;
    double target;
};

const std::vector<Comparison> kComparisons = {
    {"digits to words", "to_words/dervolis", {"to_words/icu", "to_words/numbertext"}, 20},
    {"words to digits",
     "to_digits/dervolis",
     {"to_digits/icu_strict", "to_digits/icu_lenient"},
     100},
    {"words to digits, 1-15 digits", "to_digits_15/dervolis", {"to_digits_15/icu_strict"}, 200},
};

/// A conversion against the least that any program must do for the same result;
/// the largest allowed ratio of the conversion's time to the floor's is `target`.
struct Floor {
    const char* task;
    const char* ours;  ///< benchmark name with its argument, if any
    const char* floor; ///< the same for the floor
    double target;
};

const std::vector<Floor> kFloors = {
    {"words to digits, 1 MB text / split into words", "keistiiskaiciu_text/integer/1000000",
     "split_words/1000000", 1.5},
    {"digits to words, the set / copy of the answer", "to_words/dervolis", "to_words/copy_floor",
     1.5},
};

/// A form of the numbers against the nominative cardinal of the same numbers, run in the
/// same process: the largest allowed ratio of the form's time to the nominative's.
const std::vector<Floor> kForms = {
    {"genitive", "forms/genitive", "forms/nominative", 1.5},
    {"instrumental, feminine", "forms/instrumental_feminine", "forms/nominative", 1.5},
    {"ordinal", "forms/ordinal", "forms/nominative", 1.5},
    {"ordinal, definite plural genitive", "forms/ordinal_definite_plural_genitive",
     "forms/nominative", 1.5},
    {"plural-only, accusative", "forms/plural_only_accusative", "forms/nominative", 1.5},
    {"collective, dative (1 to 9)", "forms/collective_dative_1_9", "forms/nominative_1_9", 1.5},
    {"amount, genitive", "forms/amount_genitive", "forms/amount_nominative", 1.5},
};

/// The largest allowed time ratio of a text ten times as long (1 MB to 100 KB).
constexpr double kGrowthTarget = 12;

/// Whether a run stands for its benchmark: the run itself when it was not
/// repeated, the fastest repetition (fastest.h) when it was.
bool representative(const Run& run)
{
    if (run.error_occurred || run.iterations == 0) return false;
    if (run.run_type == Run::RT_Iteration) return run.repetitions <= 1;
    return run.aggregate_name == "min";
}

/// CPU seconds per iteration: on a shared machine the wall clock also counts the
/// time other processes held the core; the conversions are single-threaded.
double secondsPerIteration(const Run& run)
{
    return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::optional<double> counter(const Run& run, const char* name)
{
    const auto it = run.counters.find(name);
    if (it == run.counters.end()) return std::nullopt;
    return it->second.value;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& reports) override
    {
        std::vector<Run> runs = reports;
        for (Run& run : runs) {
            if (!representative(run)) continue;
            const double time = secondsPerIteration(run);
            timeByName_[run.run_name.str()] = time;
            if (const auto conversions = counter(run, "conversions");
                conversions && *conversions > 0)
                perConversion_[run.run_name.function_name] = time / *conversions;
            const auto size = counter(run, "size");
            if (!size) continue;
            // The sizes of a family are its instances in order; with random
            // interleaving they may be reported in any order.
            auto& family = points_[run.family_index];
            family[run.per_family_instance_index] = {*size, time, run.run_name.args};
            const auto previous = family.find(run.per_family_instance_index - 1);
            if (previous != family.end() && previous->second.size > 0 &&
                previous->second.time > 0) {
                run.counters["size_x"] = *size / previous->second.size;
                run.counters["time_x"] = time / previous->second.time;
            }
            if (run.run_name.args == "1000000")
                growthNames_[run.family_index] = run.run_name.function_name;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        GetOutputStream().flush(); // the summaries follow the table on stdout
        printComparisons(stdout);
        printRatios(stdout, kFloors,
                    "Against the floors: time per iteration, and Dervolis's as a multiple of "
                    "the floor's");
        printRatios(stdout, kForms,
                    "Against the nominative: time per iteration of the same numbers, and the "
                    "form's as a multiple of the nominative cardinal's");
        printGrowth(stdout);
    }

private:
    void printComparisons(std::FILE* out) const
    {
        bool header = false;
        for (const Comparison& c : kComparisons) {
            const auto ours = perConversion_.find(c.ours);
            if (ours == perConversion_.end()) continue;
            if (!header) {
                std::fprintf(out, "\nAgainst the peers: ns per conversion, and each peer's "
                                  "time as a multiple of Dervolis's\n");
                header = true;
            }
            const double base = ours->second;
            std::fprintf(out, "%-28s %-24s %12.1f ns\n", c.task, c.ours, base * 1e9);
            std::optional<double> fastest;
            for (const char* peer : c.peers) {
                const auto it = perConversion_.find(peer);
                if (it == perConversion_.end()) {
                    std::fprintf(out, "%-28s %-24s %15s\n", "", peer, "not run");
                    continue;
                }
                const double ratio = it->second / base;
                std::fprintf(out, "%-28s %-24s %12.1f ns %10.1fx\n", "", peer, it->second * 1e9,
                             ratio);
                if (!fastest || ratio < *fastest) fastest = ratio;
            }
            if (fastest)
                std::fprintf(out, "%-28s fastest peer %.1fx slower; target at least %.0fx: %s\n",
                             "", *fastest, c.target, *fastest >= c.target ? "met" : "MISSED");
            else
                std::fprintf(out, "%-28s no peer was run\n", "");
        }
    }

    void printRatios(std::FILE* out, const std::vector<Floor>& ratios, const char* title) const
    {
        bool header = false;
        for (const Floor& f : ratios) {
            const auto ours = timeByName_.find(f.ours);
            const auto floor = timeByName_.find(f.floor);
            if (ours == timeByName_.end() || floor == timeByName_.end() || floor->second <= 0)
                continue;
            if (!header) {
                std::fprintf(out, "\n%s\n", title);
                header = true;
            }
            const double ratio = ours->second / floor->second;
            std::fprintf(out, "%-48s %12.1f us %12.1f us %6.2fx; target at most %.1fx: %s\n",
                         f.task, ours->second * 1e6, floor->second * 1e6, ratio, f.target,
                         ratio <= f.target ? "met" : "MISSED");
        }
    }

    void printGrowth(std::FILE* out) const
    {
        bool header = false;
        for (const auto& [familyIndex, name] : growthNames_) {
            const Point* large = nullptr;
            const Point* small = nullptr;
            for (const auto& [instance, point] : points_.at(familyIndex)) {
                if (point.args == "1000000") large = &point;
                if (point.args == "100000") small = &point;
            }
            if (!large || !small || small->time <= 0) continue;
            if (!header) {
                std::fprintf(out,
                             "\nGrowth: time of 1 MB as a multiple of 100 KB (target at most "
                             "%.0fx)\n",
                             kGrowthTarget);
                header = true;
            }
            const double ratio = large->time / small->time;
            std::fprintf(out, "%-40s %6.1fx %s\n", name.c_str(), ratio,
                         ratio <= kGrowthTarget ? "met" : "MISSED");
        }
    }

    struct Point {
        double size;
        double time;
        std::string args; ///< the benchmark's argument: "100000" for 100 KB
    };
    std::map<std::int64_t, std::map<std::int64_t, Point>> points_; // by family, instance
    std::map<std::int64_t, std::string> growthNames_;              // families that reach 1 MB
    std::map<std::string, double> perConversion_; // seconds per conversion by benchmark
    std::map<std::string, double> timeByName_;    // seconds per iteration by name and argument
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                 : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
