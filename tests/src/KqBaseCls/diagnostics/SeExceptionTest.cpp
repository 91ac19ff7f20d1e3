// Real hardware faults become CSeException objects on threads that installed the translator, with the
// faulting scope's destructors run; C++ exceptions, system routines and other threads are left alone.
// Client code written for the other compiler includes the run time's own declaration first.
#include <typeinfo>

#include <eh.h>

#include <KqBaseCls/diagnostics/SeException.h>

#include <gtest/gtest.h>

#include <cwchar>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{

int g_destroyed = 0;
struct CountsDestruction
{
    ~CountsDestruction() { ++g_destroyed; }
};

__attribute__((noipa)) int ReadThrough(volatile int* pointer)
{
    return *pointer;
}

__attribute__((noipa)) int DivideWithGuard(int dividend, int divisor)
{
    CountsDestruction guard;
    volatile int top = dividend;
    volatile int bottom = divisor;
    return top / bottom;
}

/// Installs a translator (SeTranslator unless told otherwise) on the calling thread for a scope and puts
/// back what was there.
class TranslatorScope
{
public:
    explicit TranslatorScope(_se_translator_function translator = SeTranslator)
        : m_previous(_set_se_translator(translator))
    {
    }
    ~TranslatorScope() { _set_se_translator(m_previous); }

private:
    _se_translator_function m_previous;
};

/// How often the counting translator was called: it hands every exception on to SeTranslator.
int g_translated = 0;
void CountingTranslator(unsigned int code, EXCEPTION_POINTERS* pointers)
{
    ++g_translated;
    SeTranslator(code, pointers);
}

__attribute__((noipa)) void ThrowFromGuardedScope(const char* text)
{
    CountsDestruction guard;
    throw std::runtime_error(text);
}

/// Throws a C++ exception out of a guarded scope and returns the text that its catch handler saw: empty
/// when nothing came, or when the translator turned it into a CSeException.
std::string CxxThrowSeenAs(const char* text)
{
    try
    {
        ThrowFromGuardedScope(text);
        ADD_FAILURE() << "no exception";
    }
    catch (const std::runtime_error& error)
    {
        return error.what();
    }
    catch (CSeException* error)
    {
        ADD_FAILURE() << "a C++ exception was translated";
        error->Delete();
    }
    return {};
}

/// Runs action, which must fault, and returns the caught exception's code, message and address.
struct Caught
{
    UINT code = 0;
    CString message;
    BOOL known = FALSE;
    void* address = nullptr;
};
template <class Action> Caught CatchFault(Action action)
{
    Caught caught;
    try
    {
        action();
        ADD_FAILURE() << "no exception";
    }
    catch (CSeException* error)
    {
        caught.code = error->GetSeCode();
        caught.known = error->GetErrorMessage(caught.message);
        caught.address = error->GetExceptionAddress();
        EXPECT_EQ(error->GetExceptionAddress(), error->GetSePointers()->ExceptionRecord->ExceptionAddress);
        // A copy made while the exception is handled describes the same exception.
        CSeException copy(*error);
        EXPECT_EQ(error->GetSeCode(), copy.GetSeCode());
        EXPECT_EQ(error->GetSePointers(), copy.GetSePointers());
        EXPECT_EQ(caught.address, copy.GetExceptionAddress());
        CString copied;
        EXPECT_EQ(caught.known, copy.GetErrorMessage(copied));
        EXPECT_EQ(caught.message, copied);
        error->Delete();
    }
    return caught;
}

CString ExpectedMessage(const wchar_t* name, UINT code, const void* address)
{
    wchar_t text[128];
    swprintf(text, std::size(text), L"Exception %ls (0x%08x) at address 0x%08llx.", name, code,
             static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(address)));
    return text;
}

TEST(SeTranslator, AccessViolationBecomesCSeExceptionAndUnwindsTheFaultingScope)
{
    TranslatorScope translator;
    g_destroyed = 0;
    const Caught caught = CatchFault(
        []
        {
            CountsDestruction guard;
            ReadThrough(nullptr);
        });
    EXPECT_EQ(1, g_destroyed);
    EXPECT_EQ(static_cast<UINT>(EXCEPTION_ACCESS_VIOLATION), caught.code);
    EXPECT_TRUE(caught.known);
    EXPECT_EQ(ExpectedMessage(L"ACCESS_VIOLATION", 0xC0000005, caught.address), caught.message);
    // The faulting instruction lies in the function that dereferenced the pointer.
    const auto function = reinterpret_cast<UINT_PTR>(&ReadThrough);
    const auto address = reinterpret_cast<UINT_PTR>(caught.address);
    EXPECT_GE(address, function);
    EXPECT_LT(address, function + 64);
    // The program's code lies above 4 GB: the message carries the address whole, not cut to 32 bits.
    if (address > 0xFFFFFFFFull)
    {
        EXPECT_NE(-1, caught.message.Find(L"at address 0x1"));
    }
}

TEST(SeTranslator, IntegerDivisionByZeroBecomesCSeExceptionWithDestructorsRun)
{
    TranslatorScope translator;
    g_destroyed = 0;
    const Caught caught = CatchFault([] { DivideWithGuard(7, 0); });
    EXPECT_EQ(1, g_destroyed);
    EXPECT_EQ(static_cast<UINT>(EXCEPTION_INT_DIVIDE_BY_ZERO), caught.code);
    EXPECT_EQ(0, caught.message.Find(L"Exception INT_DIVIDE_BY_ZERO (0xc0000094) at address 0x"));
}

