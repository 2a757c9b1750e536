#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CString;
class CXFile;
class CXMemFile;
class CArchive;
class exceptionArchiveEOF;
class exceptionWChar;
class CJsonNode;
class CBase64;
class FileSystem;
class IdCounter;
class ObjectSerial;
class PercentDecoding;
struct FileSystemEntry;
class CArea;
class CPageStore;
class CAction;
class IActionQueueHost;
class KeyboardInterpreter;

namespace Quorin {
struct KeyboardState;
}

