#include "SeTranslatorHook.h"

#include <cstdint>
#include <cstring>
#include <exception>

namespace
{

/// Exception codes of C++ throws: this compiler's (throw, unwind, forced unwind) and the other compiler's.
constexpr DWORD kCxxExceptionCodes[] = {0x20474343, 0x21474343, 0x22474343, 0xE06D7363};
/// The severity bits of a code: warnings and errors are translated, success and information codes are not.
constexpr DWORD kSeverityMask = 0x80000000;
/// How many frames the search for the first handling frame walks before it gives up.
constexpr int kMaxFramesWalked = 512;

/// What the resumed thread needs: the translator and copies of what the system passed to the handler,
/// since the originals lie on stack that the resumed thread reuses.
struct ThreadFault
{
    _se_translator_function translator = nullptr;
    bool passingOn = false;
    bool walking = false;
    EXCEPTION_RECORD record{};
    alignas(16) CONTEXT context{};
    EXCEPTION_POINTERS pointers{};
};
/// Each thread's block, in a fiber-local slot: reading it allocates nothing, so the exception handler may
/// look at it whatever the thread was doing when it faulted. A thread's block is freed when it ends.
DWORD g_faultSlot = FLS_OUT_OF_INDEXES;

void WINAPI FreeThreadFault(void* block)
{
    delete static_cast<ThreadFault*>(block);
}

/// The calling thread's block, or null when the thread never installed a translator.
ThreadFault* CurrentFault()
{
    return g_faultSlot == FLS_OUT_OF_INDEXES ? nullptr : static_cast<ThreadFault*>(FlsGetValue(g_faultSlot));
}

bool IsCxxException(DWORD code)
{
    for (DWORD cxx : kCxxExceptionCodes)
        if (code == cxx)
            return true;
    return false;
}

/// Follows "jmp [rip + offset]" import thunks to the routine they lead to.
const void* ThroughThunks(const void* routine)
{
    constexpr unsigned char kJmpIndirect[] = {0xFF, 0x25};
    constexpr int kThunkLength = 6;
    for (int hop = 0; hop < 2 && routine; ++hop)
    {
        const auto* code = static_cast<const unsigned char*>(routine);
        if (code[0] != kJmpIndirect[0] || code[1] != kJmpIndirect[1])
            break;
        std::int32_t offset = 0;
        std::memcpy(&offset, code + 2, sizeof offset);
        std::memcpy(&routine, code + kThunkLength + offset, sizeof routine);
    }
    return routine;
}

const void* ExportOf(const wchar_t* module, const char* name)
{
    HMODULE handle = GetModuleHandleW(module);
    return handle ? reinterpret_cast<const void*>(GetProcAddress(handle, name)) : nullptr;
}

/// This compiler's C++ and C-with-cleanups personality routines, looked up when the first translator is
/// installed: the exception handler itself must not call into the loader.
struct Personalities
{
    const void* cxx = ExportOf(L"libstdc++-6.dll", "__gxx_personality_seh0");
    const void* c = ExportOf(L"libgcc_s_seh-1.dll", "__gcc_personality_seh0");
};
const Personalities* g_personalities = nullptr;

/// Whether a frame's language handler is one of this compiler's personality routines.
bool IsCompilerPersonality(const void* handler)
{
    handler = ThroughThunks(handler);
    for (const void* personality : {g_personalities->cxx, g_personalities->c})
        if (personality && personality == handler)
            return true;
    return false;
}

/// Whether a handler registered in the thread's frame list (where the emulated system keeps the guarded
/// blocks of its own routines) lies on the stack between the fault and the frame at `frame`.
const NT_TIB& ThreadInfo()
{
    const NT_TIB* tib = nullptr;
    asm("movq %%gs:0x30, %0" : "=r"(tib));
    return *tib;
}

/// Whether a stack slot of the size of a return address lies inside the thread's stack.
bool OnThreadStack(DWORD64 address)
{
    const NT_TIB& tib = ThreadInfo();
    return address >= reinterpret_cast<DWORD64>(tib.StackLimit) &&
           address + sizeof(DWORD64) <= reinterpret_cast<DWORD64>(tib.StackBase);
}

bool SystemGuardBetween(DWORD64 faultStack, DWORD64 frame)
{
    const EXCEPTION_REGISTRATION_RECORD* record = ThreadInfo().ExceptionList;
    const auto* end = reinterpret_cast<const EXCEPTION_REGISTRATION_RECORD*>(static_cast<INT_PTR>(-1));
    for (; record && record != end; record = record->Next)
    {
        const auto address = reinterpret_cast<DWORD64>(record);
        if (address >= faultStack && address < frame)
            return true;
    }
    return false;
}

/// Walks the stack from the fault to the first frame that has an exception handler, and tells whether that
/// frame is compiled C++ code (and no guarded system block comes first).
bool FirstHandlerIsCxx(const CONTEXT& fault)
{
    CONTEXT context = fault;
    // A stack that leads out of the thread's own stack is not walked further: nothing is translated then.
    for (int depth = 0; depth < kMaxFramesWalked && context.Rip && OnThreadStack(context.Rsp); ++depth)
    {
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION function = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (!function)
        {
            // A leaf routine: the return address is on top of the stack.
            std::memcpy(&context.Rip, reinterpret_cast<const void*>(context.Rsp), sizeof context.Rip);
            context.Rsp += sizeof context.Rip;
            continue;
        }
        PVOID handlerData = nullptr;
        DWORD64 frame = 0;
        PEXCEPTION_ROUTINE handler = RtlVirtualUnwind(UNW_FLAG_EHANDLER, imageBase, context.Rip, function,
                                                      &context, &handlerData, &frame, nullptr);
        if (handler)
            return !SystemGuardBetween(fault.Rsp, frame) &&
                   IsCompilerPersonality(reinterpret_cast<const void*>(handler));
    }
    return false;
}

bool ShouldTranslate(ThreadFault& fault, const EXCEPTION_POINTERS& pointers)
{
    const EXCEPTION_RECORD& record = *pointers.ExceptionRecord;
    if (fault.passingOn)
    {
        // The fault raised again after a translator that returned: it goes to the system this time.
        fault.passingOn = false;
        return false;
    }
    if (!fault.translator || IsCxxException(record.ExceptionCode))
        return false;
    if ((record.ExceptionCode & kSeverityMask) == 0 || (record.ExceptionFlags & EXCEPTION_NONCONTINUABLE))
        return false;
    // A fault during the walk itself (a stack too damaged to read) is left to the system.
    if (fault.walking)
        return false;
    fault.walking = true;
    const bool translate = FirstHandlerIsCxx(*pointers.ContextRecord);
    fault.walking = false;
    return translate;
}

} // namespace

