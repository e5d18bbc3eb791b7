// The stand-in game server: serves a scenario of replies on 127.0.0.1 at an ephemeral port until
// it is interrupted or terminated. Prints the service endpoint as its first line of standard
// output; logs each request on standard error.
#include "StandInServer.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: standin_server SCENARIO_FILE" << std::endl;
        return 2;
    }
    // Blocked before the server's threads start, so only the wait below takes them.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    try {
        standin::StandInServer server(standin::Scenario::load(argv[1]), std::cerr);
        std::cout << server.endpoint() << std::endl;
        int signal = 0;
        sigwait(&ending, &signal);
        server.stop();
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}
