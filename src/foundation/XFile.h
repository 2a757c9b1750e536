#pragma once

// Byte streams with one virtual interface: CXFile over a file on disk and
// CXMemFile over a growable block of memory. CArchive reads and writes
// through this interface, and a memory file's bytes in place (a whole plan
// is read four bytes at a time: a call through a stream for each costs
// more than the copy).
//
// Failures are reported by raising std::ios_base::failure, never by return
// values: an unopenable file, a read that cannot deliver the full count, a
// failing close.

#include "foundation/CString.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

class CXFile {
public:
    CXFile();
    virtual ~CXFile();

    CXFile(const CXFile&) = delete;
    CXFile& operator=(const CXFile&) = delete;

    // Opens the file at path (backslashes become '/', converted to UTF-8)
    // in binary mode: for writing (created or truncated) when bit 0 of mode
    // is set, else for reading. Other bits are ignored. Answers true or
    // raises std::ios_base::failure.
    virtual bool m_Open(const CString& path, unsigned int mode);
    // Read position := 0.
    virtual void m_SeekToBegin();
    // Size of the data; measured by seeking, and leaves the read position at 0.
    virtual int64_t m_GetLength();
    // Reads count bytes into buffer and answers count; a read that reaches
    // the end first raises std::ios_base::failure.
    virtual unsigned int m_Read(void* buffer, unsigned int count);
    virtual void m_Write(const void* buffer, unsigned int count);
    virtual void m_Flush();
    // Writes pending output and closes; raises std::ios_base::failure on failure.
    virtual void m_Close();
    // True once a read hit the end of the data.
    virtual bool m_IsEOF();
    // Bytes from the read position to the end.
    virtual int64_t m_GetBytesAvailable();

protected:
    CString m_strPath;
    std::unique_ptr<std::fstream> m_pStream;
};

// A memory stream: writes always append after the bytes written so far;
// reads start at a separate read position. A memory file that holds a whole
// archive ends with one extra zero byte (the terminator), which is not part
// of the archive and is left out of the length and the bytes available.
//
// A read that runs past the end copies what is left, raises
// std::ios_base::failure and leaves the file at its end (m_IsEOF) until it
// is rewound: every further read raises too.
class CXMemFile : public CXFile {
public:
    CXMemFile();
    ~CXMemFile() override;

    void m_SeekToBegin() override;
    // Bytes written, less the terminator once it has been appended.
    int64_t m_GetLength() override;
    unsigned int m_Read(void* buffer, unsigned int count) override;
    void m_Write(const void* buffer, unsigned int count) override;
    void m_Flush() override;
    // Leaves the contents in place.
    void m_Close() override;
    bool m_IsEOF() override;
    // Bytes from the read position to the end, always less one (the
    // terminator); never below 0.
    int64_t m_GetBytesAvailable() override;

    // The bytes and the terminator become the whole content; reading starts
    // at the beginning.
    void m_SetContents(const void* bytes, unsigned int count);
    // Appends one zero byte and marks the file terminated.
    void m_AppendTerminator();

    // The next count bytes where they lie, the read position moved past
    // them; null (nothing moved) when fewer are left or a read has failed,
    // so that m_Read then reports it. The bytes stay valid until the next
    // write.
    const unsigned char* m_ReadInPlace(size_t count)
    {
        if (m_bAtEnd || m_Bytes.size() - m_nReadPos < count)
            return nullptr;
        const unsigned char* p = m_Bytes.data() + m_nReadPos;
        m_nReadPos += count;
        return p;
    }
    // Appends count bytes and answers where they lie, for the caller to fill.
    unsigned char* m_WriteInPlace(size_t count)
    {
        const size_t at = m_Bytes.size();
        m_Bytes.resize(at + count);
        return m_Bytes.data() + at;
    }
    // The room the bytes have: writes grow it by doubling, so a file kept
    // after writing can hold up to twice its bytes unless it reserves
    // ahead or gives the spare room back.
    size_t m_GetCapacity() const { return m_Bytes.capacity(); }
    void m_Reserve(size_t count) { m_Bytes.reserve(count); }
    // Drops the bytes and keeps their room, for the file to be written
    // afresh without asking the heap again.
    void m_Empty()
    {
        m_Bytes.clear();
        m_SeekToBegin();
        m_bTerminated = 0;
    }
    void m_ShrinkToFit() { m_Bytes.shrink_to_fit(); }

protected:
    std::vector<unsigned char> m_Bytes;
    size_t m_nReadPos = 0;
    // A read ran past the end; cleared by rewinding.
    int32_t m_bAtEnd = 0;
    int32_t m_bTerminated = 0;
};