/// Entered from the resume routine below, on the faulting thread's stack: calls the translator, and
/// when it returns instead of throwing, raises the fault again for the system to handle.
extern "C" [[noreturn]] void KqSeCallTranslator()
{
    ThreadFault& fault = *CurrentFault();
    fault.translator(fault.record.ExceptionCode, &fault.pointers);
    fault.passingOn = true;
    RaiseException(fault.record.ExceptionCode, fault.record.ExceptionFlags | EXCEPTION_NONCONTINUABLE,
                   fault.record.NumberParameters, fault.record.ExceptionInformation);
    std::terminate();
}

// The resume routine. The thread arrives here with the faulting instruction's address (plus one, so that the
// unwinder finds the instruction's own region) as its return address, as if that instruction had called it.
// A fault in a leaf routine leaves the stack unaligned, so the routine keeps a frame pointer (which the
// unwind data names) and aligns the stack before it calls the translator.
asm(R"(
    .text
    .globl KqSeResume
    .def KqSeResume; .scl 2; .type 32; .endef
    .seh_proc KqSeResume
KqSeResume:
    pushq %rbp
    .seh_pushreg %rbp
    movq %rsp, %rbp
    .seh_setframe %rbp, 0
    .seh_endprologue
    andq $-16, %rsp
    subq $32, %rsp
    call KqSeCallTranslator
    nop
    .seh_endproc
)");
extern "C" void KqSeResume();

namespace
{

LONG CALLBACK TranslateOnThisThread(EXCEPTION_POINTERS* pointers)
{
    ThreadFault* fault = CurrentFault();
    if (!fault || !ShouldTranslate(*fault, *pointers))
        return EXCEPTION_CONTINUE_SEARCH;
    fault->record = *pointers->ExceptionRecord;
    fault->record.ExceptionRecord = nullptr;
    fault->context = *pointers->ContextRecord;
    fault->pointers = {&fault->record, &fault->context};
    CONTEXT& context = *pointers->ContextRecord;
    const DWORD64 returnAddress = context.Rip + 1;
    context.Rsp -= sizeof returnAddress;
    std::memcpy(reinterpret_cast<void*>(context.Rsp), &returnAddress, sizeof returnAddress);
    context.Rip = reinterpret_cast<DWORD64>(&KqSeResume);
    return EXCEPTION_CONTINUE_EXECUTION;
}

} // namespace

_se_translator_function __cdecl _set_se_translator(_se_translator_function translator)
{
    // One handler for the process, removed again when the library unloads.
    struct Installation
    {
        Installation()
        {
            g_personalities = &personalities;
            g_faultSlot = FlsAlloc(FreeThreadFault);
            handler = AddVectoredExceptionHandler(1, TranslateOnThisThread);
        }
        ~Installation()
        {
            if (handler)
                RemoveVectoredExceptionHandler(handler);
            if (g_faultSlot != FLS_OUT_OF_INDEXES)
                FlsFree(g_faultSlot);
        }
        Personalities personalities;
        PVOID handler = nullptr;
    };
    static const Installation installation;
    ThreadFault* fault = CurrentFault();
    if (!fault)
    {
        if (g_faultSlot == FLS_OUT_OF_INDEXES || !translator)
            return nullptr;
        fault = new ThreadFault;
        FlsSetValue(g_faultSlot, fault);
    }
    const _se_translator_function previous = fault->translator;
    fault->translator = translator;
    fault->passingOn = false;
    return previous;
}
