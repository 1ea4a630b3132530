/*
 * Binds the shared approval list to the enterprise kind.
 */
#include "quality/frmFirstFactory.h"

#include "quality/first_factory.h"

namespace quality {

frmFirstFactory::frmFirstFactory(ui::Session& s) : ApprovalList(s, FactoryKind(), "frmFirstFactory") {}

}  // namespace quality
