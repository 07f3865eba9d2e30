#include "ui/task/qorNpcTaskDialog.h"

bool qorNpcTaskDialog::s_bIsShowing = false;
