#pragma once

#include "pages/batch_documents.h"

// The steps of the batch export, one document each: the page brought into the document's mode, then
// its report written into the export folder, named after its title and subject.

// Shows the document's page and runs the handlers that put it in the document's mode (they store
// that mode in the settings as a user's choice would). May throw as the page handlers do.
void prepareBatchDocument(const BatchDocument& document);
// Writes the document's report in export mode; false when it was not written (the user was told).
bool writeBatchDocument(const BatchDocument& document);
// The name of the file the document's step writes, known before the run: its report's title and
// subject in the mode the step puts its page in.
QString batchDocumentFileName(const BatchDocument& document);
