#pragma once
// How a scan through a file's pieces ended.

namespace velunor {

struct ScanEnd {
    int error = 0;        // the errno of a failed read
    bool stopped = false; // keepGoing said no
    bool complete() const { return error == 0 && !stopped; }
};

} // namespace velunor
