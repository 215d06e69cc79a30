#include "host/CommandLine.h"
#include "host/OfflineRender.h"
#include "host/PartialFile.h"

#include <csignal>
#include <iostream>

#if JUCE_WINDOWS
    #include <windows.h>
#else
    #include <unistd.h>
#endif

namespace
{

void leaveNoPartialFileOnSignals()
{
#if JUCE_WINDOWS
    // Windows cannot remove a file that is open, so the render has to stop first, at its next block.
    for (const auto number : { SIGINT, SIGTERM, SIGBREAK })
        std::signal (number, [] (int) { vora::host::renderInterrupted = true; });
#else
    const auto removeAndEnd = [] (int number)
    {
        if (const auto* path = vora::host::PartialFile::currentPath.load())
            unlink (path);

        std::signal (number, SIG_DFL);
        std::raise (number);
    };

    for (const auto number : { SIGINT, SIGTERM, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU })
        std::signal (number, removeAndEnd);

    if (std::signal (SIGHUP, removeAndEnd) == SIG_IGN) // under nohup
        std::signal (SIGHUP, SIG_IGN);

    std::signal (SIGXFSZ, SIG_IGN); // a limit on file size becomes a failed write
#endif
}

} // namespace

int main (int argc, [[maybe_unused]] char** argv)
{
    leaveNoPartialFileOnSignals();

#if JUCE_WINDOWS
    // In argv, a letter that the code page lacks has become a similar one, and may name another file.
    const auto* words = CommandLineToArgvW (GetCommandLineW(), &argc);
#else
    const auto* words = argv;
#endif

    return vora::host::runCommandLine ({ words + 1, words + argc }, std::cout, std::cerr);
}