TEST(SeTranslator, IsCaughtAsAFrameworkExceptionOfItsRunTimeClass)
{
    TranslatorScope translator;
    try
    {
        ReadThrough(reinterpret_cast<int*>(8));
        ADD_FAILURE() << "no exception";
    }
    catch (CException* error)
    {
        EXPECT_TRUE(error->IsKindOf(RUNTIME_CLASS(CSeException)));
        EXPECT_STREQ("CSeException", error->GetRuntimeClass()->m_lpszClassName);
        error->Delete();
    }
}

TEST(SeTranslator, LeavesCxxExceptionsAndSystemProbesAlone)
{
    TranslatorScope translator(CountingTranslator);
    g_translated = 0;
    g_destroyed = 0;
    // A C++ throw raises a structured exception of its own under this compiler: it reaches its catch
    // handler whole, with the scope unwound, and the translator never sees it.
    EXPECT_EQ("plain", CxxThrowSeenAs("plain"));
    EXPECT_EQ(1, g_destroyed);
    EXPECT_EQ(0, g_translated);
    // The system routine catches its own fault and answers; nothing is thrown through it.
    EXPECT_TRUE(IsBadReadPtr(reinterpret_cast<void*>(16), sizeof(int)));
    EXPECT_EQ(0, g_translated);
    // The translator is in place all along: a fault of this code reaches it.
    EXPECT_EQ(static_cast<UINT>(EXCEPTION_ACCESS_VIOLATION), CatchFault([] { ReadThrough(nullptr); }).code);
    EXPECT_EQ(1, g_translated);
}

TEST(SeTranslator, ManyFaultsInARowKeepTheThreadSound)
{
    TranslatorScope translator(CountingTranslator);
    g_translated = 0;
    int caught = 0;
    for (int i = 0; i < 10000; ++i)
    {
        try
        {
            ReadThrough(reinterpret_cast<int*>(static_cast<INT_PTR>(i % 64) * 8));
        }
        catch (CSeException* error)
        {
            ++caught;
            error->Delete();
        }
    }
    EXPECT_EQ(10000, caught);
    EXPECT_EQ(10000, g_translated);
    // C++ exceptions still pass the translator by afterwards.
    EXPECT_EQ("after", CxxThrowSeenAs("after"));
    EXPECT_EQ(10000, g_translated);
}

TEST(SeTranslator, IsPerThread)
{
    TranslatorScope translator;
    _se_translator_function otherThreadHad = SeTranslator;
    UINT otherThreadCaught = 0;
    std::thread other(
        [&]
        {
            otherThreadHad = _set_se_translator(SeTranslator);
            otherThreadCaught = CatchFault([] { ReadThrough(nullptr); }).code;
            _set_se_translator(nullptr);
        });
    other.join();
    EXPECT_EQ(nullptr, otherThreadHad);
    EXPECT_EQ(static_cast<UINT>(EXCEPTION_ACCESS_VIOLATION), otherThreadCaught);
    // This thread's translator is still in place.
    EXPECT_EQ(static_cast<UINT>(EXCEPTION_ACCESS_VIOLATION), CatchFault([] { ReadThrough(nullptr); }).code);
    EXPECT_EQ(SeTranslator, _set_se_translator(SeTranslator));
}

TEST(CSeException, MessagesForKnownAndUnknownCodesAndBufferSizes)
{
    EXCEPTION_RECORD record{};
    record.ExceptionAddress = reinterpret_cast<void*>(0x1234);
    EXCEPTION_POINTERS pointers{&record, nullptr};

    CSeException overflow(EXCEPTION_STACK_OVERFLOW, &pointers);
    CString message;
    UINT help = 99;
    EXPECT_TRUE(overflow.GetErrorMessage(message, &help));
    EXPECT_EQ(0u, help);
    EXPECT_EQ(CString(L"Exception STACK_OVERFLOW (0xc00000fd) at address 0x00001234."), message);

    // An address beyond 32 bits is printed whole.
    EXCEPTION_RECORD high{};
    high.ExceptionAddress = reinterpret_cast<void*>(0x7FF6A1B2C3D4ull);
    EXCEPTION_POINTERS highPointers{&high, nullptr};
    EXPECT_TRUE(CSeException(EXCEPTION_ACCESS_VIOLATION, &highPointers).GetErrorMessage(message));
    EXPECT_EQ(CString(L"Exception ACCESS_VIOLATION (0xc0000005) at address 0x7ff6a1b2c3d4."), message);

    CSeException unknown(0xE0000001, &pointers);
    EXPECT_FALSE(unknown.GetErrorMessage(message));
    EXPECT_EQ(CString(L"Unknown exception."), message);

    struct BufferCase
    {
        UINT size;
        BOOL result;
        const wchar_t* text;
    };
    const int length = CString(L"Unknown exception.").GetLength();
    const BufferCase cases[] = {
        {static_cast<UINT>(length), FALSE, L""},
        {static_cast<UINT>(length + 1), TRUE, L"Unknown exception."},
    };
    for (const BufferCase& c : cases)
    {
        wchar_t buffer[64];
        std::wmemset(buffer, L'x', std::size(buffer));
        help = 99;
        EXPECT_EQ(c.result, unknown.GetErrorMessage(buffer, c.size, &help)) << c.size;
        EXPECT_STREQ(c.text, buffer) << c.size;
        EXPECT_EQ(0u, help);
    }
}

TEST(CSeException, DeleteFreesTheObjectEvenWithAutoDeleteOff)
{
    static int destroyed = 0;
    struct Observed : CSeException
    {
        Observed() : CSeException(EXCEPTION_BREAKPOINT, nullptr) {}
        ~Observed() override { ++destroyed; }
    };
    auto* error = new Observed;
    error->m_bAutoDelete = FALSE;
    EXPECT_EQ(nullptr, error->GetExceptionAddress());
    error->Delete();
    EXPECT_EQ(1, destroyed);
}

} // namespace
