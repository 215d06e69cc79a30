// The commands of vora-host.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace vora::host
{

/** Paths, because they hold the system's text as it came: bytes on Linux, UTF-16 on Windows. */
using Arguments = std::vector<std::filesystem::path>;

/** Takes the arguments after the program's name and returns the exit code. A failure is one line on `errors`. */
int runCommandLine (const Arguments& arguments, std::ostream& out, std::ostream& errors);

} // namespace vora::host
