// The orders in which the window layout classes declare their virtual operations and their fields:
// a derived client class and a debugger reading an object both rely on them, and a refactoring that
// moves a declaration changes them silently. Read from the compiler's own member pointers: a virtual
// member function pointer holds its vtable slot, a data member pointer its offset in the object.
#include <Controls/DialogContainer.h>
#include <KqBaseCls/controls/KQTabCtrl.h>
#include <UILogic/DialogMgr.h>
#include <UILogic/GfxGroupEdit.h>
#include <UILogic/GfxOutBarCtrl.h>
#include <UILogic/LayoutMgr.h>
#include <UILogic/SplitterControl.h>
#include <UILogic/WndResizer.h>
#include <UILogic/WndResizerEx.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

/// The vtable slot of a virtual member function (this compiler's ABI: 1 + the slot's byte offset).
template <class F> std::ptrdiff_t SlotOf(F function)
{
    // Mirrors the two words of a member function pointer: the first is a plain function address or
    // the encoded vtable offset, the second an adjustment to `this`, which is copied but not
    // looked at.
    struct Representation
    {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    };
    // The byte copy below has a meaning only if both layouts have the same size. A compiler that
    // packs these pointers into a single word stops here at build time instead of yielding false
    // slots.
    static_assert(sizeof(F) == sizeof(Representation));
    Representation raw{};
    // The language has no conversion from a member function pointer to an integer, so the bytes
    // are copied.
    std::memcpy(&raw, &function, sizeof raw);
    // The low bit marks the virtual encoding, as function addresses are taken to be even here.
    // EXPECT_EQ records a failure without leaving the function, so a number is still returned, but
    // it means nothing in that case.
    EXPECT_EQ(raw.pointer & 1u, 1u) << "not a virtual function";
    // With 8-byte pointers, slot 7 is held as 57, and (57 - 1) / 8 gives 7 again. Dividing by the
    // pointer size keeps the expected slots the same on 32-bit and 64-bit builds.
    return static_cast<std::ptrdiff_t>((raw.pointer - 1) / sizeof(void*));
}

/// The byte offset that a data member pointer holds.
template <class M> std::ptrdiff_t OffsetOf(M member)
{
    // M must be exactly one offset wide, or the copy would read too few or too many bytes. For an
    // inherited field named through a probe, M still belongs to the class that declares the field,
    // so the offset counts from that class's start.
    static_assert(sizeof(M) == sizeof(std::ptrdiff_t));
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, &member, sizeof offset);
    return offset;
}

/// Fails unless the offsets grow in the order given.
void ExpectIncreasing(const char* what, const std::vector<std::ptrdiff_t>& offsets)
{
    // Comparing neighbours is enough, since the relation carries along the list. Gaps are
    // accepted, so padding or an unlisted field between two entries passes, while equal offsets
    // fail. An empty or one-element list runs no comparison.
    for (size_t i = 1; i < offsets.size(); ++i)
        EXPECT_LT(offsets[i - 1], offsets[i]) << what << ": field " << i << " is not after field " << i - 1;
}

using Mgr = CLayoutMgr;

