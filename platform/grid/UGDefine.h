// Shared definitions of the grid kit: the export macro, result codes, grid sections, cell property
// flags, border and alignment styles, and the codes of the kit's notifications.
#pragma once

#include <windows.h>

#ifdef KQGRID_BUILD
#define UG_CLASS_DECL __declspec(dllexport)
#else
#define UG_CLASS_DECL __declspec(dllimport)
#endif

// Results of kit operations: 0 for success, non-zero for failure.
#define UG_SUCCESS 0
#define UG_ERROR 1

// Parts of the grid, as notification slots name them.
#define UG_GRID 1
#define UG_TOPHEADING 2
#define UG_SIDEHEADING 3
#define UG_CORNERBUTTON 4
#define UG_HSCROLL 5
#define UG_VSCROLL 6

// Multi-selection modes.
#define UG_MULTISELECT_OFF 0
#define UG_MULTISELECT_CELL 1
#define UG_MULTISELECT_ROW 2

// Cell data types.
#define UGCELLDATA_STRING 1
#define UGCELLDATA_NUMBER 2
#define UGCELLDATA_BOOL 3
#define UGCELLDATA_TIME 4
#define UGCELLDATA_CURRENCY 5

// Border styles of a cell: thin lines on each side, then the thick and the 3-D looks.
#define UG_BDR_LTHIN 1
#define UG_BDR_TTHIN 2
#define UG_BDR_RTHIN 4
#define UG_BDR_BTHIN 8
#define UG_BDR_LMEDIUM 16
#define UG_BDR_TMEDIUM 32
#define UG_BDR_RMEDIUM 64
#define UG_BDR_BMEDIUM 128
#define UG_BDR_LTHICK 256
#define UG_BDR_TTHICK 512
#define UG_BDR_RTHICK 1024
#define UG_BDR_BTHICK 2048
#define UG_BDR_RECESSED 4096
#define UG_BDR_RAISED 8192

// Text alignment of a cell.
#define UG_ALIGNLEFT 1
#define UG_ALIGNRIGHT 2
#define UG_ALIGNCENTER 4
#define UG_ALIGNTOP 8
#define UG_ALIGNBOTTOM 16
#define UG_ALIGNVCENTER 32

// Sort order flags.
#define UG_SORT_ASCENDING 1
#define UG_SORT_DESCENDING 2

// Finding flags.
#define UG_FIND_PARTIAL 1
#define UG_FIND_CASEINSENSITIVE 2
#define UG_FIND_UP 4
#define UG_FIND_ALLCOLUMNS 8

// Best-fit flags.
#define UG_BESTFIT_TOPHEADINGS 1
#define UG_BESTFIT_AVERAGE 2

// Sizing by the mouse.
#define UG_USERSIZING_OFF 0
#define UG_USERSIZING_TRACK 1
#define UG_USERSIZING_LIVE 2
