/*
 * Prints benchmark results as lines of name, value and unit on standard output, the unit taken
 * from the name's suffix. Each run prints an error line, or its time per iteration when its name
 * ends in "-ms", then every counter under the counter's own name.
 */
#include "FigureReporter.h"

#include <cstdio>
#include <string>

namespace {

std::string unitOf(const std::string &name)
{
    if (name.ends_with("-ms"))
        return "ms";
    if (name.ends_with("-mb"))
        return "MB";
    if (name.ends_with("-ratio"))
        return "x";
    return "";
}

void print(const std::string &name, double value)
{
    // Three decimals; three significant digits for what is smaller.
    const char *format = value != 0 && value < 0.01 ? "%s %.3g %s\n" : "%s %.3f %s\n";
    std::printf(format, name.c_str(), value, unitOf(name).c_str());
    std::fflush(stdout);
}

}

bool FigureReporter::ReportContext(const Context &)
{
    return true;
}

void FigureReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.error_occurred) {
            std::printf("%s error %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            continue;
        }
        const std::string name = run.benchmark_name();
        const std::string base = name.substr(0, name.find('/'));
        if (base.ends_with("-ms")) {
            // Total wall seconds over all iterations, averaged: 3 iterations taking 0.6 s give 0.2
            // s, printed as 200.000 ms.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            print(base, seconds * 1000.0);
        }
        for (const auto &[counter, value] : run.counters)
            print(counter, value.value);
    }
}