// Probes that may name the protected fields.
struct LayoutProbe : Mgr
{
    // The language lets a derived class form a pointer to a protected base member only when it
    // names the member through itself, hence &LayoutProbe:: and not &CLayoutMgr::. No probe object
    // is ever created; the static function needs just the type.
    static std::vector<std::ptrdiff_t> Fields()
    {
        return {OffsetOf(&LayoutProbe::m_pWnd), OffsetOf(&LayoutProbe::m_pRootPane),
                OffsetOf(&LayoutProbe::m_strSection), OffsetOf(&LayoutProbe::m_sizeRootBorders)};
    }
};
struct ItemProbe : Mgr::CPaneItem
{
    static std::vector<std::ptrdiff_t> Fields()
    {
        return {OffsetOf(&ItemProbe::m_modeResize), OffsetOf(&ItemProbe::m_pMgr),
                OffsetOf(&ItemProbe::m_sizeX),      OffsetOf(&ItemProbe::m_sizeXMin),
                OffsetOf(&ItemProbe::m_sizeY),      OffsetOf(&ItemProbe::m_sizeYMin),
                OffsetOf(&ItemProbe::m_hwndCtrl)};
    }
};
struct FrameProbe : Mgr::CPaneCtrl
{
    // The list may mix fields that different classes of the hierarchy declare. Each offset counts
    // from the start of its declaring class, so comparing them assumes that those classes begin at
    // the same address in the object.
    static std::vector<std::ptrdiff_t> Fields()
    {
        return {OffsetOf(&FrameProbe::m_Orientation),  OffsetOf(&FrameProbe::m_Children),
                OffsetOf(&FrameProbe::m_sizeInParent), OffsetOf(&FrameProbe::m_sizeGap),
                OffsetOf(&FrameProbe::m_sizeMargin),   OffsetOf(&FrameProbe::m_hwndCtrl),
                OffsetOf(&FrameProbe::m_sizeTopExtra)};
    }
};
struct DialogProbe : CDialogMgr
{
    static std::vector<std::ptrdiff_t> Fields()
    {
        return {OffsetOf(&DialogProbe::m_StatGripper), OffsetOf(&DialogProbe::m_bmpGripper),
                OffsetOf(&DialogProbe::m_bGripper)};
    }
};
struct BarProbe : CGfxOutBarCtrl
{
    static std::vector<std::ptrdiff_t> Fields()
    {
        // A failure names fields by their zero-based place in this list: "field 14 is not after
        // field 13" speaks of m_arFolder and m_dwFlags. An entry inserted here shifts the numbers
        // of those behind it.
        return {OffsetOf(&BarProbe::m_iFolderHeight),
                OffsetOf(&BarProbe::m_bUpArrow),
                OffsetOf(&BarProbe::m_bDownArrow),
                OffsetOf(&BarProbe::m_bUpPressed),
                OffsetOf(&BarProbe::m_bDownPressed),
                OffsetOf(&BarProbe::m_rcUpArrow),
                OffsetOf(&BarProbe::m_rcDownArrow),
                OffsetOf(&BarProbe::m_iHitTest),
                OffsetOf(&BarProbe::m_iHitIndex),
                OffsetOf(&BarProbe::m_lAnimationTickCount),
                OffsetOf(&BarProbe::m_iSelAnimItem),
                OffsetOf(&BarProbe::m_iAnimSelInterval),
                OffsetOf(&BarProbe::m_iAnimStep),
                OffsetOf(&BarProbe::m_dwFlags),
                OffsetOf(&BarProbe::m_arFolder),
                OffsetOf(&BarProbe::m_iLastFolderHighlighted),
                OffsetOf(&BarProbe::m_iFirstItem),
                OffsetOf(&BarProbe::m_iLastItemHighlighted),
                OffsetOf(&BarProbe::m_bPressedHighLight),
                OffsetOf(&BarProbe::m_iLastDragItemDraw),
                OffsetOf(&BarProbe::m_iLastDragItemDrawType),
                OffsetOf(&BarProbe::m_iSelFolder),
                OffsetOf(&BarProbe::m_pLargeImageList),
                OffsetOf(&BarProbe::m_pSmallImageList),
                OffsetOf(&BarProbe::m_hHandCursor),
                OffsetOf(&BarProbe::m_hDragCursor),
                OffsetOf(&BarProbe::m_hNoDragCursor),
                OffsetOf(&BarProbe::m_pBlackPen),
                OffsetOf(&BarProbe::m_lf)};
    }
};
struct SplitterProbe : CSplitterControl
{
    static std::vector<std::ptrdiff_t> Fields()
    {
        return {OffsetOf(&SplitterProbe::m_bIsPressed), OffsetOf(&SplitterProbe::m_nType),
                OffsetOf(&SplitterProbe::m_nX),         OffsetOf(&SplitterProbe::m_nY),
                OffsetOf(&SplitterProbe::m_nMin),       OffsetOf(&SplitterProbe::m_nMax),
                OffsetOf(&SplitterProbe::m_nSavePos)};
    }
};
struct TabProbe : CKQTabCtrl
{
    static std::vector<std::ptrdiff_t> Fields()
    {
        return {OffsetOf(&TabProbe::m_arrPages),   OffsetOf(&TabProbe::m_arrTitles),
                OffsetOf(&TabProbe::m_nPageX),     OffsetOf(&TabProbe::m_nPageY),
                OffsetOf(&TabProbe::m_nPageWidth), OffsetOf(&TabProbe::m_nPageHeight)};
    }
};
struct ContainerProbe : CDialogContainer
{
    // A single offset has no neighbour to be compared with, so it is returned bare and checked
    // against the size of the base class at the end of the field test.
    static std::ptrdiff_t DialogField() { return OffsetOf(&ContainerProbe::m_pDialog); }
};

