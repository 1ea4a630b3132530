// Saving a document: the header and line checks, then the posting.
#include "documents/frmStoreUpList.h"

namespace documents {

void frmStoreUpList::SaveList() {}

}  // namespace documents
