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
    EXCEPTION_RECORD record{};
    alignas(16) CONTEXT context{};
    EXCEPTION_POINTERS pointers{};
};
thread_local ThreadFault t_fault;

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

/// Whether a frame's language handler is this compiler's C++ (or C with cleanups) personality.
bool IsCompilerPersonality(const void* handler)
{
    static const void* const personalities[] = {
        ExportOf(L"libstdc++-6.dll", "__gxx_personality_seh0"),
        ExportOf(L"libgcc_s_seh-1.dll", "__gcc_personality_seh0"),
    };
    handler = ThroughThunks(handler);
    for (const void* personality : personalities)
        if (personality && personality == handler)
            return true;
    return false;
}

/// Whether a handler registered in the thread's frame list (where the emulated system keeps the guarded
/// blocks of its own routines) lies on the stack between the fault and the frame at `frame`.
bool SystemGuardBetween(DWORD64 faultStack, DWORD64 frame)
{
    const NT_TIB* tib = nullptr;
    asm("movq %%gs:0x30, %0" : "=r"(tib));
    const EXCEPTION_REGISTRATION_RECORD* record = tib->ExceptionList;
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
    for (int depth = 0; depth < kMaxFramesWalked && context.Rip; ++depth)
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

bool ShouldTranslate(const EXCEPTION_POINTERS& pointers)
{
    const EXCEPTION_RECORD& record = *pointers.ExceptionRecord;
    if (t_fault.passingOn)
    {
        // The fault raised again after a translator that returned: it goes to the system this time.
        t_fault.passingOn = false;
        return false;
    }
    if (!t_fault.translator || IsCxxException(record.ExceptionCode))
        return false;
    if ((record.ExceptionCode & kSeverityMask) == 0 || (record.ExceptionFlags & EXCEPTION_NONCONTINUABLE))
        return false;
    return FirstHandlerIsCxx(*pointers.ContextRecord);
}

} // namespace

/// Entered from the resume routine below, on the faulting thread's stack: calls the translator, and
/// when it returns instead of throwing, raises the fault again for the system to handle.
extern "C" [[noreturn]] void KqSeCallTranslator()
{
    t_fault.translator(t_fault.record.ExceptionCode, &t_fault.pointers);
    t_fault.passingOn = true;
    RaiseException(t_fault.record.ExceptionCode, t_fault.record.ExceptionFlags | EXCEPTION_NONCONTINUABLE,
                   t_fault.record.NumberParameters, t_fault.record.ExceptionInformation);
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
    if (!ShouldTranslate(*pointers))
        return EXCEPTION_CONTINUE_SEARCH;
    t_fault.record = *pointers->ExceptionRecord;
    t_fault.record.ExceptionRecord = nullptr;
    t_fault.context = *pointers->ContextRecord;
    t_fault.pointers = {&t_fault.record, &t_fault.context};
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
        PVOID handler = AddVectoredExceptionHandler(1, TranslateOnThisThread);
        ~Installation()
        {
            if (handler)
                RemoveVectoredExceptionHandler(handler);
        }
    };
    static const Installation installation;
    const _se_translator_function previous = t_fault.translator;
    t_fault.translator = translator;
    t_fault.passingOn = false;
    return previous;
}