// Each function is given to SlotOf without a cast, so its name must stand for one function: an
// added overload would leave the template argument undeducible and stop the build.
TEST(LayoutDeclaredOrder, VirtualOperationsKeepTheirSlots)
{
    using Ex = CWndResizerEx;
    // One row per virtual function, with the slot computed while the table is built. A virtual
    // declared ahead of others raises the slots of those after it, so one insertion can fail many
    // rows; the first failing row of a class points to the place.
    struct Case
    {
        const char* name;
        std::ptrdiff_t slot;
        std::ptrdiff_t expected;
    };
    // A virtual destructor takes two slots (the complete and the deleting one).
    const Case cases[] = {
        {"CPaneBase::ReUpdatePos", SlotOf(&Mgr::CPaneBase::ReUpdatePos), 0},
        {"CPaneBase::getConstrainHorz", SlotOf(&Mgr::CPaneBase::getConstrainHorz), 1},
        {"CPaneBase::getConstrainVert", SlotOf(&Mgr::CPaneBase::getConstrainVert), 2},
        {"CPaneBase::getMinConstrainHorz", SlotOf(&Mgr::CPaneBase::getMinConstrainHorz), 3},
        {"CPaneBase::getMaxConstrainHorz", SlotOf(&Mgr::CPaneBase::getMaxConstrainHorz), 4},
        {"CPaneBase::getMinConstrainVert", SlotOf(&Mgr::CPaneBase::getMinConstrainVert), 5},
        {"CPaneBase::getMaxConstrainVert", SlotOf(&Mgr::CPaneBase::getMaxConstrainVert), 6},
        {"CPaneBase::resizeTo", SlotOf(&Mgr::CPaneBase::resizeTo), 7},
        {"CLayoutMgr::GetRect", SlotOf(&Mgr::GetRect), 0},
        {"CLayoutMgr::Layout", SlotOf(&Mgr::Layout), 1},
        {"CWndResizerEx::CPanel::OnResized", SlotOf(&Ex::CPanel::OnResized), 2},
        {"CWndResizerEx::CPanel::AddChild", SlotOf(&Ex::CPanel::AddChild), 3},
        {"CWndResizerEx::CPanel::RemoveChild", SlotOf(&Ex::CPanel::RemoveChild), 4},
        {"CWndResizerEx::CPanel::SetAnchor", SlotOf(&Ex::CPanel::SetAnchor), 5},
        {"CWndResizerEx::CPanel::SetMinSize", SlotOf(&Ex::CPanel::SetMinSize), 6},
        {"CWndResizerEx::CPanel::SetMaxSize", SlotOf(&Ex::CPanel::SetMaxSize), 7},
        {"CWndResizerEx::CPanel::ToString", SlotOf(&Ex::CPanel::ToString), 8},
        {"CWndResizerEx::CPanel::GetTypeName", SlotOf(&Ex::CPanel::GetTypeName), 9},
        {"CWndResizerEx::CPanel::GetHookedWnd", SlotOf(&Ex::CPanel::GetHookedWnd), 10},
        {"CWndResizerEx::CVisualPanel::Draw", SlotOf(&Ex::CVisualPanel::Draw), 11},
        {"CWndResizer::CPanel::OnResized", SlotOf(&CWndResizer::CPanel::OnResized), 0},
        {"CWndResizer::CPanel::AddChild", SlotOf(&CWndResizer::CPanel::AddChild), 1},
    };
    // EXPECT_EQ goes on after a mismatch, so one run shows all the moved slots by name.
    for (const Case& c : cases)
        EXPECT_EQ(c.slot, c.expected) << c.name;
}

