// A plain window that stands for the main process in the process-communication tests: it keeps a
// copy of every WM_COPYDATA block it receives, and notes whether the block arrived while this thread
// was itself waiting in a send (the peer answering from inside its callback).
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

struct ReceivedBlock
{
    std::vector<std::uint8_t> bytes;
    bool duringSend = false;
};

class CopyDataSink
{
public:
    CopyDataSink();
    ~CopyDataSink();
    CopyDataSink(const CopyDataSink&) = delete;
    CopyDataSink& operator=(const CopyDataSink&) = delete;

    HWND Handle() const { return m_wnd; }
    std::vector<ReceivedBlock>& Blocks() { return m_blocks; }

    /// Marks the span in which this thread waits in a send, so that arrivals within it are noted.
    class SendScope
    {
    public:
        explicit SendScope(CopyDataSink& sink) : m_sink(sink) { m_sink.m_inSend = true; }
        ~SendScope() { m_sink.m_inSend = false; }
        SendScope(const SendScope&) = delete;
        SendScope& operator=(const SendScope&) = delete;

    private:
        CopyDataSink& m_sink;
    };

private:
    static LRESULT CALLBACK Procedure(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_wnd = nullptr;
    bool m_inSend = false;
    std::vector<ReceivedBlock> m_blocks;
};

/// Reads a little-endian 32-bit integer at `offset`.
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset);
/// Appends a little-endian 32-bit integer.
void PutInt32(std::vector<std::uint8_t>& bytes, std::int32_t value);
/// Appends the text in the archive's string form: u32 byte count, then the bytes.
void PutText(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& text);
