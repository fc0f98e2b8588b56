/*
 * Forwards Qt's writes to the TextOutput; the first exception is kept and every later write fails.
 */
#include "picture/OutputDevice.h"

#include <string_view>

qint64 OutputDevice::writeData(const char* data, qint64 size)
{
    if (failure_) return -1;
    try {
        output_.Write(std::string_view(data, static_cast<std::size_t>(size)));
    } catch (...) {
        failure_ = std::current_exception();
        return -1;
    }
    return size;
}
