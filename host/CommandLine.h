// The commands of vora-host.
#pragma once

#include <juce_core/juce_core.h>

#include <ostream>

namespace vora::host
{

/** Takes the arguments after the program's name and returns the exit code. A failure is one line on `errors`. */
int runCommandLine (const juce::StringArray& arguments, std::ostream& out, std::ostream& errors);

} // namespace vora::host
