#pragma once
// The shell's objects (links, handlers of documents) are COM objects, which
// need COM on the thread that uses them. A thread where COM runs already, as
// in a Qt program, keeps it as it is.

#include <objbase.h>

namespace velunor {

class ComApartment {
public:
    ComApartment() : result_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
    ~ComApartment()
    {
        if (SUCCEEDED(result_))
            ::CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    HRESULT result_;
};

} // namespace velunor
