// Everything a window needs from the ui layer.
#pragma once

#include "ui/buttons.h"
#include "ui/colour.h"
#include "ui/common_controls.h"
#include "ui/constants.h"
#include "ui/containers.h"
#include "ui/control.h"
#include "ui/desktop.h"
#include "ui/flexgrid.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/misc_controls.h"
#include "ui/session.h"
#include "ui/text_controls.h"
