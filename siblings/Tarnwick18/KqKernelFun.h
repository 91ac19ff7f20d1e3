// The kernel helpers of the library family, namespace KqKernel::Fun: text conversions, gzip blocks,
// splitting and the application's folder.
#pragma once

#include "KqKernelConvert.h"
#include "KqKernelGzip.h"
#include "KqKernelPath.h"
#include "KqKernelText.h"
