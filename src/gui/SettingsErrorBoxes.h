// The run's message boxes as the main window shows them: a box about a
// setting keeps the run's text and kind as its first line, then says
// what was typed and what is accepted, and the window learns which field
// to put the focus in once the box is closed.
#pragma once

#include <QString>

#include "engine/run/ConversionRun.h"
#include "engine/run/MessageBox.h"

enum class SettingField { None, Meridian, Input, East, North };

class SettingsErrorBoxes final : public MessageBoxHost {
public:
    SettingsErrorBoxes(MessageBoxHost& boxes, const SettingsTexts& texts) : boxes_(boxes), texts_(texts) {}

    MsgAnswer MessageDlg(const std::string& text, MsgKind kind, MsgButtons buttons) override;

    // The field named by the last box that refused a setting.
    SettingField BadField() const { return badField_; }

private:
    MessageBoxHost& boxes_;
    const SettingsTexts& texts_;
    SettingField badField_ = SettingField::None;
};

// The lines added beneath "Central Meridian is not a UTM Zone Central
// Meridian": the zone meridian nearest to the one typed, and the zone of
// the input's first point when it can be read.
QString ZoneAdvice(int meridian, const QString& inPath);
