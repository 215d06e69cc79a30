// A delay line with its own whole-sample delay in each lane. Only the constructor allocates.
#pragma once

#include "dsp/Float4.h"

#include <algorithm>

namespace vora
{

inline constexpr int kRingLength = 16384;

/** A ring of kRingLength aligned frames, not cleared. */
inline Float4* allocateDelayBuffer() { return new Float4[kRingLength]; }
inline void freeDelayBuffer (Float4* ring) { delete[] ring; }

/** Lane k of the result is lane k of the frame at positions[k], truncated. */
inline Float4 gatherLanes (const Float4* ring, Float4 positions)
{
    const auto read = [&] (int lane) { return ring[(int) positions[lane]][lane]; };
    return { read (0), read (1), read (2), read (3) };
}

inline void wrapPositions (Float4& positions, Float4 length)
{
    assignIfLessOrEqual (positions, length, positions, positions - length);
}

/** Samples are only ever copied, so they come out bit for bit. A new line has no delay. */
class DelayLine
{
public:
    static constexpr float maximumDelay = kRingLength - 1;

    DelayLine() { clear(); }
    ~DelayLine() { freeDelayBuffer (buffer); }

    DelayLine (const DelayLine&) = delete;
    DelayLine& operator= (const DelayLine&) = delete;

    /** In samples, from 0; a fraction rounds up, and maximumDelay is the limit. The ring keeps its contents. */
    void setDelay (Float4 samples)
    {
        writeIndex = 0;
        readPosition = length - minimum (samples, maximumDelay);
        wrapPositions (readPosition, length);
    }

    void clear() { std::fill_n (buffer, kRingLength, Float4 {}); }

    Float4 processSample (Float4 x)
    {
        buffer[writeIndex] = x;
        const auto delayed = gatherLanes (buffer, readPosition);
        advance (1);
        return delayed;
    }

    /** processSample() for each frame, in place and faster: it wraps only where a position reaches the ring's end. */
    void process (Float4* frames, int numFrames)
    {
        while (numFrames > 0)
        {
            // Until that end the reads just walk on, so one set of positions serves the run. The local copies keep
            // the compiler from reloading the members after every store.
            const auto from = readPosition;
            const auto furthest = std::max ({ (float) writeIndex, from[0], from[1], from[2], from[3] });
            const auto run = std::min (numFrames, kRingLength - (int) furthest);
            auto* const ring = buffer;
            auto* const written = ring + writeIndex;

            for (int i = 0; i < run; ++i)
            {
                written[i] = frames[i];
                frames[i] = gatherLanes (ring + i, from);
            }

            advance (run);
            frames += run;
            numFrames -= run;
        }
    }

private:
    void advance (int numFrames)
    {
        readPosition += (float) numFrames;
        wrapPositions (readPosition, length);
        writeIndex = (writeIndex + numFrames) & (kRingLength - 1);
    }

    static constexpr Float4 length = (float) kRingLength;

    Float4* const buffer = allocateDelayBuffer();
    int writeIndex = 0;
    Float4 readPosition {};
};

} // namespace vora
