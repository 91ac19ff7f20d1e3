// Identifiers of the controls' pictures; clients that replace them in their own modules use the same.
#pragma once

#define IDI_KQ_TREE_UNCHECKED 7000
#define IDI_KQ_TREE_CHECKED 7001
#define IDI_KQ_TREE_PARTIAL 7002
#define IDB_KQ_HEAD_TOOLBAR 7004
