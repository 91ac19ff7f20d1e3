// The memory watch reports the growth over a scope in diagnostic lines and, unless told not to, in its
// result dialog, whose figures and look are checked on the real window.
#include "../CoreTestHelpers.h"
#include <UiTest.h>

#include <KqBaseCls/diagnostics/Dialog_MemoryWatch.h>
#include <KqBaseCls/diagnostics/KQMemoryWatch.h>
#include <KqBaseCls/module/MfcResourceOverride.h>

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace
{

constexpr const wchar_t* kCaption = L"内存监视结果";

/// The report lines among the captured ones: those that carry the tag.
std::vector<std::wstring> ReportLines(kqtest::PrintCapture& capture, const std::wstring& tag)
{
    std::vector<std::wstring> lines;
    for (const std::wstring& line : capture.Lines())
        if (line.find(tag + L":") != std::wstring::npos)
            lines.push_back(line.substr(line.find(tag + L":")));
    return lines;
}

/// Commits and touches a block, so that the working set and the page-file usage grow.
class Growth
{
public:
    explicit Growth(size_t bytes)
        : m_block(VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE))
    {
        for (size_t i = 0; i < bytes; i += 4096)
            static_cast<char*>(m_block)[i] = 1;
    }
    ~Growth() { VirtualFree(m_block, 0, MEM_RELEASE); }
    Growth(const Growth&) = delete;
    Growth& operator=(const Growth&) = delete;

private:
    void* m_block;
};

TEST(CKQMemoryWatch, BriefWithoutDialogGivesExactlyOneLine)
{
    kqtest::PrintCapture capture;
    std::unique_ptr<Growth> growth;
    {
        kqcommon::CKQMemoryWatch watch(L"brief", 1, 1);
        growth = std::make_unique<Growth>(8 << 20);
    }
    const auto lines = ReportLines(capture, L"brief");
    ASSERT_EQ(1u, lines.size());
    std::wsmatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, std::wregex(L"brief:内存增长:(-?\\d+)KB"))) << lines[0];
    EXPECT_GE(std::stol(match[1]), 8 * 1024) << "8 MB touched: both counters grow by that much or more";
    EXPECT_EQ(nullptr, kqtest::FindProcessWindow(GetCurrentProcessId(), kCaption));
}

TEST(CKQMemoryWatch, FullReportGivesBeforeCurrentAndIncreaseInOrder)
{
    kqtest::PrintCapture capture;
    {
        auto grown = std::make_unique<Growth>(16 << 20);
        kqcommon::CKQMemoryWatch watch(L"full", 0, 1);
        // Freed inside the scope: the process shrinks and the increases come out negative.
        grown.reset();
    }
    const auto lines = ReportLines(capture, L"full");
    ASSERT_EQ(3u, lines.size());
    const wchar_t* heads[] = {L"历史", L"当前", L"增量"};
    long figures[3][2] = {};
    for (int i = 0; i < 3; ++i)
    {
        std::wsmatch match;
        const std::wregex format(std::wstring(L"full:") + heads[i] +
                                 L"物理内存：(-?\\d+)KB,虚拟内存：(-?\\d+)KB");
        ASSERT_TRUE(std::regex_match(lines[i], match, format)) << lines[i];
        figures[i][0] = std::stol(match[1]);
        figures[i][1] = std::stol(match[2]);
    }
    for (int counter = 0; counter < 2; ++counter)
    {
        EXPECT_NEAR(figures[1][counter] - figures[0][counter], figures[2][counter], 1) << counter;
        EXPECT_LT(figures[2][counter], -8 * 1024) << counter;
    }
}

TEST(CKQMemoryWatch, TheDialogFollowsTheLinesAndShowsTheFigures)
{
    kqtest::PrintCapture capture;
    std::vector<std::wstring> texts;
    size_t linesBeforeDialog = 0;
    {
        kqtest::ModalWatcher watcher(kCaption,
                                     [&](HWND dialog)
                                     {
                                         linesBeforeDialog = ReportLines(capture, L"shown").size();
                                         for (int id = 7000; id <= 7005; ++id)
                                             texts.push_back(kqtest::ItemText(dialog, id));
                                         EXPECT_TRUE(kqtest::CaptureWindow(
                                             dialog, kqtest::PictureFolder() + L"MemoryWatchDialog.png"));
                                     });
        std::unique_ptr<Growth> growth;
        {
            kqcommon::CKQMemoryWatch watch(L"shown", 1, 0);
            growth = std::make_unique<Growth>(4 << 20);
        }
        ASSERT_TRUE(watcher.Found());
    }
    EXPECT_EQ(1u, linesBeforeDialog);
    ASSERT_EQ(6u, texts.size());
    for (int counter = 0; counter < 2; ++counter)
    {
        const double before = std::stod(texts[counter]);
        const double after = std::stod(texts[2 + counter]);
        EXPECT_NEAR(after - before, std::stod(texts[4 + counter]), 0.11) << counter;
        EXPECT_GT(std::stod(texts[4 + counter]), 4 * 1024 - 1) << counter;
        EXPECT_TRUE(std::regex_match(texts[counter], std::wregex(L"\\d+\\.\\d"))) << texts[counter];
    }
}

TEST(CDialog_MemoryWatch, FiguresAreShownWithOneDecimal)
{
    KqMfc::Fun::Mfc_ResourceOverride library(GetModuleHandleW(L"KqBase.dll"));
    std::vector<std::wstring> texts;
    kqtest::ModalWatcher watcher(kCaption,
                                 [&](HWND dialog)
                                 {
                                     for (int id = 7000; id <= 7005; ++id)
                                         texts.push_back(kqtest::ItemText(dialog, id));
                                 });
    CDialog_MemoryWatch dialog(nullptr);
    dialog.SetMemoryInfo(100.0, 2048.26, 100.04, 2000.0);
    EXPECT_EQ(IDOK, dialog.DoModal());
    ASSERT_TRUE(watcher.Found());
    const std::vector<std::wstring> expected{L"100.0", L"2048.3", L"100.0", L"2000.0", L"0.0", L"-48.3"};
    EXPECT_EQ(expected, texts);
}

} // namespace
