// The fonts that all open windows in the process draw with.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace vora
{

/** Message thread only. Everybody shares the fonts' heights too, so ask for a height right before each use. */
class SharedFonts
{
public:
    SharedFonts (const juce::Font& text, const juce::Font& label) : textFont (text), labelFont (label) {}

    /** Counts one more user. The first user's fonts are kept until the last user calls release(). */
    static SharedFonts* acquire (const juce::Font& text, const juce::Font& label)
    {
        ++referenceCount;

        if (instance == nullptr)
            instance = new SharedFonts (text, label);

        return instance;
    }

    static void release()
    {
        if (--referenceCount == 0)
            delete std::exchange (instance, nullptr);
    }

    /** Null while no window is open. */
    static SharedFonts* getInstance() { return instance; }

    juce::Font& textFontWithHeight (float height)
    {
        textFont.setHeight (height);
        return textFont;
    }

    juce::Font& labelFontWithHeight (float height)
    {
        labelFont.setHeight (height);
        return labelFont;
    }

private:
    juce::Font textFont, labelFont;

    static inline SharedFonts* instance = nullptr;
    static inline int referenceCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharedFonts)
};

} // namespace vora
