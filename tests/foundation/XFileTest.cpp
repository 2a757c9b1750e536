/*
 * Pins the behaviour of the disk file and the memory file classes. Failed opens and short reads
 * raise std::ios_base::failure, and measuring the length moves the read position back to the
 * start. The disk tests work in a folder created before each test and removed after it, and they
 * check what was written once the writer is closed or destroyed. The memory tests show that writes
 * append while reads keep a position of their own.
 */
#include "foundation/XFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class XFileDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep the folders of parallel runs and of different
        // tests apart.
        m_dir = fs::temp_directory_path() / ("xfile_test_" + std::to_string(::getpid()) + "_"
                                             + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    CString wide(const fs::path& p) const { return CString(p.wstring()); }

    void writeFile(const fs::path& p, const std::string& bytes) const
    {
        std::ofstream out(p, std::ios::binary);
        out << bytes;
    }

    fs::path m_dir;
};

// Exposes the stored path.
struct PathProbe : CXFile {
    const CString& path() const { return m_strPath; }
};

// Each byte's value equals its offset, so a byte that was read tells the position it came from.
std::string hundredBytes()
{
    std::string s;
    for (int i = 0; i < 100; ++i)
        s += static_cast<char>(i);
    return s;
}

} // namespace

TEST_F(XFileDisk, OpenTurnsBackslashesIntoSlashes)
{
    fs::create_directories(m_dir / "a" / "b");
    writeFile(m_dir / "a" / "b" / "c.txt", "xyz");

    PathProbe file;
    // The folder part keeps its own slashes; the appended part brings the backslashes to be
    // turned.
    const CString given = wide(m_dir) + L"\\a\\b\\c.txt";
    EXPECT_TRUE(file.m_Open(given, 32));
    EXPECT_EQ(file.path(), wide(m_dir) + L"/a/b/c.txt");
    char buf[3];
    EXPECT_EQ(file.m_Read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "xyz");
}

TEST_F(XFileDisk, OpeningAMissingFileRaisesAndNeverAnswersFalse)
{
    CXFile file;
    EXPECT_THROW(file.m_Open(wide(m_dir / "missing.bin"), 32), std::ios_base::failure);
    // Writing into a folder that does not exist fails the same way.
    EXPECT_THROW(file.m_Open(wide(m_dir / "no" / "such" / "out.bin"), 4113), std::ios_base::failure);
}

TEST_F(XFileDisk, PathWithZeroCharacterIsRefusedNotCut)
{
    writeFile(m_dir / "a", "x");
    CXFile file;
    // The part before the zero names a file that exists, so a path cut at the zero would open
    // without an error and the test would notice.
    CString path = wide(m_dir / "a");
    path += L'\0';
    path += L"b";
    EXPECT_THROW(file.m_Open(path, 32), std::ios_base::failure);
}

TEST_F(XFileDisk, LengthAndBytesAvailableAndRewindAfterLength)
{
    writeFile(m_dir / "data.bin", hundredBytes());
    CXFile file;
    ASSERT_TRUE(file.m_Open(wide(m_dir / "data.bin"), 32));

    char buf[10];
    ASSERT_EQ(file.m_Read(buf, 10), 10u);
    // Ten of the hundred bytes are consumed, which leaves 90.
    EXPECT_EQ(file.m_GetBytesAvailable(), 90);
    EXPECT_EQ(file.m_GetBytesAvailable(), 90); // asking keeps the position
    EXPECT_EQ(file.m_GetLength(), 100);

    // Measuring the length leaves the read position at the start.
    unsigned char first = 0xAA;
    // The value 0 is the byte at offset 0; without the rewind this read would give 10.
    ASSERT_EQ(file.m_Read(&first, 1), 1u);
    EXPECT_EQ(first, 0);
}

TEST_F(XFileDisk, WriteCloseAndReadBackThenReadPastEndRaises)
{
    const fs::path p = m_dir / "out.bin";
    {
        CXFile out;
        ASSERT_TRUE(out.m_Open(wide(p), 4113));
        out.m_Write("hello", 5);
        out.m_Close();
    }
    EXPECT_EQ(fs::file_size(p), 5u);

    CXFile in;
    ASSERT_TRUE(in.m_Open(wide(p), 32));
    EXPECT_FALSE(in.m_IsEOF());
    char buf[8] = {};
    // Eight bytes are asked of a file that holds five: the read raises, yet the five are already
    // in the buffer.
    EXPECT_THROW(in.m_Read(buf, 8), std::ios_base::failure);
    EXPECT_TRUE(in.m_IsEOF());
    EXPECT_EQ(std::string(buf, 5), "hello"); // what was there arrived

    // Rewinding recovers from the failed read.
    in.m_SeekToBegin();
    EXPECT_EQ(in.m_Read(buf, 5), 5u);
}

TEST_F(XFileDisk, OpeningForWritingTruncatesAndDestructorWritesPendingOutput)
{
    const fs::path p = m_dir / "out.bin";
    // The old contents are longer than the new, so leftover bytes would show in the size.
    writeFile(p, hundredBytes());
    {
        CXFile out;
        ASSERT_TRUE(out.m_Open(wide(p), 1));
        // There is no close here: the end of the block destroys the file object, and the size is
        // taken only after that.
        out.m_Write("ab", 2);
    }
    EXPECT_EQ(fs::file_size(p), 2u);
}

