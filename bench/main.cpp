/*
 * Runs the benchmarks that the command line selects and closes with a table that sets each figure
 * against its limit. Registration yields the figures, the run fills the collector with results by
 * benchmark name, and the table joins the two. A missed limit is only marked there and leaves the
 * exit status at 0.
 */
#include "Figure.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace {

/// Keeps what the benchmarks measured, besides printing it.
class Collector : public benchmark::ConsoleReporter
{
public:
    Collector()
        : ConsoleReporter(OO_None)
    {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Repeated benchmarks report every run and several aggregates, of which only the
            // median counts. One that runs once has no aggregates, so its single run is taken.
            const bool wanted = run.repetitions == 1 || run.aggregate_name == "median";
            if (const auto value = run.counters.find("value"); wanted && value != run.counters.end()) {
                // The bare name, without suffixes such as "/repeats:9", is what the figures refer
                // to.
                values_[run.run_name.function_name] = value->second;
                PrintRunData(run);
            }
        }
    }

    /// Nothing when a benchmark that it needs was filtered out or failed.
    [[nodiscard]] std::optional<double> valueOf(const Figure& figure) const
    {
        if (!values_.contains(figure.measured))
            return std::nullopt;
        if (figure.reference.empty())
            return values_.at(figure.measured);
        if (!values_.contains(figure.reference))
            return std::nullopt;
        return values_.at(figure.measured) / values_.at(figure.reference);
    }

private:
    std::map<std::string, double> values_;
};

void printTable(const std::vector<Figure>& figures, const Collector& collector)
{
    std::printf("\n| %-50s | measured |  limit |\n|:%s|---------:|-------:|\n", "figure",
                std::string(51, '-').c_str());
    // The unrounded value is compared: 1.304 against 1.3 prints as 1.30 but is missed. A value
    // equal to its limit passes, so a limit of 0 can be met.
    for (const Figure& figure : figures) {
        if (const std::optional<double> value = collector.valueOf(figure))
            std::printf("| %-50s | %8.2f | %6.1f |%s\n", figure.title.c_str(), *value, figure.limit,
                        *value > figure.limit ? " missed" : "");
        else
            std::printf("| %-50s |  not run | %6.1f |\n", figure.title.c_str(), figure.limit);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::vector<Figure> figures;
    for (const auto registerBenchmarks : {registerAnalysisBenchmarks, registerViewBenchmarks})
        std::ranges::copy(registerBenchmarks(), std::back_inserter(figures));

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // The registered view benchmarks hold the last references to their shared stage, so this
    // closes the program's window before main returns.
    benchmark::ClearRegisteredBenchmarks();
    printTable(figures, collector);
    return 0;
}
