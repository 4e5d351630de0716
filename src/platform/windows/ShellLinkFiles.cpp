#include "platform/windows/ShellLinkFiles.h"

#include "platform/AtomicFile.h"
#include "platform/QuotedCommandLine.h"
#include "platform/windows/ComApartment.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <cerrno>

#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

namespace velunor {
namespace {

// Releases the interface with the object.
template <class Interface> class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer()
    {
        if (pointer_)
            pointer_->Release();
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;

    Interface* get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    void** out() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

int errnoOf(HRESULT result)
{
    return HRESULT_FACILITY(result) == FACILITY_WIN32 ? errnoFromWindows(HRESULT_CODE(result)) : EIO;
}

// The bytes of the shell link the shell makes of the shortcut, or the failure.
HRESULT linkBytes(const Shortcut& shortcut, std::string& bytes)
{
    ComPointer<IShellLinkW> link;
    HRESULT result =
        ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.out());
    if (SUCCEEDED(result))
        result = link->SetPath(wideDisplayPath(shortcut.program).c_str());
    if (SUCCEEDED(result))
        result = link->SetArguments(wideText(quotedArguments(shortcut.arguments)).c_str());
    if (SUCCEEDED(result))
        result = link->SetWorkingDirectory(wideDisplayPath(shortcut.workingFolder).c_str());
    if (SUCCEEDED(result))
        result = link->SetIconLocation(
            wideDisplayPath(shortcut.icon.empty() ? shortcut.program : shortcut.icon).c_str(), 0);
    if (SUCCEEDED(result))
        result = link->SetDescription(wideText(shortcut.name).c_str());
    ComPointer<IPersistStream> persisted;
    if (SUCCEEDED(result))
        result = link->QueryInterface(IID_IPersistStream, persisted.out());
    ComPointer<IStream> stream;
    if (SUCCEEDED(result))
        result = ::CreateStreamOnHGlobal(nullptr, TRUE, reinterpret_cast<IStream**>(stream.out()));
    if (SUCCEEDED(result))
        result = persisted->Save(stream.get(), TRUE);
    ULARGE_INTEGER size{};
    if (SUCCEEDED(result))
        result = stream->Seek({}, STREAM_SEEK_CUR, &size);
    HGLOBAL memory = nullptr;
    if (SUCCEEDED(result))
        result = ::GetHGlobalFromStream(stream.get(), &memory);
    if (FAILED(result))
        return result;
    const void* data = ::GlobalLock(memory);
    if (!data)
        return HRESULT_FROM_WIN32(::GetLastError());
    bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(size.QuadPart));
    ::GlobalUnlock(memory);
    return S_OK;
}

} // namespace

std::string ShellLinkFiles::fileName(std::string_view name) const
{
    return std::string(name) + ".lnk";
}

// The shell makes the link in memory; it is written like every other file
// the program keeps, whole or not at all.
FileWrite ShellLinkFiles::write(std::string_view path, const Shortcut& shortcut)
{
    const ComApartment apartment;
    std::string bytes;
    if (const HRESULT result = linkBytes(shortcut, bytes); FAILED(result)) {
        const int error = errnoOf(result);
        log_.failure("Cannot make the shortcut " + std::string(path) + ": " + errnoLogText(error));
        return {{error}, false};
    }
    return replaceFileAtomically(std::filesystem::path(std::u8string(path.begin(), path.end())), bytes, log_);
}

} // namespace velunor
