// Identifiers of the library's diagnostic dialogs: the memory-watch result and the crash report.
#pragma once

#define IDD_KQ_MEMORYWATCH 7003
#define IDC_KQ_MW_PHYSICAL_BEFORE 7000
#define IDC_KQ_MW_VIRTUAL_BEFORE 7001
#define IDC_KQ_MW_PHYSICAL_AFTER 7002
#define IDC_KQ_MW_VIRTUAL_AFTER 7003
#define IDC_KQ_MW_PHYSICAL_GROWTH 7004
#define IDC_KQ_MW_VIRTUAL_GROWTH 7005

#define IDD_KQ_NETERROR 7005
#define IDC_KQ_NE_ICON 6000
#define IDC_KQ_NE_TERMINATE 6001
