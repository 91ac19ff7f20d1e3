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
    // The user's root certificates as they are kept in the registry, without the system's other roots.
    CStore()
        : m_store(
              CertOpenStore(CERT_STORE_PROV_SYSTEM_REGISTRY_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root"))
    {
    }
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
    if (pem.empty() || !CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()),
                                             CRYPT_STRING_BASE64HEADER, nullptr, &size, nullptr, nullptr))
        return false;
    der.resize(size);
    return CryptStringToBinaryA(pem.c_str(), static_cast<DWORD>(pem.size()), CRYPT_STRING_BASE64HEADER,
                                der.data(), &size, nullptr, nullptr) != FALSE;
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
    if (verb == L"add")
        return CertAddEncodedCertificateToStore(store.Get(), X509_ASN_ENCODING, der.data(),
                                                static_cast<DWORD>(der.size()),
                                                CERT_STORE_ADD_REPLACE_EXISTING, nullptr)
                   ? 0
                   : 1;
    if (verb != L"remove")
        return 2;
    PCCERT_CONTEXT wanted =
        CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), static_cast<DWORD>(der.size()));
    if (!wanted)
        return 2;
    PCCERT_CONTEXT stored =
        CertFindCertificateInStore(store.Get(), X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, wanted, nullptr);
    CertFreeCertificateContext(wanted);
    // Deleting frees the stored context as well.
    return stored && CertDeleteCertificateFromStore(stored) ? 0 : 1;
}
