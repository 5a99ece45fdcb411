// Shared main of every benchmark: runs them, then prints ours against the rival with the ratio.
// Pairing rule: a benchmark whose name has a path segment "Quen" is ours; every benchmark whose
// name is the same but for that segment is a rival, e.g. "Log/1Thread/Quen" and
// "Log/1Thread/SpdlogAsync".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Figure {
    std::string name;
    double realNs = 0;
    double itemsPerSecond = 0;
    double idleCpuPercent = -1;  // set by benchmarks that measure their idle cost
};

// Keeps empty parts, so joining the result with '/' gives the name back: "Log/1Thread/Quen" gives
// three parts, an empty name one empty part.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = s.find('/', start);
        // For the last part slash is npos, and npos - start is at least the length left, so substr
        // stops at the end of the string.
        parts.push_back(s.substr(start, slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Passes the runs on to the usual console table while keeping a figure for each, and compares only
// in Finalize, so it does not matter which side of a pair ran first.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            // Aggregates such as a mean would show up as extra rivals, and a failed run has no
            // time to compare.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            Figure f;
            f.name = run.benchmark_name();
            // The adjusted time is per iteration in the run's own unit; 2.5 in microseconds is
            // stored as 2500, so runs with different units compare.
            f.realNs = run.GetAdjustedRealTime() * ToNs(run.time_unit);
            auto items = run.counters.find("items_per_second");
            if (items != run.counters.end()) f.itemsPerSecond = items->second;
            auto idle = run.counters.find("idle_cpu_percent");
            if (idle != run.counters.end()) f.idleCpuPercent = idle->second;
            _figures.push_back(f);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<std::string, std::pair<const Figure*, std::vector<const Figure*>>> pairs;
        // The map points into _figures, so nothing may be added to the vector from here on.
        for (const auto& f : _figures) {
            auto parts = Split(f.name);
            std::string key;
            bool ours = false;
            for (size_t i = 0; i < parts.size(); ++i) {
                const bool isQuen = parts[i] == "Quen";
                ours = ours || isQuen;
                if (i > 0) key += '/';
                key += isQuen ? "*" : parts[i];
            }
            if (ours) {
                // When several runs share our name, the last one is compared.
                pairs[key].first = &f;
                continue;
            }
            // A rival: its key has the differing segment replaced; find the segment by trying each.
            for (size_t i = 0; i < parts.size(); ++i) {
                std::string k;
                for (size_t j = 0; j < parts.size(); ++j) {
                    if (j > 0) k += '/';
                    k += j == i ? "*" : parts[j];
                }
                pairs[k].second.push_back(&f);
            }
        }
        std::printf("\n%-48s %14s %14s %9s\n", "ours against the rival", "ours", "rival", "ratio");
        for (const auto& [key, pair] : pairs) {
            // Drops the keys tried for rivals that no benchmark of ours produced; their first is
            // still null.
            if (pair.first == nullptr) continue;
            for (const Figure* rival : pair.second) {
                // Ours at 50 ns against a rival at 125 ns gives 2.50x.
                const double ratio = rival->realNs / pair.first->realNs;
                std::printf("%-48s %11.1f ns %11.1f ns %8.2fx  (%s; >1 means ours is faster)\n", key.c_str(),
                            pair.first->realNs, rival->realNs, ratio, rival->name.c_str());
                // Zero is a valid measurement; a negative value means none was taken.
                if (pair.first->idleCpuPercent >= 0) {
                    std::printf("%-48s %11.2f %% of one core while idle\n", "", pair.first->idleCpuPercent);
                }
            }
        }
        std::fflush(stdout);
    }

private:
    static double ToNs(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kSecond: return 1e9;
        }
        return 1;
    }
    std::vector<Figure> _figures;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left over ends the program before a
    // benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
