// kvarvin-calc: the four calculators of the program from the command line, without windows.
// Usage and output: kvarvin-calc --help.
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "calc/report_text.h"
#include "tools/calc_arguments.h"

int main(int argc, char** argv) {
    using namespace kvarvin;
    std::string output;
    try {
        CalcRequest request = parseCalcArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (request.help) {
            output = calcHelpText();
        } else {
            const ProgramSettings settings = calcSettings(request);
            output = calcOutput(std::move(request), settings, reportTimeText(std::time(nullptr)));
        }
    } catch (const std::exception& e) {
        // The whole output is built first, so a failure prints nothing on stdout.
        std::fprintf(stderr, "kvarvin-calc: %s\n", e.what());
        return 2;
    }
    if (std::fwrite(output.data(), 1, output.size(), stdout) != output.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "kvarvin-calc: не удалось вывести результат\n");
        return 2;
    }
    return 0;
}
