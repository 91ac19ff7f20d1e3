// The common part of the test server's COM objects: how a call's arguments are checked and described,
// and the dispatch base that every object derives from (reference counting, lookup of members by name,
// the strict checks of Invoke and the call log).
#pragma once
#include "ExcelTestBook.h"

#include <windows.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace exceltest
{
/// Excel's status for a failed call that it describes.
constexpr SCODE kExcelFailure = static_cast<SCODE>(0x800A03EC);

/// The server's COM objects now alive, and the calls that succeeded since the log was reset.
inline LONG liveObjects = 0;
inline std::wstring callLog;

// Why a call failed: a status alone, or Excel's way, a description.
struct Fault
{
    HRESULT status = S_OK;
    std::wstring description;
};

inline Fault Described(const std::wstring& description)
{
    return Fault{DISP_E_EXCEPTION, description};
}

// The positional arguments of one call, first parameter first.
class Args
{
public:
    Args(const DISPPARAMS& params, UINT positional, UINT* argErr) : m_argErr(argErr)
    {
        // IDispatch hands the arguments over last first; a put's value comes first of all.
        for (UINT i = 0; i < positional; ++i)
            m_list.push_back(&params.rgvarg[params.cArgs - 1 - i]);
    }
    size_t Count() const { return m_list.size(); }
    bool Missing(size_t i) const
    {
        return i >= m_list.size() || (m_list[i]->vt == VT_ERROR && m_list[i]->scode == DISP_E_PARAMNOTFOUND);
    }
    const VARIANT& operator[](size_t i) const { return *m_list[i]; }
    // S_OK when argument i is of one of the types (or left out, when optional).
    HRESULT Expect(size_t i, std::initializer_list<VARTYPE> types, bool optional) const
    {
        if (Missing(i))
            return optional ? S_OK : Fail(i, DISP_E_PARAMNOTOPTIONAL);
        for (VARTYPE type : types)
            if (m_list[i]->vt == type)
                return S_OK;
        return Fail(i, DISP_E_TYPEMISMATCH);
    }
    // S_OK when argument i is left out: the server has no use for a value there.
    HRESULT ExpectMissing(size_t i) const { return Missing(i) ? S_OK : Fail(i, DISP_E_TYPEMISMATCH); }
    long Integer(size_t i) const { return m_list[i]->vt == VT_I2 ? m_list[i]->iVal : m_list[i]->lVal; }
    std::wstring Text(size_t i) const
    {
        return m_list[i]->bstrVal != nullptr
                   ? std::wstring(m_list[i]->bstrVal, SysStringLen(m_list[i]->bstrVal))
                   : std::wstring();
    }

private:
    HRESULT Fail(size_t i, HRESULT status) const
    {
        if (m_argErr != nullptr)
            *m_argErr = static_cast<UINT>(m_list.size() - 1 - i);
        return status;
    }
    std::vector<const VARIANT*> m_list;
    UINT* m_argErr;
};

/// An argument as the call log shows it: "I4 3", "BSTR 'text'", "missing", "DISPATCH" and the like.
std::wstring DescribeArg(const VARIANT& v);

struct Member
{
    const wchar_t* name;
    WORD kinds; // DISPATCH_METHOD, DISPATCH_PROPERTYGET and/or DISPATCH_PROPERTYPUT
    UINT minArgs;
    UINT maxArgs; // positional arguments besides a put's value
};

// The common part of every object: reference counting, name lookup, and the strict checks of Invoke.
class Object : public IDispatch
{
public:
    Object(const wchar_t* className, std::shared_ptr<App> app) : m_app(std::move(app)), m_class(className)
    {
        ++liveObjects;
    }
    virtual ~Object() { --liveObjects; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch))
        {
            *ppv = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++m_refs); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = --m_refs;
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (count == nullptr)
            return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override
    {
        if (!IsEqualIID(riid, IID_NULL) || names == nullptr || ids == nullptr)
            return E_INVALIDARG;
        if (count != 1)
        {
            // Named arguments are not used by the library; refuse them all.
            for (UINT i = 0; i < count; ++i)
                ids[i] = DISPID_UNKNOWN;
            return DISP_E_UNKNOWNNAME;
        }
        const std::vector<Member>& members = Members();
        for (size_t i = 0; i < members.size(); ++i)
            if (SameName(members[i].name, names[0]))
            {
                ids[0] = static_cast<DISPID>(i + 1);
                return S_OK;
            }
        ids[0] = DISPID_UNKNOWN;
        return DISP_E_UNKNOWNNAME;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* excep, UINT* argErr) override
    {
        const std::vector<Member>& members = Members();
        if (!IsEqualIID(riid, IID_NULL) || params == nullptr)
            return E_INVALIDARG;
        if (id < 1 || static_cast<size_t>(id) > members.size())
            return DISP_E_MEMBERNOTFOUND;
        const Member& member = members[id - 1];
        // One invoke kind a call, and one that the member has.
        if ((flags != DISPATCH_METHOD && flags != DISPATCH_PROPERTYGET && flags != DISPATCH_PROPERTYPUT) ||
            (member.kinds & flags) == 0)
            return DISP_E_MEMBERNOTFOUND;
        const bool put = flags == DISPATCH_PROPERTYPUT;
        if (put ? (params->cNamedArgs != 1 || params->rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
                : params->cNamedArgs != 0)
            return put ? DISP_E_PARAMNOTOPTIONAL : DISP_E_NONAMEDARGS;
        const UINT positional = params->cArgs - (put ? 1 : 0);
        if (params->cArgs < (put ? 1u : 0u) || positional < member.minArgs || positional > member.maxArgs)
            return DISP_E_BADPARAMCOUNT;
        if (flags == DISPATCH_PROPERTYGET && result == nullptr)
            return E_INVALIDARG;
        if (m_app->quit)
            return RPC_E_DISCONNECTED;
        const Args args(*params, positional, argErr);
        const VARIANT* value = put ? &params->rgvarg[0] : nullptr;
        VARIANT answer;
        VariantInit(&answer);
        const Fault fault = Call(id - 1, args, value, answer);
        if (fault.status != S_OK)
        {
            VariantClear(&answer);
            if (fault.status == DISP_E_EXCEPTION && excep != nullptr)
            {
                *excep = EXCEPINFO{};
                excep->bstrSource = SysAllocString(L"Excel");
                excep->bstrDescription = SysAllocString(fault.description.c_str());
                excep->scode = kExcelFailure;
            }
            return fault.status;
        }
        Log(member, args, value);
        if (result != nullptr)
            *result = answer;
        else
            VariantClear(&answer);
        return S_OK;
    }

protected:
    virtual const std::vector<Member>& Members() const = 0;
    // Runs member number index; answer receives the result.
    virtual Fault Call(int index, const Args& args, const VARIANT* value, VARIANT& answer) = 0;

    static void Answer(VARIANT& answer, IDispatch* object)
    {
        answer.vt = VT_DISPATCH;
        answer.pdispVal = object;
    }
    static void Answer(VARIANT& answer, long number)
    {
        answer.vt = VT_I4;
        answer.lVal = number;
    }
    static void Answer(VARIANT& answer, const std::wstring& text)
    {
        answer.vt = VT_BSTR;
        answer.bstrVal = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    }
    static Fault Status(HRESULT status) { return Fault{status, L""}; }

    std::shared_ptr<App> m_app;

private:
    void Log(const Member& member, const Args& args, const VARIANT* value) const
    {
        std::wstring line = std::wstring(m_class) + L"." + member.name;
        if (value != nullptr)
            line += L"=" + DescribeArg(*value);
        else if (member.maxArgs > 0)
        {
            line += L"(";
            for (size_t i = 0; i < args.Count(); ++i)
                line += (i > 0 ? L", " : L"") + DescribeArg(args[i]);
            line += L")";
        }
        callLog += line + L"\n";
    }

    const wchar_t* m_class;
    LONG m_refs = 1;
};
} // namespace exceltest
