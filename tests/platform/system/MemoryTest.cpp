/*
 * Checks the memory figures in two ways. Fixed texts in the kernel's format go through parseStatus
 * and parsePrivate, where the exact result is known. The live tests call Memory::current before
 * and after using or freeing memory and ask only for a minimum change, since the rest of the
 * process moves the figures too.
 */
#include "platform/system/Memory.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace platform;

// A kB in this format is 1024 bytes, so 8000 kB gives 8,192,000. VmPeak and VmHWM carry other
// numbers, so picking the wrong line would show.
TEST(Memory, ParsesTheStatusFile)
{
    const char* status = "Name:\tzozizav\n"
                         "VmPeak:\t  300000 kB\n"
                         "VmSize:\t  250000 kB\n"
                         "VmHWM:\t    9000 kB\n"
                         "VmRSS:\t    8000 kB\n"
                         "Threads:\t1\n";
    auto figures = Memory::parseStatus(status);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->residentBytes, 8000u * 1024);
    EXPECT_EQ(figures->virtualBytes, 250000u * 1024);

    // One bad line voids the whole result: a missing field, a word for a number, a unit other than
    // kB, or a name that merely begins with VmRSS.
    for (const char* broken : {"VmSize:\t 1 kB\n", "VmRSS:\t 1 kB\nVmSize:\t lots kB\n", "VmRSS: 1 MB\nVmSize: 2 kB\n",
                               "VmRSSx:\t 1 kB\nVmSize:\t 2 kB\n", ""}) {
        EXPECT_FALSE(Memory::parseStatus(broken)) << broken;
    }
}

TEST(Memory, ResidentSizeGrowsWithTouchedMemory)
{
    auto before = Memory::current();
    ASSERT_TRUE(before);
    EXPECT_GT(before->residentBytes, 0u);
    EXPECT_GE(before->virtualBytes, before->residentBytes);

    const std::size_t size = 64u << 20;
    auto block = std::make_unique<char[]>(size);
    // Pages become resident when written, so every byte of the 64 MiB is touched.
    std::memset(block.get(), 1, size);
    auto after = Memory::current();
    ASSERT_TRUE(after);
    // Half the block, 32 MiB, is enough, which leaves room for other pages going away in between.
    EXPECT_GE(after->residentBytes, before->residentBytes + size / 2);
    // Using the block after the second reading keeps it, and the writes to it, from being
    // optimised away.
    EXPECT_EQ(block[size - 1], 1);
}

TEST(Memory, InUseIsTheAnonymousResidentMemoryWhereTheKernelSaysIt)
{
    const char* modern = "VmSize:\t  250000 kB\nVmRSS:\t    8000 kB\nRssAnon:\t    5000 kB\nRssFile:\t 3000 kB\n";
    auto figures = Memory::parseStatus(modern);
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->inUseBytes, 5000u * 1024);
    // Kernels before RssAnon: all that is resident counts.
    figures = Memory::parseStatus("VmSize:\t  250000 kB\nVmRSS:\t    8000 kB\n");
    ASSERT_TRUE(figures);
    EXPECT_EQ(figures->inUseBytes, 8000u * 1024);
}

// Of the 1760 kB resident, 1608 are shared; the private part is 40 + 112 = 152 kB, or 155,648
// bytes. Both private lines are required, so a text with only one has no result.
TEST(Memory, PrivateMemoryIsTheCleanAndDirtyPrivatePages)
{
    const char* rollup = "55d0e8a5a000-7ffd8d3ff000 ---p 00000000 00:00 0    [rollup]\n"
                         "Rss:                1760 kB\n"
                         "Shared_Clean:       1608 kB\n"
                         "Private_Clean:        40 kB\n"
                         "Private_Dirty:       112 kB\n"
                         "Private_Hugetlb:        0 kB\n";
    EXPECT_EQ(Memory::parsePrivate(rollup), std::optional<std::uint64_t>((40u + 112u) * 1024));
    for (const char* broken : {"Private_Clean: 40 kB\n", "Private_Dirty: 1 kB\nPrivate_Clean: many kB\n", ""}) {
        EXPECT_FALSE(Memory::parsePrivate(broken)) << broken;
    }
}

TEST(Memory, InUseAndPrivateGrowWithTouchedMemory)
{
    auto before = Memory::current();
    ASSERT_TRUE(before);
    const std::size_t size = 64u << 20;
    auto block = std::make_unique<char[]>(size);
    std::memset(block.get(), 1, size);
    auto after = Memory::current();
    ASSERT_TRUE(after);
    EXPECT_GE(after->inUseBytes, before->inUseBytes + size / 2);
    EXPECT_GE(after->privateBytes, before->privateBytes + size / 2);
    EXPECT_EQ(block[size - 1], 1);
}

#if !defined(__SANITIZE_ADDRESS__)
// The blocks hold 8192 * 1000 bytes, nearly 8 MiB, and at least 4 MiB must show up as held after
// the clear. AddressSanitizer brings its own allocator, so the test is left out there.
TEST(Memory, FreedSmallBlocksAreHeldByTheAllocator)
{
    // Blocks this small come from the heap, and the last one still in use keeps
    // the freed ones below it from going back to the system.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 8192; ++i) {
        blocks.push_back(std::make_unique<char[]>(1000));
        blocks.back()[0] = char(i);
    }
    auto keep = std::make_unique<char[]>(1000);
    keep[0] = 1;
    auto before = Memory::current();
    ASSERT_TRUE(before);
    blocks.clear();
    auto after = Memory::current();
    ASSERT_TRUE(after);
    EXPECT_GE(after->heldBytes, before->heldBytes + (std::uint64_t(4) << 20));
    EXPECT_EQ(keep[0], 1);
}
#endif
