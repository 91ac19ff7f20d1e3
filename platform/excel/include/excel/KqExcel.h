// The Excel dispatch wrappers, all six.
#pragma once
#include "ExcelApplication.h"
#include "ExcelRange.h"
#include "ExcelWorkbook.h"
#include "ExcelWorkbooks.h"
#include "ExcelWorksheet.h"
#include "ExcelWorksheets.h"
