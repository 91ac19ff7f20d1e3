/*
 * Keeps the previous resource handle while another is set, and puts it back on destruction.
 */
#include "MfcResourceOverride.h"

namespace KqMfc::Fun
{

Mfc_ResourceOverride::Mfc_ResourceOverride(HINSTANCE hResource) : m_hSaved(AfxGetResourceHandle())
{
    AfxSetResourceHandle(hResource);
}

Mfc_ResourceOverride::~Mfc_ResourceOverride()
{
    AfxSetResourceHandle(m_hSaved);
}

} // namespace KqMfc::Fun
