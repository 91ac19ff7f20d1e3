/*
 * Creates a hidden top-level window that records WM_COPYDATA blocks, and provides helpers that
 * build and read little-endian payloads. The window carries a pointer to its sink, through which
 * the static procedure reaches the block list and the in-send flag.
 */
#include "CopyDataSink.h"

namespace
{
const wchar_t kClassName[] = L"KqTestCopyDataSink";

void RegisterSinkClass(WNDPROC procedure)
{
    WNDCLASSW cls{};
    cls.lpfnWndProc = procedure;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = kClassName;
    RegisterClassW(&cls); // a second registration fails harmlessly
}
} // namespace

CopyDataSink::CopyDataSink()
{
    RegisterSinkClass(&Procedure);
    // The last argument comes back in WM_NCCREATE, where the procedure stores it.
    m_wnd = CreateWindowExW(0, kClassName, L"sink", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
}

CopyDataSink::~CopyDataSink()
{
    if (m_wnd != nullptr)
        DestroyWindow(m_wnd);
}

LRESULT CALLBACK CopyDataSink::Procedure(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // This is null for messages that arrive before WM_NCCREATE, hence the check below.
    auto* sink = reinterpret_cast<CopyDataSink*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
    if (message == WM_COPYDATA && sink != nullptr)
    {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        const auto* first = static_cast<const std::uint8_t*>(data->lpData);
        // The sender's data is valid only during this message, so the bytes are copied.
        ReceivedBlock block;
        if (first != nullptr)
            block.bytes.assign(first, first + data->cbData);
        block.duringSend = sink->m_inSend;
        sink->m_blocks.push_back(std::move(block));
        return TRUE;
    }
    return DefWindowProcW(wnd, message, wParam, lParam);
}

std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // Starts at the highest byte; at() throws if fewer than four bytes remain.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes.at(offset + i);
    return static_cast<std::int32_t>(value);
}

void PutInt32(std::vector<std::uint8_t>& bytes, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& text)
{
    // The prefix counts bytes, not characters, and no terminator follows.
    PutInt32(bytes, static_cast<std::int32_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}
