// A folder bar in a real top-level owner window that records the bar's notifications and answers them
// as the test says, with image lists of coloured squares and real mouse and key input.
#pragma once

#include <UILogic/GfxOutBarCtrl.h>

#include "UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kqtest
{

/// One notification as the owner saw it (the record copied during the call).
struct BarNote
{
    WPARAM code;
    LPARAM value; ///< code 5: the folder index
    int index, folder, item;
    std::wstring text;
};

/// Exposes the bar's protected state to the tests.
class CProbeBar : public CGfxOutBarCtrl
{
public:
    int FirstItem() const { return m_iFirstItem; }
    int SelectedItem() const { return m_iSelAnimItem; }
    void PaintFolderInto(CDC* dc, int folder, const CRect& rect, bool pressed)
    {
        DrawFolder(dc, folder, rect, pressed);
    }
    void PaintItemsInto(CDC* dc, const CRect& rect) { PaintItems(dc, m_iSelFolder, rect); }
    void Hover(int item, bool pressed) { HighlightItem(item, pressed); }
    /// The insertion index at which the drop arrow is drawn now, -1 for none.
    int DropArrow() const { return m_iLastDragItemDraw; }
    void DropArrowAt(int index)
    {
        CClientDC dc(this);
        DrawDragArrow(&dc, 0, index);
    }
    void AnimStep(int x, int y) { DrawAnimItem(x, y, m_iSelAnimItem); }
    /// The labels of the shown folder in display order.
    std::vector<std::wstring> Labels() const
    {
        std::vector<std::wstring> labels;
        for (int i = 0; i < GetItemCount(); ++i)
            labels.emplace_back(GetItemText(i).GetString());
        return labels;
    }
};

class FolderBarFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Screen point of a client point of the bar.
    POINT Screen(CPoint client) const;
    /// The centre of an item's icon, in client coordinates.
    CPoint IconCentre(int item);
    /// Adds folders named F0.. with `items` items each, labels "Ik".
    void Fill(int folders, int items);
    /// Pumps (with the framework's pre-translation, as an application's loop does) until pred holds.
    bool Pump(const std::function<bool()>& pred, DWORD timeoutMs = 5000);
    /// Queues real mouse input in one batch: moves to each point in turn (the first with the button
    /// down), keeping each move apart, and releases the button at the last point unless told not to.
    void Drag(const std::vector<CPoint>& clientPoints, bool release = true);
    std::vector<BarNote> NotesOf(WPARAM code) const;
    /// The colour that the bar shows at a client point.
    COLORREF ScreenPixel(CPoint client) const;

    HWND m_owner = nullptr;
    CProbeBar* m_bar = nullptr;
    CImageList m_large;
    CImageList m_small;

public:
    static std::vector<BarNote> s_notes;
    static std::function<LRESULT(const BarNote&)> s_reply;
};

} // namespace kqtest
