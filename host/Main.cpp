#include "host/CommandLine.h"
#include "host/OfflineRender.h"

#include <csignal>
#include <iostream>

int main (int argc, char** argv)
{
    // None of these may end the program before it has removed its partial file.
    const auto interrupt = [] (int) { vora::host::renderInterrupted = true; };
    std::signal (SIGINT, interrupt);
    std::signal (SIGTERM, interrupt);
#if ! JUCE_WINDOWS
    if (std::signal (SIGHUP, interrupt) == SIG_IGN) // under nohup
        std::signal (SIGHUP, SIG_IGN);

    std::signal (SIGXFSZ, SIG_IGN); // a limit on file size becomes a failed write
#endif

    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return vora::host::runCommandLine (arguments, std::cout, std::cerr);
}
