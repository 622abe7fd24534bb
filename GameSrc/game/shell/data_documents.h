// data_documents.h — XML data documents handed out by the resource manager
// as raw bytes (the level document, the costs document, the text table...).
#pragma once

namespace tinyxml2 { class XMLDocument; }

// A new document parsed from the resource's bytes (group 0). A missing
// resource (logged by the resource manager) or bad XML leaves the document
// empty; the caller owns the result, which is never null.
tinyxml2::XMLDocument* LoadDataDocument(const wchar_t* resourceName);
