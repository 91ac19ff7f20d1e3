// A framework application of the family's kind: it defines its application object and nothing else of
// the program's start. Its InitInstance prints the application's name and a result of the library, then
// returns FALSE, so that the program ends without a main window, as a program does that has done its work.
#include <KqBase.h>

#include <cstdio>

namespace
{
class CQuantityApp : public CWinApp
{
public:
    CQuantityApp() : CWinApp(L"QuantityApp") {}

    BOOL InitInstance() override
    {
        std::printf("%ls %g\n", m_pszAppName, kqcommon::Calc(L"3*4+1"));
        std::fflush(stdout);
        return FALSE;
    }
};

CQuantityApp theApp;
} // namespace
