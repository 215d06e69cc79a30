#include "host/CommandLine.h"

#include <csignal>
#include <iostream>

int main (int argc, char** argv)
{
#ifdef SIGXFSZ
    // A limit on file size is then a failed write, which is reported and cleaned up, and not the end of the program.
    std::signal (SIGXFSZ, SIG_IGN);
#endif

    juce::StringArray arguments;

    for (int i = 1; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    return vora::host::runCommandLine (arguments, std::cout, std::cerr);
}
