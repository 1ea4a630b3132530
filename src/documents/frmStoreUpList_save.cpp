#include "documents/frmStoreUpList.h"
namespace documents {
void frmStoreUpList::SaveList() {}
bool frmStoreUpList::checkHeader() { return false; }
bool frmStoreUpList::checkLines() { return false; }
void frmStoreUpList::afterSave(const std::string&) {}
}  // namespace documents
