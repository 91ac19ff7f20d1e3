#include "KqKernelText.h"

namespace KqKernel
{
namespace Fun
{
void SplitCString(const CString& text, CStringArray& parts, const CString& separator)
{
    parts.RemoveAll();
    const int step = separator.GetLength();
    if (step == 0)
    {
        parts.Add(text);
        return;
    }
    int start = 0;
    for (int found; (found = text.Find(separator.GetString(), start)) >= 0; start = found + step)
        parts.Add(text.Mid(start, found - start));
    parts.Add(text.Mid(start));
}
} // namespace Fun
} // namespace KqKernel
