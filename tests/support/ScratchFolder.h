#pragma once
// A fresh folder under the temporary folder for the files of one test, removed with everything in it.
#include <string>

class ScratchFolder
{
public:
    ScratchFolder();
    /// The same folder made under `parent` (which must exist) instead of the temporary folder.
    explicit ScratchFolder(const std::wstring& parent);
    /// Removes the folder and all it holds, read-only files and subfolders included.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The folder's own path, with no backslash at the end.
    const std::wstring& Path() const { return m_folder; }
    /// The folder's path followed by a backslash and name.
    std::wstring Path(const std::wstring& name) const;
    /// Writes the bytes into the file `name`, replacing it.
    void Write(const std::wstring& name, const std::string& bytes) const;
    /// The bytes of the file `name`; empty when it cannot be read.
    std::string Read(const std::wstring& name) const;

private:
    std::wstring m_folder;
};