// Fields that can be named from outside are listed directly, the others through the probes. The
// order in each list is the expected declaration order, so a list must not be sorted or regrouped
// for looks.
TEST(LayoutDeclaredOrder, FieldsKeepTheirOrder)
{
    using Ex = CWndResizerEx;
    using Gen1 = CWndResizer;
    using Item = CGfxOutBarCtrl::CBarItemTest;
    using Folder = CGfxOutBarCtrl::CBarFolder;
    ExpectIncreasing("CLayoutMgr", LayoutProbe::Fields());
    ExpectIncreasing("CPaneItem", ItemProbe::Fields());
    ExpectIncreasing("CPaneCtrl", FrameProbe::Fields());
    ExpectIncreasing("CDialogMgr", DialogProbe::Fields());
    ExpectIncreasing("CGfxOutBarCtrl", BarProbe::Fields());
    ExpectIncreasing("CBarItemTest",
                     {OffsetOf(&Item::iImageIndex), OffsetOf(&Item::cItem), OffsetOf(&Item::dwData)});
    ExpectIncreasing("CBarFolder", {OffsetOf(&Folder::cName), OffsetOf(&Folder::dwData),
                                    OffsetOf(&Folder::pLargeImageList), OffsetOf(&Folder::pSmallImageList),
                                    OffsetOf(&Folder::arItems), OffsetOf(&Folder::pChild)});
    ExpectIncreasing("CGfxGroupEdit",
                     {OffsetOf(&CGfxGroupEdit::m_bEscapeKey), OffsetOf(&CGfxGroupEdit::m_text),
                      OffsetOf(&CGfxGroupEdit::m_msgSend), OffsetOf(&CGfxGroupEdit::m_bNoDown),
                      OffsetOf(&CGfxGroupEdit::m_iIndex)});
    ExpectIncreasing("CWndResizerEx::CPanel",
                     {OffsetOf(&Ex::CPanel::Anchor), OffsetOf(&Ex::CPanel::Dock), OffsetOf(&Ex::CPanel::Name),
                      OffsetOf(&Ex::CPanel::Parent), OffsetOf(&Ex::CPanel::Children),
                      OffsetOf(&Ex::CPanel::LeftOffset), OffsetOf(&Ex::CPanel::TopOffset),
                      OffsetOf(&Ex::CPanel::RightOffset), OffsetOf(&Ex::CPanel::BottomOffset),
                      OffsetOf(&Ex::CPanel::MinSize), OffsetOf(&Ex::CPanel::MaxSize)});
    // These are the fields of CUIPanel alone; the ones reached through CPanel have their own list
    // above.
    ExpectIncreasing("CWndResizerEx::CUIPanel",
                     {OffsetOf(&Ex::CUIPanel::m_uID), OffsetOf(&Ex::CUIPanel::m_bOle)});
    ExpectIncreasing("CWndResizer::CPanel",
                     {OffsetOf(&Gen1::CPanel::Type), OffsetOf(&Gen1::CPanel::Anchor),
                      OffsetOf(&Gen1::CPanel::Name), OffsetOf(&Gen1::CPanel::Parent),
                      OffsetOf(&Gen1::CPanel::Children), OffsetOf(&Gen1::CPanel::LeftOffset),
                      OffsetOf(&Gen1::CPanel::TopOffset), OffsetOf(&Gen1::CPanel::RightOffset),
                      OffsetOf(&Gen1::CPanel::BottomOffset), OffsetOf(&Gen1::CPanel::MinSize),
                      OffsetOf(&Gen1::CPanel::MaxSize)});
    ExpectIncreasing("CWndResizer::CUIPanel",
                     {OffsetOf(&Gen1::CUIPanel::m_uID), OffsetOf(&Gen1::CUIPanel::m_pWnd),
                      OffsetOf(&Gen1::CUIPanel::m_bUseID), OffsetOf(&Gen1::CUIPanel::m_pHookWnd)});
    ExpectIncreasing("CWndResizer::CSplitterContainer",
                     {OffsetOf(&Gen1::CSplitterContainer::m_nSplitRatio),
                      OffsetOf(&Gen1::CSplitterContainer::m_iSplitterSize)});
    ExpectIncreasing("CSplitterControl", SplitterProbe::Fields());
    ExpectIncreasing("CKQTabCtrl", TabProbe::Fields());
    // Each class's own fields come after its base's.
    EXPECT_GE(static_cast<size_t>(ContainerProbe::DialogField()), sizeof(CStatic));
    // CRect is four 32-bit values, 16 bytes, so an offset below 16 would put Anchor inside the
    // rectangle. The cast is there because sizeof is unsigned and the offset signed.
    EXPECT_GE(static_cast<size_t>(OffsetOf(&Ex::CPanel::Anchor)), sizeof(CRect));
    // The same bound for the other CPanel, whose first listed field is Type and not Anchor.
    EXPECT_GE(static_cast<size_t>(OffsetOf(&Gen1::CPanel::Type)), sizeof(CRect));
}

} // namespace
