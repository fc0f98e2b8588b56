// Hosts for the desktop program's benches: no file dialog ever opens, and
// a filter counts how often a widget is painted.
#pragma once

#include <QEvent>
#include <QObject>
#include <optional>
#include <string>

#include "gui/FileDialogHost.h"

class NoDialogs final : public FileDialogHost {
public:
    std::optional<std::string> Execute(const FileDialogRequest&) override { return std::nullopt; }
};

class PaintCounter final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};
