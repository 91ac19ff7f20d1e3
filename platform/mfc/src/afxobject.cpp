// The root class and run-time class information.
#include "afx.h"
#include <new>

// The end of every class chain: schema 0xFFFF marks a class as not serialisable, and the null
// pointers mean that it has no creator and no base.
const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

CRuntimeClass* PASCAL CObject::GetThisClass()
{
    return const_cast<CRuntimeClass*>(&classCObject);
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump(CDumpContext&) const {}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const
{
    // GetRuntimeClass is virtual, so the test starts at the object's real class.
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

CObject* CRuntimeClass::CreateObject()
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    try
    {
        // Only running out of memory becomes null; other exceptions from the constructor reach the
        // caller.
        return m_pfnCreateObject();
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const
{
    if (baseClass == nullptr)
        return FALSE;
    for (const CRuntimeClass* c = this; c != nullptr; c = c->GetBaseClass())
    {
        // Compares addresses, not names, and a class counts as derived from itself.
        if (c == baseClass)
            return TRUE;
    }
    return FALSE;
}
