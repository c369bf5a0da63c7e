// glintbay-drive [--save DIR] [--content DIR] [--seed N] [--size 720x1280] [--now 2025-03-10T12:00:00]
//                [--locale en_US]
// One command a line on standard input, one JSON reply a line on standard output; the log goes to standard error.
// The exit status is 0 only when every command was ok and no callback failed.

#include <iostream>

#include "drive/driver.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = gb::drive::parse_options({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "glintbay-drive: " << error << "\n";
        return 2;
    }
    bool ok = true;
    {
        gb::drive::Driver driver(*options);
        std::string line;
        while (!driver.quitting() && std::getline(std::cin, line))
            std::cout << gb::drive::to_line(driver.execute(line)) << std::endl;
        if (!driver.quitting()) std::cout << gb::drive::to_line(driver.execute("quit")) << std::endl;
        ok = driver.all_ok();
    }
    return ok ? 0 : 1;
}
