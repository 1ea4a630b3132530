// The partner balance: opening rows, documents and settlements of one period,
// on the customer side (SK / X, sign -1) or the supplier side (FK / R, +1).
#pragma once

#include <string>

#include "data/db.h"

namespace finance {

enum class Side { Customer, Supplier };

// The side a ListMode works on: 23, 25, 32 and 34 the supplier side.
Side SideOfMode(int listMode);

// A partner's four figures as shown ("#.00" texts).
struct PartnerFigures {
  std::string opening;
  std::string period;
  std::string settled;
  std::string closing;
};

// One partner's figures in `period`, leaving out the settlement rows of the
// write-off numbered `excluded` (empty: none). Refills SellerStatsTmp and,
// through BuildOutstandingDocuments, PayTmp.
PartnerFigures ComputePartnerFigures(data::DbConn& db, Side side, const std::string& number,
                                     const std::string& period, const std::string& excluded);

// Refills PayTmp with the partner's documents of the period: amount from the
// partner's view, the settled number text ("" when nothing names the document)
// and the remaining amount, leaving out the write-off `excluded`.
void BuildOutstandingDocuments(data::DbConn& db, Side side, const std::string& number,
                               const std::string& period, const std::string& excluded);

// Refills SellerStatsTmp with the side's documents, settlements and opening
// rows of `period`; bySalesman also fills businessman.
void FillBalanceScratch(data::DbConn& db, Side side, const std::string& period, bool bySalesman);

}  // namespace finance
