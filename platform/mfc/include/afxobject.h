// The root class of the framework and its run-time class information, which works across modules:
// a class's record lives in the module that implements it and is reached through exported functions.
#pragma once
#include "afxver_.h"
#include <type_traits>

class CObject;
class CArchive;
class CDumpContext;

/// What the framework knows of a class at run time: its name, size and base, and how to create one.
struct AFX_CORE_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    /// 0xFFFF for classes that are not serialisable.
    UINT m_wSchema;
    /// Null for classes that cannot be created by the framework.
    CObject*(PASCAL* m_pfnCreateObject)();
    /// Null for the root class.
    CRuntimeClass*(PASCAL* m_pfnGetBaseClass)();

    /// A new object of this class, owned by the caller; null when the class is not creatable or
    /// allocation fails.
    CObject* CreateObject();
    /// TRUE when this class is baseClass or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;
    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
};

/// The base of the framework's classes: run-time class information and the diagnostic hooks.
/// Objects are not copyable through this base.
class AFX_CORE_API CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = 0;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    BOOL IsSerializable() const;

    static const CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL GetThisClass();

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                                                                          \
protected:                                                                                                   \
    static CRuntimeClass* PASCAL _GetBaseClass();                                                            \
                                                                                                             \
public:                                                                                                      \
    static const CRuntimeClass class##class_name;                                                            \
    static CRuntimeClass* PASCAL GetThisClass();                                                             \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* PASCAL CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                 \
    CRuntimeClass* PASCAL class_name::_GetBaseClass()                                                        \
    {                                                                                                        \
        return RUNTIME_CLASS(base_class_name);                                                               \
    }                                                                                                        \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class class_name), wSchema,     \
                                                         pfnNew, &class_name::_GetBaseClass};                \
    CRuntimeClass* PASCAL class_name::GetThisClass()                                                         \
    {                                                                                                        \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name);                                   \
    }                                                                                                        \
    CRuntimeClass* class_name::GetRuntimeClass() const                                                       \
    {                                                                                                        \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name);                                   \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* PASCAL class_name::CreateObject()                                                               \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

/// The object as a T when it is of class T or derived from it, else null (also for a null object).
template <typename T, typename S>
inline std::conditional_t<std::is_const_v<S>, const T, T>* AfxDynamicDownCastT(S* object)
{
    typedef std::conditional_t<std::is_const_v<S>, const T, T> Target;
    return (object != nullptr && object->IsKindOf(T::GetThisClass())) ? static_cast<Target*>(object)
                                                                      : nullptr;
}

#define DYNAMIC_DOWNCAST(class_name, object) (AfxDynamicDownCastT<class_name>(object))
#ifdef _DEBUG
#define STATIC_DOWNCAST(class_name, object)                                                                  \
    (ASSERT((object) == nullptr || (object)->IsKindOf(RUNTIME_CLASS(class_name))),                           \
     static_cast<class_name*>(object))
#define ASSERT_VALID(pOb) ((pOb)->AssertValid())
#else
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
#define ASSERT_VALID(pOb) ((void)0)
#endif
