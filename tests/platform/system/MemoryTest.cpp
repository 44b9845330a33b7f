#include "platform/system/Memory.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace platform;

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
    std::memset(block.get(), 1, size);
    auto after = Memory::current();
    ASSERT_TRUE(after);
    EXPECT_GE(after->residentBytes, before->residentBytes + size / 2);
    EXPECT_EQ(block[size - 1], 1);
}
