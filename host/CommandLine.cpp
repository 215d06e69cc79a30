/*
 * Turns the program's arguments into one of its commands and its outcome into an exit code.
 * runCommandLine() converts the arguments to text, and run() picks between the help text,
 * describe() and render(). describe() prints what describeEffect() gathers, then the parameters of
 * a temporary Insert. render() sorts its arguments into files and parameter values before it calls
 * renderFile(). Failures travel as exceptions up to runCommandLine(), which alone writes to the
 * error stream.
 */
#include "host/CommandLine.h"

#include "host/Description.h"
#include "host/Insert.h"
#include "host/OfflineRender.h"
#include "host/Paths.h"
#include "processor/Parameters.h"

namespace vora::host
{

namespace
{

constexpr auto usage = R"(Runs VORA the way an AAX host would.

Usage:
  vora-host describe
  vora-host render IN OUT [--vor X] [--type X] [--bypass X] [--output X]
  vora-host --help

describe  prints what a host learns about the plug-in, and its parameters.
render    processes the mono or stereo sound file IN into OUT, a 32-bit float WAV
          of the same rate, channels and length. OUT may be IN. IN is a WAV or
          AIFF of 8, 16, 24 or 32-bit integers or 32-bit floats. It is refused if
          its header lacks its true length, as after being written to a pipe.
          Names, and the folders they lead through, must be UTF-8.

Each X is a number from 0 to 1; describe lists the defaults.
  --vor     the amount
  --type    0 is vora, 1 is tamsine
  --bypass  on from 0.5
  --output  the gain: 0.5 is unity, 1 is +6 dB
)";

// Being noreturn, it lets parameterIndexOf() end on this call without returning a value.
[[noreturn]] void failUsage (const juce::String& problem)
{
    throw std::runtime_error (problem.toStdString() + " (see vora-host --help)");
}

// Pads with zeros but never cuts: 0x10002 with eight digits becomes "0x00010002".
juce::String hex (std::uint32_t value, int numDigits)
{
    return "0x" + juce::String::toHexString (value).toUpperCase().paddedLeft ('0', numDigits);
}

juce::String describeProperty (Property property, std::uint32_t value)
{
    // Without a default label, a compiler can warn when Property gains a value that has no text
    // here.
    switch (property)
    {
        case manufacturerId: return "manufacturer ID: " + textOf (value);
        case productId: return "product ID: " + textOf (value);
        case nativePluginId: return "native plug-in ID: " + textOf (value);
        case audioSuitePluginId: return "AudioSuite plug-in ID: " + textOf (value);
        case inputStemFormat: return "input stem format: " + hex (value, 8);
        case outputStemFormat: return "output stem format: " + hex (value, 8);
        case canBypass: return "can bypass: " + juce::String (value);
        case supportsMultiMono: return "supports multi-mono: " + juce::String (value);
    }

    return {};
}

void describe (std::ostream& out)
{
    EffectDescription effect;
    // The result can be ignored, since the one error describeEffect() returns is for a null
    // pointer.
    describeEffect (&effect);
    const auto version = effect.packageVersion;

    // The version holds one byte for each part, so 0x010203 prints as "0x010203 (1.2.3)".
    out << "Effect: " << effect.identifier << '\n'
        << "Names: " << effect.names.joinIntoString (", ") << '\n'
        << "Manufacturer: " << effect.manufacturer << '\n'
        << "Category: " << effect.category << '\n'
        << "Package names: " << effect.packageNames.joinIntoString (", ") << '\n'
        << "Package version: " << hex (version, 6) //
        << " (" << (version >> 16) << '.' << (version >> 8 & 0xff) << '.' << (version & 0xff) << ")\n"
        << "MIDI: " << (effect.usesMidi ? "yes" : "no") << '\n'
        << "Meters: " << effect.numMeters << '\n'
        << "Side chains: " << effect.numSideChains << '\n'
        << "Auxiliary outputs: " << effect.numAuxiliaryOutputs << '\n';

    for (const auto& component : effect.components)
    {
        out << "\nComponent: " << component.input.getDescription() << " to " << component.output.getDescription()
            << '\n';

        for (const auto& [property, value] : component.properties)
            out << juce::String (property).paddedLeft (' ', 5) << ' ' << describeProperty (property, value) << '\n';
    }

    // Made only for its parameter list, which also has "Master Bypass" at the end. No audio runs
    // through it.
    const Insert insert (44100.0, 2);
    out << "\nParameters:\n";

    for (const auto* parameter : insert.getParameters())
        out << "  " << parameter->paramID << ": " << parameter->name << ", default " << parameter->getDefaultValue()
            << '\n';
}

// Matches an option against the lower-case names in the table. renderFile() uses the result as a
// position in the insert's parameter list, so the table's indices must follow the order of the
// effect's own parameters.
size_t parameterIndexOf (const juce::String& option)
{
    for (const auto& row : parameterTable)
        if (option == "--" + juce::String (row.name).toLowerCase())
            return (size_t) row.index;

    failUsage ("unknown option " + option);
}

float parseValue (const juce::String& option, const juce::String& text)
{
    char* end = nullptr;
    const auto value = std::strtod (text.toRawUTF8(), &end);

    // Empty text needs its own test, because strtod() then stops at the terminator as if all had
    // been read. "0.5x" fails by the x left over. The range is tested in the negative so that
    // "nan", which strtod() accepts, is refused too.
    if (text.isEmpty() || *end != 0 || ! (value >= 0.0 && value <= 1.0))
        failUsage (option + " needs a number from 0 to 1, not " + text.quoted());

    return (float) value;
}

void render (const juce::StringArray& arguments)
{
    std::vector<juce::File> files;
    ParameterValues values;

    for (int i = 1; i < arguments.size(); ++i)
    {
        // Anything that starts with a dash counts as an option, so a file name of that kind cannot
        // be given bare.
        if (const auto& argument = arguments[i]; argument.startsWith ("-"))
        {
            const auto index = parameterIndexOf (argument);
            // The increment makes the loop pass over the value. In "--vor --type" the second word
            // is taken as the value and refused by parseValue(). An option given twice keeps its
            // last value.
            values[index] = parseValue (argument, arguments[++i]); // past its end, a StringArray is empty text
        }
        else
        {
            files.push_back (fileNamed (argument));
        }
    }

    // Checked only after the loop, so files and options may come in any order.
    if (files.size() != 2)
        failUsage ("render needs one input file and one output file");

    renderFile (files[0], files[1], values);
}

void run (const juce::StringArray& arguments, std::ostream& out)
{
    // Help wins wherever it stands, even after a complete render command. With no arguments at
    // all, arguments[0] is empty text, which ends up in the third branch and is reported there as
    // "no command".
    if (arguments.contains ("--help"))
        out << usage;
    else if (arguments[0] == "render")
        render (arguments);
    else if (arguments[0] != "describe")
        failUsage (arguments.isEmpty() ? "no command" : "unknown command " + arguments[0]);
    else if (arguments.size() > 1)
        failUsage ("describe takes no arguments");
    else
        describe (out);

    // Buffered text may meet a full disk or a closed output only when it is flushed. Without this
    // check, a lost description would still end in success.
    if (! out.flush())
        throw std::runtime_error ("cannot write to standard output");
}

} // namespace

int runCommandLine (const Arguments& arguments, std::ostream& out, std::ostream& errors)
{
    try
    {
        juce::StringArray texts;

        // Inside the try block, so that an exception from the conversion is reported like any
        // other failure.
        for (const auto& argument : arguments)
            texts.add (exactText (argument));

        run (texts, out);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::string line = failure.what();
        // The header promises one line for a failure, and a message may hold several.
        std::replace (line.begin(), line.end(), '\n', ' ');
        errors << "vora-host: " << line << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace vora::host
