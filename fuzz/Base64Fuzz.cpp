// Base64 decoding of any text, and encoding of any bytes, which must decode
// back to the same bytes.

#include "FuzzInput.h"

#include "foundation/Base64.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBase64 decoder;
    decoder.Decode(reinterpret_cast<const char*>(data), size);
    if (decoder.m_nDataLength > size)
        fuzzinput::Finding("more bytes decoded than characters read");

    CBase64 encoder;
    encoder.Encode(data, size);
    CBase64 back;
    back.DecodeString(encoder.GetText());
    if (back.m_nDataLength != size || (size != 0 && std::memcmp(back.GetData(), data, size) != 0))
        fuzzinput::Finding("encoded bytes decode differently");
    return 0;
}
