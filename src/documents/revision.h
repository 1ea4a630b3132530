// What the document window uses of the document revision list and the
// read-only document view: the number chosen for modification and their
// refresh. Those windows implement these; the document finds them by name.
#pragma once

#include <string>

namespace documents {

// frmStoreUpListModify: the revision list.
class RevisionList {
 public:
  virtual ~RevisionList() = default;
  // The number of the document chosen for modification.
  std::string pListNumber;
  // Re-reads the list.
  virtual void mshRefresh() = 0;
};

// frmStoreUpListQuery: the lines of the document chosen in the revision list.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  virtual void mshRefresh() = 0;
};

}  // namespace documents
