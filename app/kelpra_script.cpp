// kelpra-script [FILE]: runs the program headless from a script (standard input
// without FILE). Exit status: the program's own (0), 2 for a bad script line or
// a program that could not start.
#include <fstream>
#include <iostream>

#include "tools/session_runner.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: kelpra-script [FILE]\n";
        return 2;
    }
    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1]);
        if (!file) {
            std::cerr << "kelpra-script: cannot read " << argv[1] << '\n';
            return 2;
        }
    }
    SessionRunner runner;
    if (!runner.ok()) {
        std::cerr << "kelpra-script: " << runner.start_error() << '\n';
        return 2;
    }
    std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
    if (!runner.run_script(in, std::cout, std::cerr)) return 2;
    return runner.exit_status();
}
