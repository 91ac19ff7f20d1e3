// Adds a PEM certificate to the current user's trusted root store, or removes it again, so that a test
// can show an HTTPS post succeeding against a server it made itself:
//   TrustTool add|remove CERT.pem
// Exit code 0 on success, 1 when the store refused, 2 for bad arguments or files.
#include <windows.h>

#include <wincrypt.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
class CStore
{
public:
    CStore() : m_store(CertOpenSystemStoreW(0, L"ROOT")) {}
    ~CStore()
    {
        if (m_store)
            CertCloseStore(m_store, 0);
    }
    CStore(const CStore&) = delete;
    CStore& operator=(const CStore&) = delete;
    HCERTSTORE Get() const { return m_store; }

private:
    HCERTSTORE m_store;
};

bool ReadDer(const wchar_t* path, std::vector<BYTE>& der)
{
    std::ifstream in(path, std::ios::binary);
    const std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DWORD size = 0;
    if (pem.empty() || !CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER,
                                             nullptr, &size, nullptr, nullptr))
        return false;
    der.resize(size);
    return CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER, der.data(),
                                &size, nullptr, nullptr) != FALSE;
}
} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<BYTE> der;
    if (argc != 3 || !ReadDer(argv[2], der))
        return 2;
    const std::wstring verb = argv[1];
    CStore store;
    if (!store.Get())
        return 1;
    // Adding replaces an earlier copy and hands back the stored one, which is what removal needs.
    PCCERT_CONTEXT cert = nullptr;
    if (!CertAddEncodedCertificateToStore(store.Get(), X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()),
                                          CERT_STORE_ADD_REPLACE_EXISTING, &cert))
        return 1;
    if (verb == L"add")
    {
        CertFreeCertificateContext(cert);
        return 0;
    }
    if (verb == L"remove")
        return CertDeleteCertificateFromStore(cert) ? 0 : 1;
    CertFreeCertificateContext(cert);
    return 2;
}
