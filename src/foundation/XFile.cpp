/*
 * Implements one stream interface twice: over an fstream on disk and over a byte vector in memory.
 * The disk stream gets its exception mask before it is opened, so the library itself raises on a
 * short read or a failed write, while the memory stream keeps its own end flag and raises by hand.
 * Rewinding clears the failed state in both. Asking for the length rewinds too, so it belongs
 * before the reading, not in the middle of it.
 */
#include "foundation/XFile.h"

#include "foundation/Text.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace {

[[noreturn]] void raiseFailure(const char* text)
{
    throw std::ios_base::failure(text);
}

// Distance from the get position to the end of the buffer, leaving the get
// position where it was. Works whatever the stream's state flags are.
int64_t bytesAfterGetPosition(std::streambuf* buf)
{
    const std::streamoff cur = buf->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    // A negative offset means the buffer cannot tell its position, so nothing is counted as
    // available.
    if (cur < 0)
        return 0;
    const std::streamoff end = buf->pubseekoff(0, std::ios_base::end, std::ios_base::in);
    buf->pubseekpos(cur, std::ios_base::in);
    if (end < cur)
        return 0;
    return static_cast<int64_t>(end - cur);
}

} // namespace

// ---- CXFile ----

CXFile::CXFile() = default;

CXFile::~CXFile()
{
    if (m_pStream && m_pStream->is_open()) {
        try {
            m_pStream->close();
        } catch (...) {
            // A destructor cannot report a failed close.
        }
    }
}

bool CXFile::m_Open(const CString& path, unsigned int mode)
{
    m_strPath = path;
    std::replace(m_strPath.imp.begin(), m_strPath.imp.end(), L'\\', L'/');

    m_pStream.reset();
    m_pStream = std::make_unique<std::fstream>();
    m_pStream->exceptions(std::ios_base::badbit | std::ios_base::failbit);

    // Converts every character, so a path is never silently cut short.
    const std::string utf8 = Text::m_ToUtf8(m_strPath.imp);
    if (utf8.find('\0') != std::string::npos)
        raiseFailure("Cannot open file: the path holds a zero character");

    // Only bit 0 is tested: modes 1 and 3 both write, mode 2 reads.
    const std::ios_base::openmode openMode = (mode & 1u)
        ? (std::ios_base::out | std::ios_base::trunc | std::ios_base::binary)
        : (std::ios_base::in | std::ios_base::binary);
    try {
        m_pStream->open(utf8, openMode);
    } catch (const std::ios_base::failure&) {
        // Replaces the library's message with one that tells the direction. The stream object
        // stays behind unopened, so a later read or write raises as not open.
        raiseFailure((mode & 1u) ? "Cannot open file for writing" : "Cannot open file for reading");
    }
    return true;
}

void CXFile::m_SeekToBegin()
{
    if (!m_pStream)
        return;
    // A failed read leaves the stream failed; rewinding starts afresh.
    m_pStream->clear();
    m_pStream->seekg(0, std::ios_base::beg);
}

int64_t CXFile::m_GetLength()
{
    if (!m_pStream)
        return 0;
    m_pStream->clear();
    m_pStream->seekg(0, std::ios_base::end);
    const std::streamoff length = m_pStream->tellg();
    m_pStream->seekg(0, std::ios_base::beg);
    return length < 0 ? 0 : static_cast<int64_t>(length);
}

unsigned int CXFile::m_Read(void* buffer, unsigned int count)
{
    if (!m_pStream || !m_pStream->is_open())
        raiseFailure("Read from a file that is not open");
    if (count == 0)
        return 0;
    // A short read sets failbit, which the mask turns into an exception; the return below is
    // therefore reached only with the full count.
    m_pStream->read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<unsigned int>(m_pStream->gcount());
}

void CXFile::m_Write(const void* buffer, unsigned int count)
{
    if (!m_pStream || !m_pStream->is_open())
        raiseFailure("Write to a file that is not open");
    if (count == 0)
        return;
    m_pStream->write(static_cast<const char*>(buffer), static_cast<std::streamsize>(count));
}

void CXFile::m_Flush()
{
}

void CXFile::m_Close()
{
    if (m_pStream && m_pStream->is_open())
        m_pStream->close();
}

bool CXFile::m_IsEOF()
{
    return m_pStream && m_pStream->eof();
}

int64_t CXFile::m_GetBytesAvailable()
{
    if (!m_pStream || !m_pStream->is_open())
        return 0;
    return bytesAfterGetPosition(m_pStream->rdbuf());
}

// ---- CXMemFile ----

CXMemFile::CXMemFile() = default;

CXMemFile::~CXMemFile() = default;

void CXMemFile::m_SeekToBegin()
{
    m_bAtEnd = 0;
    m_nReadPos = 0;
}

int64_t CXMemFile::m_GetLength()
{
    m_SeekToBegin();
    const int64_t length = static_cast<int64_t>(m_Bytes.size());
    // With the terminator appended, 101 stored bytes count as 100.
    return (m_bTerminated && length > 0) ? length - 1 : length;
}

unsigned int CXMemFile::m_Read(void* buffer, unsigned int count)
{
    // Comes before the end check, so an empty read succeeds even after a failed one.
    if (count == 0)
        return 0;
    if (m_bAtEnd)
        raiseFailure("Read from a memory file past its end");
    // The read position never exceeds the size, since whatever drops bytes also rewinds; the
    // subtraction cannot wrap. With 10 bytes, position 8 and count 4, two bytes are copied, the
    // position becomes 10 and the read raises.
    const size_t got = std::min<size_t>(count, m_Bytes.size() - m_nReadPos);
    if (got > 0)
        std::memcpy(buffer, m_Bytes.data() + m_nReadPos, got);
    m_nReadPos += got;
    if (got != count) {
        m_bAtEnd = 1;
        raiseFailure("Read from a memory file past its end");
    }
    return count;
}

void CXMemFile::m_Write(const void* buffer, unsigned int count)
{
    // Appending works also after a read hit the end.
    if (count == 0)
        return;
    // Growing the vector may move its block, so buffer must not point into this file's own bytes.
    std::memcpy(m_WriteInPlace(count), buffer, count);
}

void CXMemFile::m_Flush()
{
}

void CXMemFile::m_Close()
{
}

bool CXMemFile::m_IsEOF()
{
    return m_bAtEnd != 0;
}

int64_t CXMemFile::m_GetBytesAvailable()
{
    const size_t left = m_Bytes.size() - m_nReadPos;
    return left > 0 ? static_cast<int64_t>(left) - 1 : 0;
}

void CXMemFile::m_SetContents(const void* bytes, unsigned int count)
{
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    m_Bytes.assign(p, p + count);
    // Rewinds because the old read position may lie past the end of the new, shorter contents.
    m_SeekToBegin();
    m_AppendTerminator();
}

// Call it once, after the last write: the length takes off a single byte, and bytes written later
// would land behind the zero.
void CXMemFile::m_AppendTerminator()
{
    m_Bytes.push_back(0);
    m_bTerminated = 1;
}
