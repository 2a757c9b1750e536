#pragma once

// CArchive writes and reads typed values one after another to and from a
// byte stream (a disk file or a memory file). It adds no framing of its
// own: every value is written where the previous one ended, multi-byte
// values little-endian. Strings carry a variable-length prefix with escape
// values and a wide marker; they are written as UTF-16LE code units.

#include <cstdint>
#include <exception>

class CString;
class CXFile;
class CXMemFile;

// A string's bytes could not be read in full.
class exceptionArchiveEOF : public std::exception {
public:
    const char* what() const noexcept override { return "EOF"; }
};

// Part of the interface; no operation raises it.
class exceptionWChar : public std::exception {
public:
    const char* what() const noexcept override { return "Trying to read WCHAR string"; }
};

class CArchive {
public:
    // Rewinds the file. The archive does not own the file: it neither
    // closes nor destroys it. Pass 0 to store, 1 to load.
    CArchive(CXFile* pFile, int nMode);
    ~CArchive();

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // Nothing is buffered: both have no effect.
    void Flush() {}
    void Close() {}

    CArchive& operator<<(unsigned char b);
    CArchive& operator<<(int n);
    CArchive& operator<<(unsigned int n);
    // Four bytes, 0 or 1. Read it back with operator>>(int&).
    void operator<<(bool b);
    CArchive& operator<<(double d);
    CArchive& operator<<(const CString& s);
    // A pointer would silently convert to bool: write a CString instead.
    template<typename T>
    void operator<<(const T*) = delete;

    CArchive& operator>>(unsigned char& b);
    CArchive& operator>>(int& n);
    CArchive& operator>>(unsigned int& n);
    CArchive& operator>>(double& d);
    // Raises exceptionArchiveEOF (or the stream's failure) when the bytes
    // cannot be read in full, std::range_error on bad UTF-8 in the narrow
    // form; the destination then keeps its old value.
    CArchive& operator>>(CString& s);

    // The string length prefix alone. The wide flag / character size (1 or 2)
    // tells the narrow form from the wide (UTF-16) form.
    void WriteStringLength(uint32_t nLength, bool bWide);
    uint32_t ReadStringLength(int& nCharSize);

    // Raw bytes; answers the count the stream delivered.
    unsigned int Read(void* pBuffer, unsigned int nCount);

    // 0 without a file, else the file's bytes available.
    int64_t GetBytesAvailable();

private:
    CXFile& m_File();
    void m_WriteBytes(const void* pBuffer, uint64_t nCount);
    template<typename T>
    void m_WriteValue(T value);
    template<typename T>
    T m_ReadValue();

    int32_t m_nMode;
    CXFile* m_pFile;
    // The file when it is a plain memory file: values are then read and
    // written in place, without a stream call for each.
    CXMemFile* m_pMemFile = nullptr;
};
