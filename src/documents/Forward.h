#pragma once

// Forward declarations of the classes of this folder. Other folders include
// this rather than the full headers where a pointer or reference is enough.

class CXmlDocument;
using CXmlWriter = CXmlDocument;
class MarkupNode;
class ExportViewGuard;
class SummaryLines;

namespace Quorin {
class CallingApp;
class IDocumentHost;
}
