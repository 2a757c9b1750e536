// The archive's reading primitives, in an order the input itself gives:
// each step reads one byte that picks the next read, until the data runs
// out. A string that reads must write and read back unchanged.

#include "FuzzInput.h"

#include "foundation/CString.h"

namespace {

void StringRoundTrip(const CString& text)
{
    CXMemFile file;
    {
        CArchive out(&file, 0);
        out << text;
    }
    CArchive in(&file, 1);
    CString copy;
    in >> copy;
    if (copy != text)
        fuzzinput::Finding("a string read back differs");
}

template<typename T>
void Skip(CArchive& ar)
{
    T value {};
    ar >> value;
}

// The loop has no exit of its own: a read that fails must throw to end it. Each pass takes at
// least the step byte, so the input's length bounds the number of passes.
void ReadAll(CArchive& ar)
{
    for (;;) {
        unsigned char step = 0;
        ar >> step;
        // The remainder lets every byte value pick a case: 12 % 8 is 4, a string, and 15 % 8 is 7,
        // the default, which only checks the count of bytes left.
        switch (step % 8) {
        case 0:
            Skip<unsigned char>(ar);
            break;
        case 1:
            Skip<int>(ar);
            break;
        case 2:
            Skip<unsigned int>(ar);
            break;
        case 3:
            Skip<double>(ar);
            break;
        case 4: {
            CString text;
            ar >> text;
            StringRoundTrip(text);
            break;
        }
        case 5: {
            int nCharSize = 0;
            ar.ReadStringLength(nCharSize);
            if (nCharSize != 1 && nCharSize != 2)
                fuzzinput::Finding("a character size other than 1 or 2");
            break;
        }
        case 6: {
            // The count is a single byte, at most 255, so it cannot overrun these 256 bytes. A
            // count of 0 must be answered with 0.
            unsigned char buffer[256];
            unsigned char count = 0;
            ar >> count;
            if (ar.Read(buffer, count) != count)
                fuzzinput::Finding("a short read answered instead of failing");
            break;
        }
        default:
            if (ar.GetBytesAvailable() < 0)
                fuzzinput::Finding("negative bytes available");
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<CXMemFile> pFile = fuzzinput::MemoryFile(data, size);
    fuzzinput::Answered([&] {
        // ReadAll leaves only by an exception, so the return after it just gives the lambda its
        // bool result. The file is declared outside and outlives the archive that points to it.
        CArchive ar(pFile.get(), 1);
        ReadAll(ar);
        return true;
    });
    return 0;
}
