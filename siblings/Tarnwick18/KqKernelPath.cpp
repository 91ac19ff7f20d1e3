#include "KqKernelPath.h"

#include "ModulePath.h"

namespace KqKernel
{
namespace Fun
{
CString GetAppPath()
{
    return CString(Detail::ModuleFolder(nullptr).c_str());
}
} // namespace Fun
} // namespace KqKernel
