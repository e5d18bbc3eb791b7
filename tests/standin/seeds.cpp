// Writes the largest reply of each command of the given scenarios into a folder, one file per
// command named after it: the reply fuzzer's corpus starts from real replies of every service.
#include "Scenario.h"

#include "requestheader.pb.h"

#include <fstream>
#include <iostream>
#include <map>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: standin_seeds SCENARIO_FILE... FOLDER" << std::endl;
        return 2;
    }
    const std::string folder = argv[argc - 1];
    std::map<int, std::string> largest;
    try {
        for (int index = 1; index < argc - 1; ++index) {
            for (auto& [command, envelope] : standin::Scenario::load(argv[index]).largestReplies()) {
                if (envelope.size() > largest[command].size()) largest[command] = std::move(envelope);
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "standin_seeds: " << error.what() << std::endl;
        return 1;
    }
    for (const auto& [command, envelope] : largest) {
        const std::string name = RequestEnum_Command_IsValid(command)
                                     ? RequestEnum_Command_Name(static_cast<RequestEnum_Command>(command))
                                     : std::to_string(command);
        std::ofstream(folder + "/service_" + name, std::ios::binary) << envelope;
    }
    std::cout << largest.size() << " services" << std::endl;
    return 0;
}
