// The dispatch driver and variants against an IDispatch object of the test's own that records what
// reaches it: argument order and types, invoke kinds, result conversion, failures and references.
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
enum Member : DISPID
{
    kEcho = 1,  // records its arguments and answers with `answer`
    kDescribed, // fails with a description that is filled in on demand
    kStatusOnly // fails with a status code alone
};

class Recorder final : public IDispatch
{
public:
    LONG refs = 1;
    WORD flags = 0;
    std::vector<VARIANT> args; // copies, in IDispatch's order (last argument first)
    std::vector<DISPID> named;
    VARIANT answer{};

    ~Recorder()
    {
        Forget();
        VariantClear(&answer);
    }
    void Forget()
    {
        for (VARIANT& v : args)
            VariantClear(&v);
        args.clear();
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch))
        {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
    ULONG STDMETHODCALLTYPE Release() override { return --refs; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override
    {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* excep, UINT*) override
    {
        flags = wFlags;
        Forget();
        for (UINT i = 0; i < params->cArgs; ++i)
        {
            VARIANT copy;
            VariantInit(&copy);
            VariantCopy(&copy, &params->rgvarg[i]);
            args.push_back(copy);
        }
        named.assign(params->rgdispidNamedArgs, params->rgdispidNamedArgs + params->cNamedArgs);
        switch (id)
        {
        case kEcho:
            if (result != nullptr)
                VariantCopy(result, &answer);
            return S_OK;
        case kDescribed:
            *excep = EXCEPINFO{};
            excep->pfnDeferredFillIn = &FillIn;
            return DISP_E_EXCEPTION;
        default:
            return E_ACCESSDENIED;
        }
    }

private:
    static HRESULT STDMETHODCALLTYPE FillIn(EXCEPINFO* excep)
    {
        excep->bstrSource = SysAllocString(L"记录器");
        excep->bstrDescription = SysAllocString(L"参数不对");
        excep->bstrHelpFile = SysAllocString(L"help.chm");
        excep->dwHelpContext = 42;
        excep->scode = E_INVALIDARG;
        return S_OK;
    }
};

TEST(AfxDispatchTest, ArgumentsArriveInTheObjectsOrderWithTheirTypes)
{
    Recorder recorder;
    Recorder passed;
    COleDispatchDriver driver(&recorder, FALSE);
    COleVariant text(42L);
    long byRef = 5;
    static const BYTE parms[] = VTS_I2 VTS_I4 VTS_R8 VTS_BSTR VTS_BOOL VTS_VARIANT VTS_PI4 VTS_DISPATCH;
    driver.InvokeHelper(kEcho, DISPATCH_METHOD, VT_EMPTY, nullptr, parms, short{-7}, 8L, 2.5, L"文字", TRUE,
                        static_cast<const VARIANT*>(&text), &byRef, static_cast<IDispatch*>(&passed));

    EXPECT_EQ(DISPATCH_METHOD, recorder.flags);
    EXPECT_TRUE(recorder.named.empty());
    ASSERT_EQ(8u, recorder.args.size());
    const std::vector<VARIANT>& a = recorder.args; // last argument first
    EXPECT_EQ(VT_I2, a[7].vt);
    EXPECT_EQ(-7, a[7].iVal);
    EXPECT_EQ(VT_I4, a[6].vt);
    EXPECT_EQ(8, a[6].lVal);
    EXPECT_EQ(VT_R8, a[5].vt);
    EXPECT_EQ(2.5, a[5].dblVal);
    EXPECT_EQ(VT_BSTR, a[4].vt);
    EXPECT_EQ(std::wstring(L"文字"), a[4].bstrVal);
    EXPECT_EQ(VT_BOOL, a[3].vt);
    EXPECT_EQ(VARIANT_TRUE, a[3].boolVal);
    EXPECT_EQ(VT_I4, a[2].vt);
    EXPECT_EQ(42, a[2].lVal);
    EXPECT_EQ(VT_I4 | VT_BYREF, a[1].vt);
    EXPECT_EQ(&byRef, a[1].plVal);
    EXPECT_EQ(VT_DISPATCH, a[0].vt);
    EXPECT_EQ(&passed, a[0].pdispVal);
    recorder.Forget();
    EXPECT_EQ(1, passed.refs) << "the driver gives back what it held for the call";

    // A put names its value as the property's new value.
    driver.SetProperty(kEcho, VT_BSTR, L"值");
    EXPECT_EQ(DISPATCH_PROPERTYPUT, recorder.flags);
    ASSERT_EQ(1u, recorder.named.size());
    EXPECT_EQ(DISPID_PROPERTYPUT, recorder.named[0]);
    ASSERT_EQ(1u, recorder.args.size());
    EXPECT_EQ(std::wstring(L"值"), recorder.args[0].bstrVal);
}

TEST(AfxDispatchTest, ResultsAreConvertedToTheTypeAskedFor)
{
    Recorder recorder;
    COleDispatchDriver driver(&recorder, FALSE);

    recorder.answer.vt = VT_I4;
    recorder.answer.lVal = 1234;
    CString text;
    driver.InvokeHelper(kEcho, DISPATCH_PROPERTYGET, VT_BSTR, &text, VTS_NONE);
    EXPECT_EQ(DISPATCH_PROPERTYGET, recorder.flags);
    EXPECT_EQ(CString(L"1234"), text);
    short small = 0;
    driver.InvokeHelper(kEcho, DISPATCH_PROPERTYGET, VT_I2, &small, VTS_NONE);
    EXPECT_EQ(1234, small);
    BOOL flag = FALSE;
    driver.InvokeHelper(kEcho, DISPATCH_PROPERTYGET, VT_BOOL, &flag, VTS_NONE);
    EXPECT_TRUE(flag);

    VariantClear(&recorder.answer);
    IDispatch* object = &recorder;
    driver.InvokeHelper(kEcho, DISPATCH_PROPERTYGET, VT_DISPATCH, &object, VTS_NONE);
    EXPECT_EQ(nullptr, object) << "an empty answer is no object";

    recorder.answer.vt = VT_BSTR;
    recorder.answer.bstrVal = SysAllocString(L"不是数");
    long number = 0;
    SCODE status = S_OK;
    try
    {
        driver.InvokeHelper(kEcho, DISPATCH_PROPERTYGET, VT_I4, &number, VTS_NONE);
    }
    catch (COleException* e)
    {
        status = e->m_sc;
        e->Delete();
    }
    EXPECT_EQ(DISP_E_TYPEMISMATCH, status);
}

TEST(AfxDispatchTest, FailedCallsThrowTheOleExceptions)
{
    Recorder recorder;
    COleDispatchDriver driver(&recorder, FALSE);
    bool described = false;
    try
    {
        driver.InvokeHelper(kDescribed, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
    }
    catch (COleDispatchException* e)
    {
        described = true;
        EXPECT_EQ(CString(L"参数不对"), e->m_strDescription);
        EXPECT_EQ(CString(L"记录器"), e->m_strSource);
        EXPECT_EQ(CString(L"help.chm"), e->m_strHelpFile);
        EXPECT_EQ(42u, e->m_dwHelpContext);
        EXPECT_EQ(E_INVALIDARG, e->m_scError);
        wchar_t message[64] = {};
        EXPECT_TRUE(e->GetErrorMessage(message, 64));
        EXPECT_EQ(std::wstring(L"参数不对"), message);
        e->Delete();
    }
    EXPECT_TRUE(described);

    const struct
    {
        COleDispatchDriver* target;
        SCODE status;
    } cases[] = {{&driver, E_ACCESSDENIED}, {nullptr, E_UNEXPECTED}};
    COleDispatchDriver empty;
    for (const auto& c : cases)
    {
        SCODE status = S_OK;
        wchar_t message[256] = {};
        try
        {
            (c.target != nullptr ? *c.target : empty)
                .InvokeHelper(kStatusOnly, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
        }
        catch (COleException* e)
        {
            status = e->m_sc;
            EXPECT_TRUE(e->GetErrorMessage(message, 256));
            e->Delete();
        }
        EXPECT_EQ(c.status, status);
        EXPECT_NE(L'\0', message[0]);
    }
}

TEST(AfxDispatchTest, DriversHoldOneReferenceEach)
{
    Recorder recorder;
    {
        recorder.AddRef();
        COleDispatchDriver first;
        first.AttachDispatch(&recorder);
        EXPECT_EQ(2, recorder.refs);
        COleDispatchDriver copy(first);
        EXPECT_EQ(3, recorder.refs);
        COleDispatchDriver assigned;
        assigned = copy;
        assigned = assigned;
        EXPECT_EQ(4, recorder.refs);
        copy.ReleaseDispatch();
        copy.ReleaseDispatch();
        EXPECT_EQ(3, recorder.refs);
        assigned.ReleaseDispatch();
        EXPECT_EQ(nullptr, assigned.m_lpDispatch);
    }
    EXPECT_EQ(1, recorder.refs);
}

TEST(AfxDispatchTest, VariantsOwnWhatTheyHold)
{
    VARIANT raw;
    VariantInit(&raw);
    raw.vt = VT_BSTR;
    raw.bstrVal = SysAllocString(L"原文");
    COleVariant text;
    text.Attach(raw);
    EXPECT_EQ(VT_EMPTY, raw.vt);
    EXPECT_EQ(std::wstring(L"原文"), text.bstrVal);

    COleVariant copy(text);
    text.Clear();
    EXPECT_EQ(VT_EMPTY, text.vt);
    EXPECT_EQ(std::wstring(L"原文"), copy.bstrVal) << "a copy holds a string of its own";
    COleVariant assigned;
    assigned = copy;
    assigned = assigned;
    EXPECT_NE(copy.bstrVal, assigned.bstrVal);
    EXPECT_EQ(std::wstring(L"原文"), assigned.bstrVal);

    const COleVariant flag(short{5}, VT_BOOL);
    EXPECT_EQ(VT_BOOL, flag.vt);
    EXPECT_EQ(VARIANT_TRUE, flag.boolVal);
    const COleVariant missing(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR);
    EXPECT_EQ(VT_ERROR, missing.vt);
    EXPECT_EQ(DISP_E_PARAMNOTFOUND, missing.scode);
}
} // namespace
