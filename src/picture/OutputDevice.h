// A Qt device that writes through the engine's TextOutput, so that Qt's
// writers (QImage, QSvgGenerator) get the engine's whole-file treatment.
// Qt cannot pass an exception on: a failed write makes the device fail
// and keeps the error, which Rethrow raises once Qt has returned.
#pragma once

#include <QIODevice>
#include <exception>

#include "engine/io/TextFile.h"

class OutputDevice : public QIODevice {
public:
    explicit OutputDevice(TextOutput& output) : output_(output) { open(QIODevice::WriteOnly); }

    // Raises the first failure, if any.
    void Rethrow() const
    {
        if (failure_) std::rethrow_exception(failure_);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    TextOutput& output_;
    std::exception_ptr failure_;
};
