// Posts forms over HTTP or HTTPS with the system's WinHTTP. HTTPS certificates are checked as the
// system checks them: a server whose certificate the system does not trust is never sent the form.
#pragma once

#include "Tarnwick18Api.h"

#include <afx.h>
#include <afxcoll.h>

class TARNWICK_API CKQWinHTTP
{
public:
    /// Default time-outs in milliseconds.
    static constexpr int kDefaultResolveTimeout = 10000;
    static constexpr int kDefaultConnectTimeout = 10000;
    static constexpr int kDefaultSendTimeout = 30000;
    static constexpr int kDefaultReceiveTimeout = 30000;

    CKQWinHTTP();

    /// Sets the time-outs of later posts in milliseconds: resolving the host name, connecting, sending
    /// each piece of the request and waiting for each piece of the answer. 0 means no limit.
    void SetTimeouts(int resolveMs, int connectMs, int sendMs, int receiveMs);

    /// Posts one multipart/form-data request to url (http:// or https://): a text field for each
    /// names[i] with values[i], in order and in UTF-8, then, unless filePath is empty, the file as the
    /// part "file" with its own name as the file name. flags is reserved and must be 0. Returns 1 when the
    /// server answered with a 2xx status, with the answer's body (read as UTF-8, at most 1 MB) in reply;
    /// 0 when the address is not http(s), the arrays differ in length, the file cannot be read, the
    /// connection or a time-out failed, or the status was not 2xx (a redirect is not followed).
    int PostMultipartDataToHTTP(CString& reply, const CString& url, const CStringArray& names,
                                const CStringArray& values, const CString& filePath, int flags);

private:
    int m_resolveTimeout;
    int m_connectTimeout;
    int m_sendTimeout;
    int m_receiveTimeout;
};
