// The body of a multipart/form-data request (RFC 7578), laid out before it is sent so that its length
// is known: the text before the file, the file's bytes (read while sending), and the closing text.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace KqKernel
{
namespace Detail
{
struct MultipartForm
{
    std::string contentType; ///< the request's Content-Type header value, with the boundary
    std::string head;        ///< every text field, and the file part's header when there is a file
    std::string tail;        ///< the end of the file part and the closing boundary
};

/// Lays out the form. boundary must not occur in any value or in the file; fileName empty means no
/// file part. Quotes and line breaks in names and the file name are escaped as %22, %0D and %0A.
MultipartForm LayOutForm(const std::string& boundary,
                         const std::vector<std::pair<std::string, std::string>>& fields,
                         const std::string& fileName);

/// A boundary of 32 random hexadecimal digits behind a fixed prefix.
std::string NewBoundary();
} // namespace Detail
} // namespace KqKernel
