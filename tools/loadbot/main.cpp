/*
 * Parses the command line, answers --help itself and otherwise hands the options to one LoadRun,
 * whose result becomes the exit status.
 */
#include "tools/loadbot/LoadRun.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

int main(int argc, char** argv) {
    using namespace triada::loadbot;
    LoadbotOptions opt;
    try {
        opt = LoadbotOptions::parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "triada-loadbot: %s\n", e.what());
        // Status 2 keeps a bad command line apart from a failed run's 1.
        return 2;
    }
    if (opt.help) {
        std::cout << LoadbotOptions::helpText();
        return 0;
    }
    return LoadRun(opt).run();
}