TEST(XFileClosed, OperationsWithoutAnOpenFile)
{
    // Reading and writing raise without an open file, while the queries answer zero or false and
    // seeking and closing pass quietly.
    CXFile file;
    char buf[1];
    EXPECT_THROW(file.m_Read(buf, 1), std::ios_base::failure);
    EXPECT_THROW(file.m_Write("x", 1), std::ios_base::failure);
    EXPECT_EQ(file.m_GetBytesAvailable(), 0);
    EXPECT_EQ(file.m_GetLength(), 0);
    EXPECT_FALSE(file.m_IsEOF());
    file.m_SeekToBegin();
    file.m_Close();
}

TEST(XFileMem, TerminatorIsLeftOutOfLengthAndBytesAvailable)
{
    CXMemFile mem;
    mem.m_Write("0123456789", 10);
    mem.m_AppendTerminator();
    // Eleven bytes are stored if the terminator is counted, but length and bytes available both
    // answer for the ten before it.
    EXPECT_EQ(mem.m_GetLength(), 10);
    mem.m_SeekToBegin();
    EXPECT_EQ(mem.m_GetBytesAvailable(), 10);
    char buf[4];
    ASSERT_EQ(mem.m_Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    EXPECT_EQ(mem.m_GetBytesAvailable(), 6);
    EXPECT_EQ(mem.m_GetBytesAvailable(), 6);
}

TEST(XFileMem, LengthWithoutTerminatorCountsEveryByteAndRewinds)
{
    CXMemFile mem;
    EXPECT_EQ(mem.m_GetLength(), 0);
    EXPECT_EQ(mem.m_GetBytesAvailable(), 0); // never below zero
    mem.m_Write("abc", 3);
    char c;
    mem.m_Read(&c, 1);
    // The second read puts the position at 2, so the 'a' read below can only come from the rewind
    // done by the length call.
    mem.m_Read(&c, 1);
    EXPECT_EQ(mem.m_GetLength(), 3);
    ASSERT_EQ(mem.m_Read(&c, 1), 1u);
    EXPECT_EQ(c, 'a');
}

TEST(XFileMem, SetContentsHoldsBytesAndZero)
{
    CXMemFile mem;
    mem.m_SetContents("xyz", 3);
    EXPECT_EQ(mem.m_GetLength(), 3);
    EXPECT_EQ(mem.m_GetBytesAvailable(), 3);
    // Filled with ones so that the zero checked in the last place must have come from the file.
    char buf[4] = {1, 1, 1, 1};
    // Four bytes can be read although the length is 3, because the zero behind the contents is
    // stored too.
    ASSERT_EQ(mem.m_Read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 3), "xyz");
    EXPECT_EQ(buf[3], 0);
}

TEST(XFileMem, SetContentsReplacesWhatWasWritten)
{
    CXMemFile mem;
    mem.m_SetContents("first", 5);
    char c;
    // Moves the read position off the start; replacing the contents must also put it back, or only
    // one byte would be available below.
    mem.m_Read(&c, 1);
    mem.m_SetContents("ab", 2);
    EXPECT_EQ(mem.m_GetLength(), 2);
    EXPECT_EQ(mem.m_GetBytesAvailable(), 2);
    char buf[2] = {0, 0};
    ASSERT_EQ(mem.m_Read(buf, 2), 2u);
    EXPECT_EQ(std::string(buf, 2), "ab");
}

TEST(XFileMem, ReadPastEndRaisesAndAppendingStillWorks)
{
    CXMemFile mem;
    mem.m_Write("abc", 3);
    char buf[5];
    // The failed read leaves the end-of-file state set, and the write that follows must succeed in
    // spite of it.
    EXPECT_THROW(mem.m_Read(buf, 5), std::ios_base::failure);
    EXPECT_TRUE(mem.m_IsEOF());

    // Writes go after the bytes written so far, whatever a read did before.
    mem.m_Write("de", 2);
    mem.m_SeekToBegin();
    EXPECT_FALSE(mem.m_IsEOF());
    ASSERT_EQ(mem.m_Read(buf, 5), 5u);
    EXPECT_EQ(std::string(buf, 5), "abcde");
}

TEST(XFileMem, WritesAppendWhileReadsFollowTheirOwnPosition)
{
    CXMemFile mem;
    mem.m_Write("ab", 2);
    char c;
    ASSERT_EQ(mem.m_Read(&c, 1), 1u);
    EXPECT_EQ(c, 'a');
    mem.m_Write("cd", 2);
    char buf[3];
    // One read crosses the seam between the two writes: 'b' is left from the first and "cd" comes
    // from the second.
    ASSERT_EQ(mem.m_Read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "bcd");
}

TEST(XFileMem, CloseLeavesContentsReadable)
{
    CXMemFile mem;
    mem.m_Write("abc", 3);
    mem.m_Close();
    mem.m_SeekToBegin();
    char buf[3];
    ASSERT_EQ(mem.m_Read(buf, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "abc");
}
