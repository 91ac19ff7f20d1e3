// Identifiers of the dialog templates that the dialog tests show.
#pragma once

#define IDD_PROJECT 100
#define IDC_NAME 1001
#define IDC_COUNT 1002
#define IDC_LABEL 1003
#define IDD_MISSING 199
#define IDD_CHILD 101
#define IDD_NO_CLASS 102
