#include "foundation/XFile.h"

#include "foundation/Text.h"

#include <algorithm>
#include <fstream>
#include <sstream>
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

    const std::ios_base::openmode openMode = (mode & 1u)
        ? (std::ios_base::out | std::ios_base::trunc | std::ios_base::binary)
        : (std::ios_base::in | std::ios_base::binary);
    try {
        m_pStream->open(utf8, openMode);
    } catch (const std::ios_base::failure&) {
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

CXMemFile::CXMemFile()
    : m_pMemStream(std::make_unique<std::stringstream>(
          std::ios_base::in | std::ios_base::out | std::ios_base::binary))
{
    m_pMemStream->exceptions(std::ios_base::badbit | std::ios_base::failbit | std::ios_base::eofbit);
}

CXMemFile::~CXMemFile() = default;

void CXMemFile::m_SeekToBegin()
{
    m_pMemStream->clear();
    m_pMemStream->seekg(0, std::ios_base::beg);
}

int64_t CXMemFile::m_GetLength()
{
    m_pMemStream->clear();
    m_pMemStream->seekg(0, std::ios_base::end);
    const std::streamoff written = m_pMemStream->tellg();
    m_pMemStream->seekg(0, std::ios_base::beg);
    const int64_t length = written < 0 ? 0 : static_cast<int64_t>(written);
    return (m_bTerminated && length > 0) ? length - 1 : length;
}

unsigned int CXMemFile::m_Read(void* buffer, unsigned int count)
{
    if (count == 0)
        return 0;
    // Straight from the buffer while the stream is good: whole plans are read
    // four bytes at a time, and the stream's guard per read costs more than
    // the copy. A short read then fails as the stream's own read does.
    if (m_pMemStream->good()) {
        const std::streamsize got =
            m_pMemStream->rdbuf()->sgetn(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
        if (got != static_cast<std::streamsize>(count))
            m_pMemStream->setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return static_cast<unsigned int>(got);
    }
    m_pMemStream->read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
    return static_cast<unsigned int>(m_pMemStream->gcount());
}

void CXMemFile::m_Write(const void* buffer, unsigned int count)
{
    if (count == 0)
        return;
    // Straight to the buffer: a read that hit the end leaves the stream's
    // flags failed, and appending must still work after it.
    const std::streamsize put = m_pMemStream->rdbuf()->sputn(static_cast<const char*>(buffer),
                                                             static_cast<std::streamsize>(count));
    if (put != static_cast<std::streamsize>(count))
        raiseFailure("Write to a memory file failed");
}

void CXMemFile::m_Flush()
{
}

void CXMemFile::m_Close()
{
}

bool CXMemFile::m_IsEOF()
{
    return m_pMemStream->eof();
}

int64_t CXMemFile::m_GetBytesAvailable()
{
    const int64_t left = bytesAfterGetPosition(m_pMemStream->rdbuf());
    return left > 0 ? left - 1 : 0;
}

void CXMemFile::m_SetContents(const void* bytes, unsigned int count)
{
    // Writes append, so what was written before must go first.
    m_pMemStream->str(std::string());
    m_pMemStream->clear();
    m_bTerminated = 0;
    m_Write(bytes, count);
    m_AppendTerminator();
}

void CXMemFile::m_AppendTerminator()
{
    const char zero = 0;
    m_Write(&zero, 1);
    m_bTerminated = 1;
}
