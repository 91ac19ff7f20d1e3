// Resource identifiers of the folder bar: its cursors over headers and while an item is dragged.
#pragma once

#define IDC_BAR_NODRAG 268
#define IDC_BAR_DRAG 1320
#define IDC_BAR_HAND 3010
