// JUCE includes libjpeg inside a namespace and expects `boolean` there, which libjpeg leaves to Windows' headers.
typedef unsigned char boolean;
#include_next <jpeglib.h>
