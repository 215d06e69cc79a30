// The linker sends the C allocation calls of VORA and JUCE here, and operator new is replaced to call malloc.
#include "tests/support/Checks.h"

namespace
{
// Sums the bytes requested and is not lowered when memory is freed. It is atomic because several
// threads may allocate.
std::atomic<size_t> bytesAllocated { 0 };
}

extern "C"
{
    // With the linker's wrap option, a call to malloc lands in __wrap_malloc, and __real_malloc
    // names the C library's function.
    void* __real_malloc (size_t);
    void* __real_calloc (size_t, size_t);
    void* __real_realloc (void*, size_t);

    void* __wrap_malloc (size_t size)
    {
        bytesAllocated += size;
        return __real_malloc (size);
    }

    void* __wrap_calloc (size_t count, size_t size)
    {
        bytesAllocated += count * size;
        return __real_calloc (count, size);
    }

    void* __wrap_realloc (void* block, size_t size)
    {
        // Counts the whole new size, not the growth: going from 100 to 150 bytes adds 150.
        bytesAllocated += size;
        return __real_realloc (block, size);
    }
}

void* operator new (size_t size) { return __wrap_malloc (size); }
void* operator new[] (size_t size) { return __wrap_malloc (size); }
// Memory from the operators above comes from malloc, so each form of delete has to end in free.
[[gnu::noinline]] void operator delete (void* block) noexcept { std::free (block); }
void operator delete (void* block, size_t) noexcept { operator delete (block); }
void operator delete[] (void* block) noexcept { operator delete (block); }
void operator delete[] (void* block, size_t) noexcept { operator delete (block); }

namespace vora::test
{
namespace
{

// Allocations that other threads make during the work are counted too.
template <typename Work>
size_t bytesAllocatedBy (Work&& work)
{
    const size_t before = bytesAllocated;
    work();
    return bytesAllocated - before;
}

TEST (Allocation, NoneWhilePreparingOrProcessing)
{
    // Proves that both routes, malloc and new, reach the counter. Otherwise the zeros expected
    // below would mean nothing.
    ASSERT_GT (bytesAllocatedBy ([] { juce::MemoryBlock usesMalloc (16); }), 0u);
    ASSERT_GT (bytesAllocatedBy ([] { juce::String usesNew ("text"); }), 0u);

    for (const auto numChannels : { 1, 2 })
    {
        Rig rig (44100.0, numChannels);
        auto audio = noiseBursts (numChannels, 8192);

        // Built for 44100 Hz, the processor must already own the memory that 192000 Hz needs.
        EXPECT_EQ (bytesAllocatedBy ([&] { rig.processor.prepareToPlay (192000.0, 64); }), 0u);

        for (const auto length : { 0, 1, 8192 })
        {
            // Slicing and setting stay outside the measured calls. The lengths include an empty
            // block and one of 8192, far beyond the 64 just prepared for.
            auto block = slice (audio, 0, length);
            rig.set ({ (float) length / 8192.0f, (float) length, (float) length, 0.7f });

            EXPECT_EQ (bytesAllocatedBy ([&] { rig.processBlock (block); }), 0u);
            EXPECT_EQ (bytesAllocatedBy ([&] { rig.processBlock (block, true); }), 0u);
        }
    }
}

TEST (Allocation, AnInstanceHoldsUnderTwoMebibytes)
{
    // The Rig is destroyed at once, but freeing does not lower the count.
    const auto bytes = bytesAllocatedBy ([] { std::make_unique<Rig>(); });
    std::cout << "An instance allocates " << bytes << " bytes\n";

    // The lower bound is 1572864 bytes and the upper one 2097152.
    EXPECT_GT (bytes, 6u * 256 * 1024) << "the delay lines went uncounted";
    EXPECT_LT (bytes, 2u * 1024 * 1024);
}

} // namespace
} // namespace vora::test
